/*
 * Ticks a crew member's idle brain by hand and checks which instruction the runner ends up with.
 * The fixture puts one crew member on a 5 by 5 grid; a test changes its surroundings, calls Tick
 * with 0.1 and tells the decision by the instruction's dynamic type. Because the brain stays quiet
 * while anything is queued, a test that expects a new decision after an earlier one empties the
 * runner first.
 */
#include "game/crew/hub/CrewmemberDefaultBehaviour.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/crew/combat/CharacterInstructionAttackEnemyBoarder.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/idle/CharacterInstructionDoIdleAvoid.h"
#include "game/crew/idle/CharacterInstructionDoIdleCentre.h"
#include "game/crew/fire/CharacterInstructionDoRunAwayFromFire.h"
#include "game/crew/fire/CharacterInstructionExtinguishFire.h"
#include "game/crew/instructions/CharacterInstructionInteractWithItem.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/rooms/ShipPurgeAtmosphereSystem.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"

using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;
using Team = OnBoardTarget::TargetTeam;

namespace {

// An order that reports itself still running on each call, so it occupies the runner until
// something cancels it.
class Busy : public CharacterInstructionBase {
public:
    using CharacterInstructionBase::CharacterInstructionBase;
    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsStillRunning; }
};

class CrewDefaultBehaviourTest : public ::testing::Test {
protected:
    CrewDefaultBehaviourTest() {
        w.MakeGrid(5, 5);
        crew = &Place("Crew", 2, 0, Team::PlayerTeam);
        brain = crew->object->AddComponent<CrewmemberDefaultBehaviour>();
    }
    // Takes the world position and the target's square from the same x and z so that the two
    // agree: 2 and 3 give position (2, 0, 3) on square (2, 3). Both have to lie on the grid, from
    // 0 to 4.
    Fighter& Place(const std::string& name, int x, int z, Team team) {
        Fighter& f = w.Make(name, {static_cast<float>(x), 0, static_cast<float>(z)}, team);
        f.target->SetGridSquare(w.grid->GetGridSquare(x, z));
        return f;
    }
    // Each call also creates a CurrentGameState, so a test here calls it once and keeps the
    // station it returns.
    Station* MakeStation(engine::Vector3 at) {
        w.runtime.CreateGameObject("GameState", w.scene)->AddComponent<CurrentGameState>();
        engine::GameObject* o = w.runtime.CreateGameObject("Pilot", w.scene);
        o->GetTransform().SetPosition(at);
        engine::GameObject* p = w.runtime.CreateGameObject("PilotPosition", w.scene);
        p->GetTransform().SetParent(&o->GetTransform(), false);
        auto* station = o->AddComponent<Station>();
        station->m_interactionStartPositions.push_back(p->AddComponent<InteractionPosition>());
        return station;
    }
    void Shoot() {
        DamageInformation shot;
        shot.m_damageSource = DamageSource::InternalWeapon;
        crew->health->OnDamage(shot, 1.0f, {}, {}, true);
    }
    OnBoardCombatTestWorld w;
    Fighter* crew = nullptr;
    CrewmemberDefaultBehaviour* brain = nullptr;
};

TEST_F(CrewDefaultBehaviourTest, AnIdleCrewMemberWhoSeesABoarderDefendsItself) {
    Place("Boarder", 2, 3, Team::EnemyTeam);
    brain->Tick(0.1f);
    auto* attack = dynamic_cast<CharacterInstructionAttackEnemyBoarder*>(crew->runner->GetCurrentInstruction());
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(attack->m_selfDefenseOnly);
}

TEST_F(CrewDefaultBehaviourTest, QueuedOrdersSilenceTheBrain) {
    // The same boarder makes an idle crew member attack, so finding the order still current shows
    // that the queue was respected, not that there was nothing to do.
    Place("Boarder", 2, 3, Team::EnemyTeam);
    auto order = std::make_shared<Busy>(crew->avatar);
    crew->runner->QueueAction(order, false);
    brain->Tick(0.1f);
    EXPECT_EQ(crew->runner->GetCurrentInstruction(), order.get());
}

