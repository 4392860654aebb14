// The main menu in a window with one campaign saved: the main page with Play and Continue, then
// Continue's slot screen with the saved slot's entry and its info text. The shots stay in the temp
// folder ("vx-windowed-menu-slots") for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "app/WindowedGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/window/WindowTestSupport.h"
#include "game/frame/startup/NewCampaignCommand.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/screens/UIScreenManager.h"

namespace {

// Distinct colours in a coarse grid over the picture: a flat colour (nothing drawn) has one.
size_t Colours(const engine::FramePixels& f) {
    std::set<int> seen;
    for (int y = 0; y < f.height; y += 8)
        for (int x = 0; x < f.width; x += 8) {
            const engine::Rgb c = f.At(x, y);
            seen.insert((c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16));
        }
    return seen.size();
}

TEST(WindowedMenuSlots, TheMainPageThenContinuesSlotScreen) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    const std::filesystem::path folder = engine::TestShotsFolder("vx-windowed-menu-slots");
    std::filesystem::remove_all(folder / "data");
    std::filesystem::create_directories(folder);
    std::ostringstream out;
    ASSERT_EQ(StartNewCampaign(VELTRANIX_CONTENT_DIR, (folder / "data").string(), 0, out), 0) << out.str();
    engine::Application::SetPersistentDataPath(folder / "data");
    WindowedGameSettings settings;
    settings.contentDir = VELTRANIX_CONTENT_DIR;
    settings.scale = 0.5f;
    WindowedGame game(settings);
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;

    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            EXPECT_TRUE(game.Frame(1.0 / 30));
            game.Present();
        }
    };
    auto shoot = [&](const std::string& name) {
        engine::FramePixels f;
        EXPECT_TRUE(game.Frame(1.0 / 30));
        EXPECT_TRUE(game.Capture(f.rgba, f.width, f.height));
        game.WriteScreenshot(folder / name);
        game.Present();
        return f;
    };
    auto showing = [](const char* screen) {
        return UIScreenManager::Instance() && UIScreenManager::Instance()->IsScreenActive(screen);
    };
    for (int i = 0; i < 30 * 40 && !showing("Home"); ++i) run(1);
    ASSERT_TRUE(showing("Home"));
    run(30);  // the page's show animation
    const engine::FramePixels menu = shoot("main_menu.png");
    EXPECT_GT(Colours(menu), 4u) << "the two panels and their buttons show";

    engine::GameObject* continueButton = game.GetRuntime().FindGameObject("ContinueButton");
    ASSERT_NE(continueButton, nullptr) << "a saved slot shows Continue";
    continueButton->GetComponent<UISelectable>()->DoOnClick();
    run(30);
    ASSERT_TRUE(showing("SlotSelect"));
    const engine::FramePixels slots = shoot("slot_screen.png");
    EXPECT_GT(Colours(slots), 4u);
}

}  // namespace
