// The pause menu in a window: a click on the mission's pause button draws the menu over the
// stopped game, and each of its tabs draws its own page. The shots stay in the temp folder
// ("vx-windowed-pausemenu/") for a look.
#include <gtest/gtest.h>

#include <optional>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/window/WindowTestSupport.h"
#include "game/frontend/howtoplay/HowToPlayPage.h"
#include "game/frontend/pause/PauseMenuPopup.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/popups/UIPopupManager.h"

namespace {

// Plays a mission up to a crewed ship, opens the pause menu with a real click and walks through
// its pages, judging each step by how many pixels changed since an earlier shot. Menu() finds the
// open menu through the popup manager, and the test switches pages on it directly rather than
// clicking the tabs. A few frames run after each change so that the new page is drawn before the
// next shot. The time scale is checked on both sides: zero while the menu is up, above zero after
// resuming.
class WindowedPauseMenu : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-pausemenu");
    }
    // Looks the menu up afresh on each call, as the popup comes and goes during the test. Gives
    // null when there is no popup manager, no active popup, or an active popup of another kind, so
    // the same call proves both that the menu opened and that it closed.
    static PauseMenuPopup* Menu() {
        auto* popups = OstervaineCommon::UIPopupManager::Instance();
        OstervaineCommon::UIPopUp* popup = popups ? popups->ActivePopup() : nullptr;
        return popup ? popup->GetGameObject().GetComponent<PauseMenuPopup>() : nullptr;
    }
};

TEST_F(WindowedPauseMenu, AClickOnThePauseButtonDrawsTheMenuAndEachTabItsPage) {
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(60);
    WaitForLoadingScreen();
    engine::GameObject* button = engine::GameObject::Find("PauseButton");
    engine::GameObject* interfaceCamera = engine::GameObject::Find("InterfaceCamera");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(interfaceCamera, nullptr);
    // ClickAt wants a screen position, so the button's world position is projected through the
    // camera that draws the interface; another camera would give a different spot.
    const engine::Vector3 s =
        interfaceCamera->GetComponent<engine::Camera>()->WorldToScreenPoint(button->GetTransform().GetPosition());
    // Has to be taken before the click, as the opened menu is measured against it.
    const std::optional<engine::PngImage> playing = Shot("playing.png");
    ASSERT_TRUE(playing);

    ClickAt({s.x, s.y});
    Frames(5);
    ASSERT_NE(Menu(), nullptr) << "the click reached the pause button";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    const std::optional<engine::PngImage> options = Shot("options.png");
    ASSERT_TRUE(options);
    const int w = options->GetWidth(), h = options->GetHeight();
    const engine::Vector2 centre{w * 0.5f, h * 0.5f};
    // Half of a w/5 by h/5 block must have changed. The integers work from left to right: a 1280 x
    // 720 shot gives 256 * 720 / 5 / 2 = 18432 pixels.
    EXPECT_GT(ChangedAround(*playing, *options, centre, w / 5, h / 5), w / 5 * h / 5 / 2)
        << "the menu covers the middle of the screen";

    Menu()->SetPage(PauseMenuPages::Page::Controls);
    Frames(3);
    const std::optional<engine::PngImage> controls = Shot("controls.png");
    ASSERT_TRUE(controls);
    // Compared with the page shown before, not with the running game, so a switch that left the
    // old page standing would fail.
    EXPECT_GT(ChangedAround(*options, *controls, centre, w / 5, h / 5, 60), 500) << "another page is drawn";

    // The crew tab draws a button per crew member; the book draws its page list and a page.
    Menu()->SetPage(PauseMenuPages::Page::CrewDetails);
    Frames(3);
    const std::optional<engine::PngImage> crew = Shot("crew.png");
    ASSERT_TRUE(crew);
    EXPECT_GT(ChangedAround(*controls, *crew, centre, w / 5, h / 5, 60), 500) << "the crew page is drawn";
    Menu()->SetPage(PauseMenuPages::Page::HowToPlay);
    Frames(3);
    const std::optional<engine::PngImage> book = Shot("howtoplay.png");
    ASSERT_TRUE(book);
    EXPECT_GT(ChangedAround(*crew, *book, centre, w / 5, h / 5, 60), 500) << "the book is drawn";
    // The mission basics page carries a picture; scrolled to its end, the page moves up.
    HowToPlayPage* pages = Menu()->GetHowToPlayPage();
    ASSERT_NE(pages, nullptr);
    pages->GoToPage("howtoplay_mission_basics");
    Frames(3);
    const std::optional<engine::PngImage> picture = Shot("howtoplay_picture.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(ChangedAround(*book, *picture, centre, w / 5, h / 5, 60), 500) << "the page with a picture is drawn";
    ASSERT_NE(pages->m_scrollableAreaSectionItems.Get(), nullptr);
    pages->m_scrollableAreaSectionItems->SetScrollByT(1.0f);
    Frames(3);
    const std::optional<engine::PngImage> scrolled = Shot("howtoplay_scrolled.png");
    ASSERT_TRUE(scrolled);
    EXPECT_GT(ChangedAround(*picture, *scrolled, centre, w / 5, h / 5, 60), 500) << "the page scrolled";

    // Runs the button's own click handler, without the mouse; closing the menu must also set the
    // game's time going again.
    Menu()->m_resumeButton->DoOnClick();
    Frames(5);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_GT(engine::Time::TimeScale(), 0.0);
}

}  // namespace
