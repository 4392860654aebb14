/*
 * Ticks a passenger's idle brain aboard a test ship and checks where it heads. The fixture wires
 * ship, stations and fire manager together and publishes the ship through PositionConverter, which
 * is where the brain looks them up. Tests add a bay, seats, an enemy, a fire or an alarm, call
 * Tick and read the runner's current instruction. A runner has to be emptied before the same
 * passenger can decide again.
 */
#include "game/crew/hub/PassengerDefaultBehaviour.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/crew/idle/CharacterInstructionDoRunAwayFromAlarm.h"
#include "game/crew/idle/CharacterInstructionDoRunAwayFromEnemy.h"
#include "game/crew/fire/CharacterInstructionDoRunAwayFromFire.h"
#include "game/crew/instructions/CharacterInstructionInteractWithItem.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"

using fire_test::FireTestWorld;

namespace {

class PassengerBehaviourTest : public ::testing::Test {
protected:
    PassengerBehaviourTest() {
        w.runtime.CreateGameObject("GameState")->AddComponent<CurrentGameState>();
        ship = w.ship->AddComponent<ShipSystems>();
        stations = w.runtime.CreateGameObject("Stations", nullptr, w.ship)->AddComponent<ShipStations>();
        ship->m_stations = stations;
        ship->m_fireManager = w.manager;
        PositionConverter::SetShipSystems(ship);
    }
    // The converter outlives the fixture, so it lets go of the ship here. A destructor's body runs
    // before the members are destroyed, so w and its ship still exist at this point.
    ~PassengerBehaviourTest() override { PositionConverter::SetShipSystems(nullptr); }

    struct Passenger {
        FireTestWorld::Character* c = nullptr;
        PassengerDefaultBehaviour* brain = nullptr;
    };
    // Each passenger starts at (1, 0, 1) in w.room; without a room the brain could not notice a
    // fire or an alarm around it. Health below 80 makes it look for the bay.
    Passenger MakePassenger(const std::string& name, float health) {
        FireTestWorld::Character& c = w.MakeCharacter(name, {1, 0, 1});
        c.health->m_currentHealth = health;
        c.movement->SetInitialRoom(w.room);
        return {&c, c.avatar->GetGameObject().AddComponent<PassengerDefaultBehaviour>()};
    }
    Station* MakeStation(const std::string& name, ShipStations::StationType type, engine::Vector3 at) {
        engine::GameObject* o = w.runtime.CreateGameObject(name, nullptr, w.ship);
        o->GetTransform().SetPosition(at);
        engine::GameObject* p = w.runtime.CreateGameObject(name + "Position", nullptr, o);
        auto* station = o->AddComponent<Station>();
        station->m_stationType = type;
        station->m_interactionStartPositions.push_back(p->AddComponent<InteractionPosition>());
        return station;
    }
    // A boarder standing at `at`, and the passenger's eyes for it (walls on layer 8 hide it).
    OnBoardTarget* Enemy(const Passenger& p, engine::Vector3 at) {
        if (!targets) targets = w.runtime.CreateGameObject("Targets")->AddComponent<OnBoardTargetManager>();
        FireTestWorld::Character& e = w.MakeCharacter("Boarder", at);
        auto* target = e.avatar->GetGameObject().AddComponent<OnBoardTarget>();
        target->m_team = OnBoardTarget::TargetTeam::EnemyTeam;
        target->m_avatar = e.avatar;
        target->m_healthState = e.health;
        // Called by hand once team, avatar and health state are filled in, so the boarder is
        // registered complete before the brain looks for it.
        target->UpdateRegistration(0.0f);
        auto* eyes = p.c->avatar->GetGameObject().AddComponent<OnBoardTargetFinder>();
        eyes->m_searchForTeam = OnBoardTarget::TargetTeam::EnemyTeam;
        eyes->m_visibilityLayer = 1 << 8;
        return target;
    }
    // Null when the passenger is idle or doing something other than using an item, so comparing
    // the result with a station checks both the kind of instruction and its goal.
    static InteractiveItem* HeadingFor(const Passenger& p) {
        auto* use = dynamic_cast<CharacterInstructionInteractWithItem*>(p.c->runner->GetCurrentInstruction());
        return use && use->GetContract() ? use->GetContract()->m_forItem.Get() : nullptr;
    }

