// The garrison run as shipped: the team goes into the garrison, the waves spawner raises guards
// through a lift pod onto their patrol route, they patrol, and a member walked into the corridor
// is fought by the guards and the corridor's turret.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/awayteam/StationPanelAwayTeamDocking.h"
#include "game/awayteam/enemies/AwayTeamEnemySpawnPod.h"
#include "game/awayteam/enemies/AwayTeamEnemyTurret.h"
#include "game/awayteam/enemies/AwayTeamPatrolPath.h"
#include "game/awayteam/enemies/AwayTeamSpawnWaves.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamAttack.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamPatrol.h"
#include "game/awayteam/enemies/EnemyAwayTeamController.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/frame/rendering/CameraTargetGroupBase.h"
#include "game/frontend/camera/AwayTeamCameraController.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/navigation/WalkCollider.h"
#include "game/ship/stations/Station.h"

namespace {

// Plays a garrison mission headless until three crew members stand inside the station, then checks
// the guards in one test and the away camera in the other. Both tests start the mission first and
// then call LandAndSendTheTeamIn, which carries the ship and crew through landing, embarking and
// the switch to away team mode. From there they take the team from AwayTeamManager and drive it
// with the game's own instructions and interface events. Waits for game conditions go through
// Until with a limit, so a stage that never comes fails the test instead of hanging it.
class ShippedAwayEnemies : public HeadlessMissionFixture {
protected:
    ShippedAwayEnemies() : HeadlessMissionFixture("veltranix-shipped-awayenemies") {}

    // Looks the station up anew on each call and gives null when a link is absent: no manager, a
    // current mission of another type, no landable target, or a landable without the component.
    LandableStation* Garrison() const {
        MissionManager* missions = MissionManager::Instance();
        auto* mission = missions ? dynamic_cast<MissionDataDynamic*>(missions->GetCurrentMission()) : nullptr;
        engine::GameObject* landable = mission ? mission->GetAwayTeamTargetLandable() : nullptr;
        return landable ? landable->GetComponent<LandableStation>() : nullptr;
    }
    // The ASSERT macros return from this function alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well. The order matters: the beacon is tagged before the
    // landing is awaited, and the team stands at the embark points before the panel's button is
    // tried.
    void LandAndSendTheTeamIn() {
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        MissionManager* missions = MissionManager::Instance();
        auto* mission = dynamic_cast<MissionDataDynamic*>(missions->GetCurrentMission());
        ASSERT_NE(mission, nullptr);
        AreaManager::Instance()->JumpToArea(mission->GetTargetArea());
        LandingNavigationObject* beacon = nullptr;
        std::vector<LandingNavigationObject*> beacons;
        runtime.FindObjectsOfType(beacons);
        // The mission may hold several beacons, so the one wanted is picked by its related
        // station.
        for (LandingNavigationObject* b : beacons)
            if (b->GetRelatedStation() == Garrison()) beacon = b;
        ASSERT_NE(beacon, nullptr);
        // TryTag may refuse at first, so it is called again on each poll until it succeeds or the
        // limit runs out.
        ASSERT_TRUE(Until([&] { return beacon->TryTag(); }, 20.0f));
        auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
        ASSERT_TRUE(Until([&] { return flight->GetCurrentState() == CurrentShipState::Landed; }, 120.0f));
        Seconds(1.0f);
        // Counts members placed, not handles visited: an empty handle uses up no slot, and once
        // three are placed the rest of the crew stay where they are.
        size_t slot = 0;
        for (const auto& h : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew()) {
            CharacterAvatar* member = h.Get();
            if (!member || slot == 3) continue;
            // The seat and any running instruction are given up before the warp, so the member is
            // not moved while still tied to its old task.
            if (Station* seat = member->GetCurrentStation())
                member->GetInMissionController()->LeaveStation(seat, true, false);
            member->GetInstructionRunner()->TotalBreakingReset();
            const auto& ends = ship->GetAwayTeamEmbarkEndTransforms();
            // Also keeps the modulo below from dividing by zero.
            ASSERT_FALSE(ends.empty());
            // Members share the points in turn when there are fewer points than members: with two
            // points, slots 0, 1 and 2 take points 0, 1 and 0.
            const engine::Transform* end = ends[slot++ % ends.size()].Get();
            // The embark points are in world space while the warp takes a navmesh point, hence the
            // conversion; the rotation is passed on unchanged.
            member->GetMovementController()->WarpToPosition(PositionConverter::WorldToNavMeshPoint(end->GetPosition()),
                                                            end->GetRotation());
        }
        Seconds(0.5f);
        auto* panel = runtime.FindObjectOfType<StationPanelAwayTeamDocking>();
        ASSERT_NE(panel, nullptr);
        UISelectable* go = panel->m_goToAwayTeamButton.Get();
        // DoOnClick is called directly below, so this is where the test checks that the button was
        // open to a click.
        ASSERT_TRUE(go && go->IsInteractionEnabled());
        go->DoOnClick();
        ASSERT_TRUE(Until([] { return AwayTeamManager::IsAwayTeamMode(); }, 4.0f));
    }
    // How far the view's centre line passes from a point.
    static float OffAim(const engine::CameraBrain& brain, engine::Vector3 point) {
        const engine::Transform& view = brain.GetGameObject().GetTransform();
        const engine::Vector3 to = point - view.GetPosition();
        const engine::Vector3 forward = view.GetForward();
        // Removes the part of the offset that lies along the view, leaving the sideways distance.
        // With an offset of (3, 4, 10) and forward (0, 0, 1), the dot product is 10, the remainder
        // (3, 4, 0) and the result 5. Forward must have unit length, and a point behind the camera
        // measures the same as one ahead.
        return (to - forward * engine::Vector3::Dot(to, forward)).Magnitude();
    }
    static std::string Live(const engine::CameraBrain& brain) {
        const engine::VirtualCamera* live = brain.GetActiveVirtualCamera();
        return live ? live->GetGameObject().GetName() : "";
    }
    // Scans the scene on each call, so guards raised since the last call are included. The raw
    // pointers are for use at once; a guard followed over several steps is kept in a Handle.
    std::vector<EnemyAwayTeamController*> Enemies() {
        std::vector<EnemyAwayTeamController*> out;
        runtime.FindObjectsOfType(out);
        return out;
    }
};

TEST_F(ShippedAwayEnemies, TheGarrisonsGuardsRiseFromTheirPodPatrolAndFightAMemberWhoComesIn) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M13", 1));
    LandableStation* garrison = Garrison();
    ASSERT_NE(garrison, nullptr);
    ASSERT_NE(garrison->GetAwayTeamLevel(), nullptr);
    EXPECT_EQ(garrison->GetAwayTeamLevel()->GetName(), "Outpost02");
    ASSERT_NO_FATAL_FAILURE(LandAndSendTheTeamIn());
    AwayTeamManager* manager = AwayTeamManager::Instance();
    const std::vector<engine::Handle<CharacterAvatar>> team = manager->GetCurrentTeamSelection();
    ASSERT_EQ(team.size(), 3u);

