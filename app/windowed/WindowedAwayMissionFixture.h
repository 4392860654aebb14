// An away mission in a window: the ship flown to the mission's away station and landed there, and
// the first three of the crew gathered at the cargo bay's embark points, ready to go in.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"

// Takes a started mission to the point where an away team can go in. LandAndGather drives it in
// order: wait for the crew, take off, jump to the mission's target area, tag the beacon whose
// station is AwayStation(), then step frames until the flight state is Landed and warp three crew
// to the embark points. A failed ASSERT leaves only LandAndGather, so a test has to call it under
// ASSERT_NO_FATAL_FAILURE to stop there too.
class WindowedAwayMissionFixture : public WindowedMissionFixture {
protected:
    // The condition is asked before each frame and once more after the loop, so one that already
    // holds costs no frame and one met by the last frame still counts. It is called again after
    // first returning true, so it has to stay true.
    template <class F>
    bool FramesUntil(F done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) Pass(1);
        return done();
    }
    engine::Runtime& Runtime() { return game->GetRuntime(); }
    // Null when the current mission is not a MissionDataDynamic, has no target landable, or its
    // landable carries no LandableStation.
    LandableStation* AwayStation() {
        auto* mission = dynamic_cast<MissionDataDynamic*>(MissionManager::Instance()->GetCurrentMission());
        engine::GameObject* landable = mission ? mission->GetAwayTeamTargetLandable() : nullptr;
        return landable ? landable->GetComponent<LandableStation>() : nullptr;
    }
    void LandAndGather() {
        ASSERT_NE(WaitForCrew(900), nullptr);
        Frames(90);
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        auto* mission = dynamic_cast<MissionDataDynamic*>(MissionManager::Instance()->GetCurrentMission());
        ASSERT_NE(mission, nullptr);
        AreaManager::Instance()->JumpToArea(mission->GetTargetArea());
        LandingNavigationObject* beacon = nullptr;
        std::vector<LandingNavigationObject*> beacons;
        Runtime().FindObjectsOfType(beacons);
        for (LandingNavigationObject* b : beacons)
            if (b->GetRelatedStation() == AwayStation()) beacon = b;
        ASSERT_NE(beacon, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return beacon->TryTag(); }, 600));
        auto* flight = Runtime().FindObjectOfType<PlayerShipMotionControl>();
        ASSERT_TRUE(FramesUntil([&] { return flight->GetCurrentState() == CurrentShipState::Landed; }, 30 * 120));
        Frames(30);
        ShipSystems* ship = PositionConverter::GetShipSystems();
        ASSERT_NE(ship, nullptr);
        const auto& ends = ship->GetAwayTeamEmbarkEndTransforms();
        const CrewSpawner* crew = Runtime().FindObjectOfType<CrewSpawner>();
        // Needs at least three spawned crew and one embark end. The remainder shares the ends out:
        // with two ends, members 0 and 2 both get end 0.
        for (size_t i = 0; i < 3; ++i) {
            CharacterAvatar* member = crew->GetSpawnedCrew()[i].Get();
            // A seated member gives up the station and drops running instructions before the warp.
            if (Station* seat = member->GetCurrentStation())
                member->GetInMissionController()->LeaveStation(seat, true, false);
            member->GetInstructionRunner()->TotalBreakingReset();
            const engine::Transform* end = ends[i % ends.size()].Get();
            member->GetMovementController()->WarpToPosition(PositionConverter::WorldToNavMeshPoint(end->GetPosition()),
                                                            end->GetRotation());
        }
        Frames(15);
    }
};
