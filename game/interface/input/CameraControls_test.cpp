/*
 * Plays one scripted finger through down, move, rest and up, and checks the moves sent and what a
 * fake hub is told.
 */
#include "game/interface/input/CameraControls.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "game/interface/testing/MissionSeamFakes.h"

namespace {

TEST(CameraControls, HalfTheFingersMovementGoesOutAndTheEndOfTheDragReachesTheHub) {
    engine::Runtime runtime;
    engine::InputScript script;
    engine::InputSystem input{runtime, &script};
    // EndDrag reaches this one through MissionInputState::Find.
    mission_fakes::FakeHub hub;
    auto* controls = runtime.CreateGameObject("CameraControls")->AddComponent<CameraControls>();
    std::vector<engine::Vector2> moves;
    controls->OnInputAxis.Subscribe([&](float x, float y) { moves.push_back({x, y}); });

    // One phase per frame. The move is (20, -10), half of which is (10, -5); the rest sends (0,
    // 0).
    script.TouchDown(0, {100, 100}).Wait(1).TouchMove(0, {120, 90}).Wait(1).Wait(1).TouchUp(0);
    // Set by hand, so the false at the end can only come from EndDrag.
    hub.dragging = true;
    for (int i = 0; i < 3; ++i) runtime.Step(1.0 / 30);
    EXPECT_EQ(moves, (std::vector<engine::Vector2>{{10, -5}, {0, 0}})) << "moved, then resting";
    EXPECT_TRUE(hub.dragging) << "the drag goes on while the finger is down";

    runtime.Step(1.0 / 30);
    EXPECT_FALSE(hub.dragging);
    EXPECT_FALSE(controls->IsDragging());
    EXPECT_EQ(moves.size(), 2u);
}

}  // namespace