    FireTestWorld w;
    ShipSystems* ship = nullptr;
    ShipStations* stations = nullptr;
    OnBoardTargetManager* targets = nullptr;
};

TEST_F(PassengerBehaviourTest, AHurtPassengerWalksToTheMedicalBayOnlyWhenNobodyElseUsesIt) {
    Station* bay = MakeStation("MedicalBay", ShipStations::StationType::Medical, {3, 0, 3});
    Station* seat = MakeStation("Seat", ShipStations::StationType::PassengerSeat, {0, 0, 3});
    stations->m_medicalStation = bay;
    stations->m_passengerStations.emplace_back(seat);

    Passenger first = MakePassenger("First", 50.0f);
    first.brain->Tick();
    EXPECT_EQ(HeadingFor(first), bay);

    // The bay is spoken for: the next hurt one takes the seat instead, and a well one finds none.
    Passenger second = MakePassenger("Second", 50.0f);
    second.brain->Tick();
    EXPECT_EQ(HeadingFor(second), seat);
    // At 100 it is not hurt and skips the bay, and the only seat is claimed by the second
    // passenger, so nothing gets queued.
    Passenger third = MakePassenger("Third", 100.0f);
    third.brain->Tick();
    EXPECT_TRUE(third.c->runner->IsIdle());
}

TEST_F(PassengerBehaviourTest, AWellPassengerTakesTheFirstFreeSeatAndStaysInIt) {
    Station* taken = MakeStation("Taken", ShipStations::StationType::PassengerSeat, {0, 0, 3});
    Station* free = MakeStation("Free", ShipStations::StationType::PassengerSeat, {1, 0, 3});
    stations->m_passengerStations.emplace_back(taken);
    stations->m_passengerStations.emplace_back(free);
    Passenger other = MakePassenger("Other", 100.0f);
    other.brain->Tick();
    ASSERT_EQ(HeadingFor(other), taken);

    Passenger p = MakePassenger("Passenger", 100.0f);
    p.brain->Tick();
    EXPECT_EQ(HeadingFor(p), free);

    // Takes the walk off the runner and seats the passenger directly. With the walk still queued
    // the brain would not decide at all, and the check for an idle runner would fail.
    p.c->runner->CancelAll();
    p.c->controller->EnterStation(free, true, nullptr);
    p.brain->Tick();
    EXPECT_TRUE(p.c->runner->IsIdle()) << "seated at a passenger seat it stays";
}

TEST_F(PassengerBehaviourTest, AHurtPassengerBeingHealedAtTheBayStaysThere) {
    Station* bay = MakeStation("MedicalBay", ShipStations::StationType::Medical, {3, 0, 3});
    stations->m_medicalStation = bay;
    // The free seat gives the test its point: a brain that overlooked the healing under way would
    // get up and go there.
    stations->m_passengerStations.emplace_back(
        MakeStation("Seat", ShipStations::StationType::PassengerSeat, {0, 0, 3}));
    Passenger p = MakePassenger("Passenger", 50.0f);
    p.c->controller->EnterStation(bay, true, nullptr);
    p.brain->Tick();
    EXPECT_TRUE(p.c->runner->IsIdle());
    EXPECT_EQ(p.c->controller->GetCurrentStation(), bay);
}

// The test adds no bay and no seat, so what gets queued comes from the reaction to fire or alarm.
TEST_F(PassengerBehaviourTest, ItFleesFireOnItselfAndAlarmsInItsRoom) {
    Passenger p = MakePassenger("Passenger", 100.0f);
    p.c->fire->m_isOnFire = true;
    w.room->SetAlert();
    p.brain->Tick();
    EXPECT_NE(dynamic_cast<CharacterInstructionDoRunAwayFromFire*>(p.c->runner->GetCurrentInstruction()), nullptr)
        << "fire comes before the alarm";

    // The alert stays on and only the fire goes out, so the alarm held back in the first tick now
    // decides.
    p.c->runner->CancelAll();
    p.c->fire->m_isOnFire = false;
    p.brain->Tick();
    EXPECT_NE(dynamic_cast<CharacterInstructionDoRunAwayFromAlarm*>(p.c->runner->GetCurrentInstruction()), nullptr);

    p.c->runner->CancelAll();
    w.room->RemoveAlert();
    p.brain->Tick();
    EXPECT_TRUE(p.c->runner->IsIdle());
}

TEST_F(PassengerBehaviourTest, AnEnemyBehindAWallIsNoReasonToRunButOneInViewComesBeforeHealing) {
    Station* bay = MakeStation("MedicalBay", ShipStations::StationType::Medical, {3, 0, 3});
    stations->m_medicalStation = bay;
    Passenger p = MakePassenger("Passenger", 50.0f);
    engine::GameObject* wall = w.runtime.CreateGameObject("Wall");
    wall->SetLayer(8);
    // Passenger at x 1 and boarder at x 4 both stand at z 1, so a wall at x 2.5 that is 4 long in
    // z cuts the line between them. Its layer, 8, is the one bit set in the finder's mask, 1 << 8.
    wall->GetTransform().SetPosition({2.5f, 1, 1});
    wall->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 4, 4});
    engine::Physics::SyncTransforms();
    OnBoardTarget* enemy = Enemy(p, {4, 0, 1});
    p.brain->Tick();
    EXPECT_EQ(HeadingFor(p), bay);

    p.c->runner->CancelAll();
    w.runtime.DestroyImmediate(wall);
    // Physics is brought up to date after the wall is removed, just as after it was placed, before
    // the passenger looks again.
    engine::Physics::SyncTransforms();
    p.brain->Tick();
    auto* run = dynamic_cast<CharacterInstructionDoRunAwayFromEnemy*>(p.c->runner->GetCurrentInstruction());
    ASSERT_NE(run, nullptr) << "it runs rather than walking to the bay";
    EXPECT_EQ(run->m_enemy.Get(), enemy);
}

