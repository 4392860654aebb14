// Play finds its services through the runtime's slots: once the shipped mission is up, its frames
// walk no scene, neither while the crew sit at their stations nor while they fight a fire aboard.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/Runtime.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class MissionSceneScans : public HeadlessMissionFixture {
protected:
    MissionSceneScans() : HeadlessMissionFixture("veltranix-mission-scene-scans") {}

    // Scene walks over the frames.
    uint64_t ScansOver(int frames) {
        const uint64_t before = runtime.GetSceneScanCount();
        for (int frame = 0; frame < frames; ++frame) runtime.Step(kFrame);
        return runtime.GetSceneScanCount() - before;
    }
};

TEST_F(MissionSceneScans, NoFrameOfTheRunningMissionWalksAScene) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    EXPECT_EQ(ScansOver(30 * 10), 0u) << "ten seconds of the crew at their stations";

    // A fire where the free crew member stands: the crew spot it, run from it and put it out.
    OnBoardFireManager* fires = OnBoardFireManager::FromShip(ship);
    ASSERT_NE(fires, nullptr);
    const OnBoardCombatShipTacticalGrid* grid = fires->m_onBoardGrid.Get();
    ASSERT_NE(grid, nullptr);
    const ShipGridSquare* square = grid->GetGridSquare(free->GetMovementController()->GetShipLocalPosition());
    ASSERT_NE(square, nullptr);
    const uint64_t before = runtime.GetSceneScanCount();
    ASSERT_TRUE(fires->SpawnFire(square->m_gridX, square->m_gridZ, 0));
    for (int frame = 0; frame < 30 * 20; ++frame) runtime.Step(kFrame);
    EXPECT_EQ(runtime.GetSceneScanCount() - before, 0u) << "twenty seconds with a fire aboard";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
