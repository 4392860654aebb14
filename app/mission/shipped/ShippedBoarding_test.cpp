// A boarding of the shipped ship, started by the default test mission's own timed event: the
// boarders come aboard through the cargo-bay dock onto the bay's floor and fight.
#include <gtest/gtest.h>

#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/missions/MissionData.h"
#include "game/missions/MissionTimedEvents.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

using Mode = CharacterMovementController::MovementMode;

// One test steps the mission frame by frame and waits on state instead of fixed times: first the
// event count of MissionTimedEvents, then the boarders' movement mode, then lost health.
// Boarders() and DamageTaken() search afresh on each call, so what they return depends on when
// they are called, and the damage baseline has to be read before the event fires. The boarders
// gathered right after the event are the ones followed until they land; the fight is then judged
// from the damage total alone.
class ShippedBoarding : public HeadlessMissionFixture {
protected:
    ShippedBoarding() : HeadlessMissionFixture("veltranix-shipped-boarding") {}

    std::vector<EnemyBoarderController*> Boarders() const {
        std::vector<EnemyBoarderController*> boarders;
        ship->GetGameObject().GetComponentsInChildren(boarders);
        return boarders;
    }
    // Health lost so far by the crew and the ship's systems together.
    float DamageTaken() const {
        // Sums maximum minus current health: a crew member at 80 of 100 and a system at 45 of 50
        // give 25. Healing or repair lowers the sum again, so it is a snapshot and not a running
        // total.
        float lost = 0.0f;
        for (const auto& avatar : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
            if (avatar && avatar->GetHealthState())
                lost += avatar->GetHealthState()->GetMaxHealth() - avatar->GetHealthState()->GetCurrentHealthTotal();
        std::vector<ShipSystemHealth*> systems;
        ship->GetGameObject().GetComponentsInChildren(systems);
        for (const ShipSystemHealth* system : systems) lost += system->m_maxHealth - system->m_currentHealth;
        return lost;
    }
};

TEST_F(ShippedBoarding, TheTestMissionsTimedBoardingBringsBoardersAboardWhoFight) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const CurrentGameState::CurrentMissionInfo* info = CurrentGameState::Instance()->GetCurrentMissionData();
    ASSERT_NE(info, nullptr);
    const auto* mission = dynamic_cast<const MissionData*>(info->m_missionData);
    ASSERT_NE(mission, nullptr);
    ASSERT_FALSE(mission->m_timedBoardings.empty()) << "the test mission brings no boarding";
    const MissionData::TimedBoarding& event = mission->m_timedBoardings.front();
    auto* timer = runtime.FindObjectOfType<MissionTimedEvents>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(Boarders().empty()) << "nobody boards before the event";
    // Any health already missing before the event is in this figure, so it can't be mistaken for
    // the boarders' work later.
    const float damageBefore = DamageTaken();

    // Stops on the very frame that counts the first event, so the boarders can still be checked
    // near their start node.
    for (int frame = 0; frame < 30 * 200 && timer->GetEventsDone() == 0; ++frame) runtime.Step(kFrame);
    ASSERT_EQ(timer->GetEventsDone(), 1u);
    EXPECT_NEAR(timer->GetMissionTime(), event.m_time, 2 * kFrame);
    const std::vector<EnemyBoarderController*> boarders = Boarders();
    ASSERT_EQ(boarders.size(), event.m_boarders.size());
    const engine::Transform* start = ship->GetTransform().Find(event.m_startNode);
    const engine::Transform* end = ship->GetTransform().Find(event.m_endNode);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    // Kept in the ship's own space because many frames pass before the landing check, and a world
    // position would go stale if the ship moved meanwhile.
    const engine::Vector3 endLocal = ship->GetTransform().InverseTransformPoint(end->GetPosition());
    runtime.Step(kFrame);
    for (EnemyBoarderController* boarder : boarders) {
        EXPECT_LT(engine::Vector3::Distance(boarder->GetAvatar()->GetTransform().GetPosition(), start->GetPosition()),
                  0.5f)
            << "comes in from the dock";
        EXPECT_EQ(boarder->GetAvatar()->GetMovementController()->GetCurrentMovementMode(), Mode::Locked)
            << "held while it steps aboard";
    }

    // They step onto the cargo bay's floor.
    bool aboard = false;
    for (int frame = 0; frame < 30 * 15 && !aboard; ++frame) {
        runtime.Step(kFrame);
        // Set afresh each frame and then narrowed by each boarder, so the loop ends only on a
        // frame where all of them are in the onboard mode together.
        aboard = true;
        for (EnemyBoarderController* boarder : boarders)
            aboard = aboard && boarder->GetAvatar()->GetMovementController()->GetCurrentMovementMode() ==
                                   Mode::DefaultOnboardShip;
    }
    ASSERT_TRUE(aboard);
    for (EnemyBoarderController* boarder : boarders) {
        CharacterMovementController* movement = boarder->GetAvatar()->GetMovementController();
        EXPECT_LT(engine::Vector3::Distance(movement->GetShipLocalPosition(), endLocal), 1.5f);
        EXPECT_EQ(movement->GetRoomArea(), ship->GetShipRoomLookup()->GetCargoBay());
    }

    // And then they fight: the crew or the ship's systems take damage.
    bool fought = false;
    for (int frame = 0; frame < 30 * 60 && !fought; ++frame) {
        runtime.Step(kFrame);
        // The total has to rise by more than 1: from 12, a reading of 13 is not enough but 13.5
        // is. Repairs made meanwhile count against it.
        fought = DamageTaken() > damageBefore + 1.0f;
    }
    EXPECT_TRUE(fought) << "the boarders never hurt anyone or anything";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
