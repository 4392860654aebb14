// The mouse wheel in a window: real notches, through SDL's event queue, scroll the shipped credits
// list under the pointer, one step a notch, down and back up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/WindowedGame.h"
#include "app/windowed/WindowedTestMouse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/window/WindowTestSupport.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/interface/screens/UIScreenManager.h"
#include "game/interface/scrolling/ScrollableArea.h"

namespace {

// Drives the shipped menu from start-up to the Credits screen, finds the one scrollable list there
// and pushes wheel events at its place on screen. The `frames` lambda steps and presents the game
// between actions, so each screen change or wheel event gets frames to take effect before the
// state is read. The scroll offset carries over from one step to the next.
TEST(WindowedMenuWheel, WheelNotchesScrollTheCreditsListUnderThePointer) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    const std::filesystem::path folder = engine::TestShotsFolder("vx-windowed-wheel");
    // Cleared before the game starts, so data saved by an earlier run can't affect this one.
    std::filesystem::remove_all(folder);
    engine::Application::SetPersistentDataPath(folder / "data");
    WindowedGameSettings settings;
    settings.contentDir = VELTRANIX_CONTENT_DIR;
    settings.scale = 0.5f;
    WindowedGame game(settings);
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(game.Frame(1.0 / 30));
            game.Present();
        }
    };
    // Up to 900 frames, 30 s of game time. Both the Home screen and the system data must be there
    // before the test moves on.
    for (int i = 0; i < 900; ++i) {
        frames(1);
        const UIScreenManager* screens = UIScreenManager::InstanceDontFetch();
        if (screens && screens->IsScreenActive("Home") && SaveTypeAccess::CurrentSystemData(true)) break;
    }
    ASSERT_NE(UIScreenManager::InstanceDontFetch(), nullptr) << "the menu never came up";
    UIScreenManager::Instance()->ShowScreen("Credits");
    frames(30);
    std::vector<ScrollableArea*> lists;
    game.GetRuntime().FindObjectsOfType<ScrollableArea>(lists);
    ASSERT_EQ(lists.size(), 1u);
    const ScrollableArea& list = *lists.front();

    // The middle of the list's window, where the list object stands, through the camera that
    // paints it.
    std::vector<engine::Camera*> cameras;
    engine::Camera::GetAllCameras(cameras);
    const engine::Camera* camera = nullptr;
    // The mask has one bit per layer: a list on layer 5 needs bit 32 set. With several matches,
    // the last camera is kept.
    for (const engine::Camera* c : cameras)
        if (c->GetCullingMask() & (1 << list.GetGameObject().GetLayer())) camera = c;
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 middle = camera->WorldToScreenPoint(list.GetGameObject().GetTransform().GetPosition());
    const engine::Vector2 over(middle.x, middle.y);

    // `expected` is the total offset after the step, not the change: from 0, one notch down gives
    // 40, two more give 120, and one up returns to 80.
    struct Step {
        int notches;
        float expected;
    };
    for (const Step step : {Step{-1, 40}, Step{-2, 120}, Step{1, 80}}) {
        ASSERT_TRUE(PushWheel(game, over, step.notches));
        frames(2);
        EXPECT_NEAR(list.GetCurrentScroll(), step.expected, 0.01f) << step.notches << " notches";
    }
    game.GetRuntime().SendApplicationQuit();
}

}  // namespace