TEST_F(PassengerBehaviourTest, AFireInItsRoomSendsItRunningButNotAFireInACorridor) {
    Passenger p = MakePassenger("Passenger", 100.0f);
    ASSERT_TRUE(w.manager->SpawnFire(3, 3, 1));
    w.Tick(0.1f);
    p.brain->Tick();
    EXPECT_NE(dynamic_cast<CharacterInstructionDoRunAwayFromFire*>(p.c->runner->GetCurrentInstruction()), nullptr);

    // Corridors are for passing through: fire there is no reason to run.
    p.c->runner->CancelAll();
    // The same fire is still there. That the passenger now stays also shows it is not alight
    // itself, since its own burning would make it run in a corridor too.
    w.room->m_isCorridor = true;
    p.brain->Tick();
    EXPECT_TRUE(p.c->runner->IsIdle());
}

TEST_F(PassengerBehaviourTest, ItMarksItsAnimationAsAPassengerAtStart) {
    Passenger p = MakePassenger("Passenger", 100.0f);
    auto* animator = p.c->avatar->GetGameObject().AddComponent<engine::Animator>();
    animator->SetStateMachine(w.content.Load<engine::AnimationStateMachine>("animation/CrewAnimation.json"));
    // Start reads m_animator once and does nothing when it is null, so the animator is assigned
    // first.
    p.brain->m_animator = animator;
    p.brain->Start();
    EXPECT_TRUE(animator->GetBool("IsPassenger"));
}

TEST_F(PassengerBehaviourTest, ToldToEvacuateWithNoFreePodItStopsTryingAndCarriesOnInTheSameTick) {
    Station* seat = MakeStation("Seat", ShipStations::StationType::PassengerSeat, {0, 0, 3});
    stations->m_passengerStations.emplace_back(seat);
    Passenger p = MakePassenger("Passenger", 100.0f);
    p.c->controller->SetShouldEvacuate(true);
    // One tick has to do both: give up the evacuation for want of a pod, which clears the flag,
    // and go on to the seat search. The test adds a passenger seat and no pod.
    p.brain->Tick();
    EXPECT_FALSE(p.c->controller->GetShouldEvacuate());
    EXPECT_EQ(HeadingFor(p), seat);
}

}  // namespace