    // The first wave comes up through the corridor's pod within a second and walks out onto the
    // corridor's route: two patrolling guards besides the one standing guard in the cells.
    ASSERT_TRUE(Until([&] { return Enemies().size() >= 3; }, 3.0f));
    Seconds(4.0f);
    std::vector<EnemyAwayTeamController*> patrolling;
    // The standing guard has no patrol path, so of three enemies two are left here.
    for (EnemyAwayTeamController* e : Enemies())
        if (e->GetPatrolPath()) patrolling.push_back(e);
    ASSERT_EQ(patrolling.size(), 2u);
    const engine::Handle<EnemyAwayTeamController> guard(patrolling[0]);
    EXPECT_EQ(guard->GetPatrolPath()->GetGameObject().GetName(), "PatrolCorridor");
    CharacterAvatar* avatar = guard->GetAvatar();
    // The behaviour is told by the type of the running instruction; a guard with no instruction
    // fails the check too.
    EXPECT_NE(
        dynamic_cast<CharacterInstructionEnemyAwayTeamPatrol*>(avatar->GetInstructionRunner()->GetCurrentInstruction()),
        nullptr);
    EXPECT_EQ(avatar->GetMovementController()->GetNavMeshArea(), manager->GetWalkCollider()->GetNavMeshArea())
        << "a raised guard walks the level's floor";
    // Distance is measured in a straight line between two moments, so a guard that turns back on
    // its route shows less than it walked; the threshold is low.
    const engine::Vector3 before = avatar->GetTransform().GetPosition();
    Seconds(3.0f);
    EXPECT_GT(engine::Vector3::Distance(before, avatar->GetTransform().GetPosition()), 0.5f) << "it walks its route";

