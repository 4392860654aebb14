// The main menu in a window with one campaign saved: the main page with Play and Continue, then
// Continue's slot screen with the saved slot's entry and its info text. The shots stay in the temp
// folder ("vx-windowed-menu-slots") for a look.
#include <gtest/gtest.h>

#include "app/windowed/WindowedCampaignFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/screens/UIScreenManager.h"

namespace {

class WindowedMenuSlots : public WindowedCampaignFixture {};

TEST_F(WindowedMenuSlots, TheMainPageThenContinuesSlotScreen) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    requestBase = false;
    ASSERT_NO_FATAL_FAILURE(StartCampaign("vx-windowed-menu-slots"));
    auto showing = [](const char* screen) {
        return UIScreenManager::Instance() && UIScreenManager::Instance()->IsScreenActive(screen);
    };
    for (int i = 0; i < 30 * 40 && !showing("Home"); ++i) Run(1, false);
    ASSERT_TRUE(showing("Home"));
    Run(30);  // the page's show animation
    const engine::FramePixels menu = Shoot("main_menu.png");
    EXPECT_GT(Colours(menu), 4u) << "the two panels and their buttons show";

    engine::GameObject* continueButton = game->GetRuntime().FindGameObject("ContinueButton");
    ASSERT_NE(continueButton, nullptr) << "a saved slot shows Continue";
    continueButton->GetComponent<UISelectable>()->DoOnClick();
    Run(30);
    ASSERT_TRUE(showing("SlotSelect"));
    const engine::FramePixels slots = Shoot("slot_screen.png");
    EXPECT_GT(Colours(slots), 4u);
}

}  // namespace