TEST_F(CrewDefaultBehaviourTest, ToldToEvacuateWithNoFreePodItStopsTryingAndCarriesOnInTheSameTick) {
    Place("Boarder", 2, 3, Team::EnemyTeam);
    // The test sets up no escape pod, so the evacuation fails. Clearing the flag and turning on
    // the boarder both have to happen within the one tick below.
    crew->controller->SetShouldEvacuate(true);
    brain->Tick(0.1f);
    EXPECT_FALSE(crew->controller->GetShouldEvacuate());
    EXPECT_NE(dynamic_cast<CharacterInstructionAttackEnemyBoarder*>(crew->runner->GetCurrentInstruction()), nullptr);
}

TEST_F(CrewDefaultBehaviourTest, WithNobodyInSightAnIdleCrewMemberQueuesNothing) {
    brain->Tick(0.1f);
    EXPECT_TRUE(crew->runner->IsIdle());
}

TEST_F(CrewDefaultBehaviourTest, ShotWhileSeatedItStandsUpRemembersTheSeatAndGoesBackOnceNobodyIsInSight) {
    Station* station = MakeStation({2, 0, 0});
    crew->controller->EnterStation(station, true, nullptr);
    brain->Tick(0.1f);
    EXPECT_TRUE(crew->runner->IsIdle()) << "seated and unbothered: it stays";

    DamageInformation shot;
    shot.m_damageSource = DamageSource::InternalWeapon;
    crew->health->OnDamage(shot, 1.0f, {}, {}, true);
    brain->Tick(0.1f);
    EXPECT_EQ(crew->controller->GetReturnToStation(), station);

    // Once it is up (the leave done) and sees nobody, the brain sends it back.
    crew->controller->LeaveStation(station, true, true);
    // Clears whatever is still queued, since the brain decides only for an idle runner. The limit
    // of five updates keeps the test from hanging if the runner never becomes idle.
    crew->runner->CancelAll();
    for (int i = 0; i < 5 && !crew->runner->IsIdle(); ++i) crew->runner->DoUpdate();
    ASSERT_EQ(crew->controller->GetCurrentStation(), nullptr);
    crew->health->m_timeSinceOnBoardAttack = 10.0f;
    brain->Tick(0.1f);
    auto* back = dynamic_cast<CharacterInstructionInteractWithItem*>(crew->runner->GetCurrentInstruction());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetContract()->m_forItem.Get(), station);
}

TEST_F(CrewDefaultBehaviourTest, SharingASquareWithAnotherIdleCharacterItStepsAside) {
    Fighter& other = Place("Other", 2, 0, Team::PlayerTeam);
    // Occupancy has to be counted after both characters stand on square (2, 0), or the brain would
    // not find the square shared.
    w.grid->UpdateOccupancy();
    brain->Tick(0.1f);
    EXPECT_NE(dynamic_cast<CharacterInstructionDoIdleAvoid*>(crew->runner->GetCurrentInstruction()), nullptr);

    // The other one busy: the square is full but not doubly idle, and it stays put.
    crew->runner->CancelAll();
    other.runner->QueueAction(std::make_shared<Busy>(other.avatar), false);
    w.grid->UpdateOccupancy();
    brain->Tick(0.1f);
    EXPECT_TRUE(crew->runner->IsIdle());
}

TEST_F(CrewDefaultBehaviourTest, OffItsSquaresCentreBeyondTheToleranceItStepsBack) {
    // The square's centre is at x 2 and c_centreDistance is 0.4. At 2.3 the offset is 0.3 and the
    // crew member stays; 2.45 and 1.55 are both 0.45 away, one on each side, and bring it back.
    const struct {
        float x;
        bool centres;
    } cases[] = {{2.3f, false}, {2.45f, true}, {1.55f, true}};
    for (const auto& c : cases) {
        // A step queued for the previous case would silence the brain in this one.
        crew->runner->CancelAll();
        crew->object->GetTransform().SetPosition({c.x, 0, 0});
        w.grid->UpdateOccupancy();
        brain->Tick(0.1f);
        EXPECT_EQ(dynamic_cast<CharacterInstructionDoIdleCentre*>(crew->runner->GetCurrentInstruction()) != nullptr,
                  c.centres)
            << "at x " << c.x;
    }
}