    // A member walked into the corridor is seen and fought.
    CharacterAvatar* member = team[0].Get();
    // Read before the walk is ordered, so damage taken at any point on the way in counts.
    const float healthBefore = member->GetHealthState()->GetCurrentHealthTotal();
    member->GetInstructionRunner()->QueueAction(
        std::make_shared<CharacterInstructionWalkToLocation>(member, engine::Vector3{0, 0, 8},
                                                             manager->GetWalkCollider()->GetNavMeshArea(), false),
        true);
    bool attacked = false;
    ASSERT_TRUE(Until(
        [&] {
            // One attacking guard is enough, whichever it is. The flag lives outside the lambda
            // and is never cleared.
            for (EnemyAwayTeamController* e : Enemies())
                if (dynamic_cast<CharacterInstructionEnemyAwayTeamAttack*>(
                        e->GetAvatar()->GetInstructionRunner()->GetCurrentInstruction()))
                    attacked = true;
            return attacked;
        },
        15.0f))
        << "a guard turns on the member";
    // Compares total health alone, so a hit from a guard and one from the turret count alike.
    ASSERT_TRUE(Until([&] { return member->GetHealthState()->GetCurrentHealthTotal() < healthBefore; }, 10.0f))
        << "and the fight hurts";
    auto* turret = runtime.FindObjectOfType<AwayTeamEnemyTurret>();
    ASSERT_NE(turret, nullptr);
    EXPECT_TRUE(turret->IsFullyEnabled());
    // Comparing with an empty list, not testing for emptiness, makes a failure print the errors
    // themselves.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ShippedAwayEnemies, TheAwayCameraFollowsTheSelectedMemberAndZoomsOutToTheRevealedRooms) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M13", 1));
    ASSERT_NO_FATAL_FAILURE(LandAndSendTheTeamIn());
    AwayTeamManager* manager = AwayTeamManager::Instance();
    const std::vector<engine::Handle<CharacterAvatar>> team = manager->GetCurrentTeamSelection();
    ASSERT_EQ(team.size(), 3u);
    const engine::Handle<AwayTeamCameraController> camera(runtime.FindObjectOfType<AwayTeamCameraController>());
    ASSERT_TRUE(camera && camera->GetGameObject().IsActiveInHierarchy());
    engine::CameraBrain* brain = nullptr;
    std::vector<engine::CameraBrain*> brains;
    runtime.FindObjectsOfType(brains);
    // Other brains may exist in the scene, so both the name and the active state are checked.
    for (engine::CameraBrain* b : brains)
        if (b->GetGameObject().IsActiveInHierarchy() && b->GetGameObject().GetName() == "LevelCamera") brain = b;
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(camera->GetCurrentCameraMode(), AwayTeamCameraController::CameraMode::FitSelectedCrewMembers);
    EXPECT_EQ(ContextControl::Instance()->GetMainCamera(), brain->m_camera.Get())
        << "markers and badges project through the away view";

    // Selecting the first member frames it alone.
    CharacterAvatar* member = team[0].Get();
    ContextControl::Instance()->SelectCrewCharacter(member);
    Seconds(1.0f);
    // With only the first member selected just the lowest bit is set; in the level view below the
    // mask is 0.
    EXPECT_EQ(camera->GetLiveSelectionMask(), 0b001);
    EXPECT_EQ(Live(*brain), "Selection1");
    EXPECT_LT(OffAim(*brain, member->GetTransform().GetPosition()), 1.0f);

    // Two wheel steps out through the interface reach the level view: the dock and the corridor
    // its open doorway shows, not the rooms beyond.
    const auto wheel = [&](float delta) {
        UIInteractionStack::MouseStatusEvent event;
        event.m_mouseWheelDelta = delta;
        UIInteractionStack::Instance()->SendMouseEvent(event);
        // A step after each event gives every wheel notch a frame of its own.
        runtime.Step(kFrame);
    };
    // Finds the room by name and asks whether the camera's target group holds its transform. An
    // unknown name also gives false; the last check of the test, where the cells are framed, shows
    // that their name does match a room.
    const auto framed = [&](const char* name) {
        for (const auto& room : manager->GetRoomAreas())
            if (room && room->GetGameObject().GetName() == name)
                return camera->m_targetGroup->HasMember(&room->GetTransform());
        return false;
    };
    wheel(-1.0f);
    wheel(-1.0f);
    EXPECT_EQ(camera->GetCurrentCameraMode(), AwayTeamCameraController::CameraMode::FitLevel);
    // The mode is checked straight after the wheel steps, but the live camera only after this half
    // second.
    Seconds(0.5f);
    EXPECT_EQ(Live(*brain), "FitLevel");
    EXPECT_EQ(camera->GetLiveSelectionMask(), 0);
    EXPECT_TRUE(framed("Dock") && framed("Corridor"));
    EXPECT_FALSE(framed("Cells")) << "still fogged";

    // Back in on the member, the view keeps on it as it walks into the corridor; the cells beyond
    // then join the level view.
    wheel(1.0f);
    wheel(1.0f);
    EXPECT_EQ(camera->GetCurrentCameraMode(), AwayTeamCameraController::CameraMode::FitSelectedCrewMembers);
    const engine::Vector3 start = member->GetTransform().GetPosition();
    member->GetInstructionRunner()->QueueAction(
        std::make_shared<CharacterInstructionWalkToLocation>(member, engine::Vector3{0, 0, 8},
                                                             manager->GetWalkCollider()->GetNavMeshArea(), false),
        true);
    // Waits for distance covered, not for arrival, so the view is checked once the member is well
    // away from where it was first framed.
    ASSERT_TRUE(
        Until([&] { return engine::Vector3::Distance(start, member->GetTransform().GetPosition()) > 4.0f; }, 10.0f));
    Seconds(0.5f);
    EXPECT_EQ(Live(*brain), "Selection1");
    EXPECT_LT(OffAim(*brain, member->GetTransform().GetPosition()), 1.5f) << "the view follows the member";
    wheel(-1.0f);
    wheel(-1.0f);
    EXPECT_TRUE(framed("Cells"));
}

}  // namespace
