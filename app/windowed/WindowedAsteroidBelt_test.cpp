// The seeded first mission in a window, in the drift's asteroid belt: seen from outside, the ship
// flies among thousands of asteroids drawn by instancing. The shot stays in the temp folder
// ("vx-windowed-asteroids"), and the frame time is reported against the game's 30 frames a second.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/render/InstancedDraws.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/WindowTestSupport.h"
#include "game/combat/asteroids/AsteroidBeltGrid.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionFinishHyperSpace.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"

namespace {

class WindowedAsteroidBelt : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-asteroids", "", "C01_M01", 5);
    }
};

TEST_F(WindowedAsteroidBelt, ThousandsOfAsteroidsAreDrawnByInstancing) {
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(20);
    WaitForLoadingScreen();
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    engine::Runtime& runtime = game->GetRuntime();
    auto* drift = engine::ContentLibrary::Current()->Load<AreaData>("sector/areas/KesslerDrift.json");
    ASSERT_NE(drift, nullptr);
    AreaManager* areas = AreaManager::Instance();
    AreaInformation* info = areas->GetAreaInformation(drift);
    ASSERT_TRUE(info && info->HasAsteroids());
    auto* belt = info->m_asteroidGrid->GetComponent<AsteroidBeltGrid>();
    ASSERT_NE(belt, nullptr);
    ShipSystems* ship = PositionConverter::GetShipSystems();
    auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    ASSERT_NE(flight, nullptr);
    flight->AddInstruction(std::make_shared<PlayerShipMotionInstructionFinishHyperSpace>(ship, drift), true);
    for (int i = 0; i < 300 && areas->GetCurrentArea() != drift; ++i) Pass(1);
    ASSERT_EQ(areas->GetCurrentArea(), drift);
    Frames(180);
    auto* cameras = runtime.FindObjectOfType<ShipCameraController>();
    ASSERT_NE(cameras, nullptr);
    cameras->ToggleInternalExternal();
    // Frame time of the whole game, window included: first in the belt's empty middle, then in it.
    const auto timed = [&] {
        const auto start = std::chrono::steady_clock::now();
        Frames(30);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / 30;
    };
    flight->WarpToPosition({0.0f, 0.0f, -100.0f}, {0.0f, 0.0f, -1.0f});
    Frames(10);
    const double clear = timed();
    const size_t clearDrawn = engine::InstancedDraws::Of(runtime).GetInstanceCount();
    flight->WarpToPosition({700.0f, 0.0f, -500.0f}, {0.6f, 0.0f, 0.8f});
    Frames(30);
    // The same view without the belt's step: what the rest of the game costs here.
    belt->SetEnabled(false);
    const double without = timed();
    belt->SetEnabled(true);
    Frames(2);
    const double ms = timed();
    const engine::InstancedDraws& draws = engine::InstancedDraws::Of(runtime);
    std::printf(
        "asteroid belt: %zu asteroids, %zu drawn in %zu instanced draws, %.1f ms a frame; in its clear middle "
        "%zu drawn, %.1f ms a frame; without the belt %.1f ms a frame (30 fps: 33.3 ms)\n",
        belt->GetAsteroids().size(), draws.GetInstanceCount(), draws.GetCallCount(), ms, clearDrawn, clear, without);
    EXPECT_GT(draws.GetInstanceCount(), 500u);
    EXPECT_GT(belt->GetPhysicsAsteroidCount(), 0);
    const std::optional<engine::PngImage> shot = Shot("asteroid-belt.png");
    ASSERT_TRUE(shot);
}

}  // namespace