TEST_F(CrewDefaultBehaviourTest, OnAnInaccessibleSquareItDoesNotTryToCentre) {
    w.grid->GetGridSquare(2, 0)->m_accessible = false;
    crew->object->GetTransform().SetPosition({2.45f, 0, 0});
    w.grid->UpdateOccupancy();
    brain->Tick(0.1f);
    EXPECT_TRUE(crew->runner->IsIdle());
}

TEST_F(CrewDefaultBehaviourTest, SeatedWithEnemiesNearbyOrInARoomBeingPurgedItStaysSeatedWhenShot) {
    Station* station = MakeStation({2, 0, 0});
    crew->controller->EnterStation(station, true, nullptr);

    crew->controller->m_enteredWhileReravidsNearby = true;
    Shoot();
    brain->Tick(0.1f);
    EXPECT_EQ(crew->controller->GetReturnToStation(), nullptr) << "sat down among enemies";
    crew->controller->m_enteredWhileReravidsNearby = false;

    engine::GameObject* shipObject = w.runtime.CreateGameObject("Ship", w.scene);
    auto* ship = shipObject->AddComponent<ShipSystems>();
    auto* purge = shipObject->AddComponent<ShipPurgeAtmosphereSystem>();
    auto* room = w.runtime.CreateGameObject("Room", w.scene)->AddComponent<ShipRoomArea>();
    // One purge group holding just this room, selected by index 0 below. The crew member is put in
    // that same room and the ship is published through PositionConverter, so the brain can connect
    // the countdown with where it sits.
    ShipPurgeAtmosphereSystem::PurgeAtmosphereConfig group;
    group.m_rooms.emplace_back(room);
    purge->m_purgeConfigs.push_back(group);
    purge->m_currentPurgeConfig = 0;
    purge->m_currentState = ShipPurgeAtmosphereSystem::PurgeState::CountingDown;
    ship->m_purgeSystem = purge;
    PositionConverter::SetShipSystems(ship);
    crew->avatar->GetMovementController()->SetInitialRoom(room);
    Shoot();
    brain->Tick(0.1f);
    EXPECT_EQ(crew->controller->GetReturnToStation(), nullptr) << "its room is about to be purged";

    // The control case: same seat, same room, same kind of shot, only the countdown is gone. The
    // station is now remembered, so the two null results above came from the reasons to stay and
    // not from unnoticed shots.
    purge->m_currentState = ShipPurgeAtmosphereSystem::PurgeState::Ready;
    Shoot();
    brain->Tick(0.1f);
    EXPECT_EQ(crew->controller->GetReturnToStation(), station);
    // PositionConverter keeps its ship beyond this test, so it is reset before the world goes
    // away. The checks above are EXPECT, which carry on after a mismatch, so this line is still
    // reached.
    PositionConverter::SetShipSystems(nullptr);
}

TEST_F(CrewDefaultBehaviourTest, BurningItPutsItselfOutWithAnExtinguisherAndRunsWithout) {
    auto* fire = crew->object->AddComponent<CharacterFireController>();
    fire->m_character = crew->avatar;
    fire->m_isOnFire = true;
    fire->m_timeSinceTouchedFire = 10.0f;
    brain->Tick(0.1f);
    EXPECT_NE(dynamic_cast<CharacterInstructionDoRunAwayFromFire*>(crew->runner->GetCurrentInstruction()), nullptr);

    // With the escape still queued the brain would stay silent and the extinguisher would not be
    // considered.
    crew->runner->CancelAll();
    auto* extinguisher = w.runtime.CreateGameObject("FireExtinguisher", w.scene)->AddComponent<CarryableItem>();
    extinguisher->m_category = CarryableItem::CarryableItemCategory::FireExtinguisher;
    crew->controller->SetCarriedItem(extinguisher);
    brain->Tick(0.1f);
    EXPECT_NE(dynamic_cast<CharacterInstructionExtinguishFire*>(crew->runner->GetCurrentInstruction()), nullptr);
}

}  // namespace
