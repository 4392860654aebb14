/*
 * Checks where the passenger brain sends a passenger after one Tick: the medical bay, a seat, away
 * from fire or an alarm, or nowhere. The fixture joins a ship, its station list and a room; tests
 * add stations and passengers, tick the brain and read the runner's current instruction.
 * Passengers affect one another through the stations they are already heading for, so the order in
 * which they are ticked matters.
 */
#include "game/crew/PassengerDefaultBehaviour.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/crew/CharacterInstructionDoRunAwayFromAlarm.h"
#include "game/crew/CharacterInstructionDoRunAwayFromFire.h"
#include "game/crew/CharacterInstructionInteractWithItem.h"
#include "game/crew/FireTestWorld.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/ship/InteractionPosition.h"
#include "game/ship/PositionConverter.h"
#include "game/ship/ShipStations.h"
#include "game/ship/ShipSystems.h"
#include "game/ship/Station.h"

using fire_test::FireTestWorld;

namespace {

class PassengerBehaviourTest : public ::testing::Test {
protected:
    PassengerBehaviourTest() {
        w.runtime.CreateGameObject("GameState")->AddComponent<CurrentGameState>();
        ship = w.ship->AddComponent<ShipSystems>();
        stations = w.runtime.CreateGameObject("Stations", nullptr, w.ship)->AddComponent<ShipStations>();
        ship->m_stations = stations;
        // The converter holds this ship outside the fixture, so the destructor has to clear it or
        // the next test would see a ship that no longer exists.
        PositionConverter::SetShipSystems(ship);
    }
    ~PassengerBehaviourTest() override { PositionConverter::SetShipSystems(nullptr); }

    struct Passenger {
        FireTestWorld::Character* c = nullptr;
        PassengerDefaultBehaviour* brain = nullptr;
    };
    // Health is written straight into the component, so no damage is dealt and no damage reaction
    // is set off. The tests use 50 for hurt and 100 for well.
    Passenger MakePassenger(const std::string& name, float health) {
        FireTestWorld::Character& c = w.MakeCharacter(name, {1, 0, 1});
        c.health->m_currentHealth = health;
        c.movement->SetInitialRoom(w.room);
        return {&c, c.avatar->GetGameObject().AddComponent<PassengerDefaultBehaviour>()};
    }
    // Only builds the station. The brain can't find it through the ship until the test also puts
    // it in m_medicalStation or m_passengerStations.
    Station* MakeStation(const std::string& name, ShipStations::StationType type, engine::Vector3 at) {
        engine::GameObject* o = w.runtime.CreateGameObject(name, nullptr, w.ship);
        o->GetTransform().SetPosition(at);
        engine::GameObject* p = w.runtime.CreateGameObject(name + "Position", nullptr, o);
        auto* station = o->AddComponent<Station>();
        station->m_stationType = type;
        station->m_interactionStartPositions.push_back(p->AddComponent<InteractionPosition>());
        return station;
    }
    // Gives null when the runner is idle, runs another kind of instruction, or has one without a
    // contract, so comparing with a station checks all of these at once.
    static InteractiveItem* HeadingFor(const Passenger& p) {
        auto* use = dynamic_cast<CharacterInstructionInteractWithItem*>(p.c->runner->GetCurrentInstruction());
        return use && use->GetContract() ? use->GetContract()->m_forItem.Get() : nullptr;
    }

    FireTestWorld w;
    ShipSystems* ship = nullptr;
    ShipStations* stations = nullptr;
};

TEST_F(PassengerBehaviourTest, AHurtPassengerWalksToTheMedicalBayOnlyWhenNobodyElseUsesIt) {
    Station* bay = MakeStation("MedicalBay", ShipStations::StationType::Medical, {3, 0, 3});
    Station* seat = MakeStation("Seat", ShipStations::StationType::PassengerSeat, {0, 0, 3});
    stations->m_medicalStation = bay;
    stations->m_passengerStations.emplace_back(seat);

    Passenger first = MakePassenger("First", 50.0f);
    // The walk is queued but never run; having the instruction is enough to claim the bay from the
    // second passenger.
    first.brain->Tick();
    EXPECT_EQ(HeadingFor(first), bay);

    // The bay is spoken for: the next hurt one takes the seat instead, and a well one finds none.
    Passenger second = MakePassenger("Second", 50.0f);
    second.brain->Tick();
    EXPECT_EQ(HeadingFor(second), seat);
    // By now the bay and the only seat are both claimed, and at full health this passenger has no
    // need of the bay.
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
    // Ticked first so that it claims the first seat in the list, which forces the next passenger
    // on to the second.
    other.brain->Tick();
    ASSERT_EQ(HeadingFor(other), taken);

    Passenger p = MakePassenger("Passenger", 100.0f);
    p.brain->Tick();
    EXPECT_EQ(HeadingFor(p), free);

    // Drops the queued walk and seats the passenger directly, so an idle runner after the Tick
    // means the brain chose to stay and not that it is still on its way.
    p.c->runner->CancelAll();
    p.c->controller->EnterStation(free, true, nullptr);
    p.brain->Tick();
    EXPECT_TRUE(p.c->runner->IsIdle()) << "seated at a passenger seat it stays";
}

TEST_F(PassengerBehaviourTest, AHurtPassengerBeingHealedAtTheBayStaysThere) {
    Station* bay = MakeStation("MedicalBay", ShipStations::StationType::Medical, {3, 0, 3});
    stations->m_medicalStation = bay;
    // A free seat is on offer, so staying at the bay is a real choice and not the lack of an
    // alternative.
    stations->m_passengerStations.emplace_back(
        MakeStation("Seat", ShipStations::StationType::PassengerSeat, {0, 0, 3}));
    Passenger p = MakePassenger("Passenger", 50.0f);
    p.c->controller->EnterStation(bay, true, nullptr);
    p.brain->Tick();
    EXPECT_TRUE(p.c->runner->IsIdle());
    EXPECT_EQ(p.c->controller->GetCurrentStation(), bay);
}

TEST_F(PassengerBehaviourTest, ItFleesFireOnItselfAndAlarmsInItsRoom) {
    Passenger p = MakePassenger("Passenger", 100.0f);
    // Both dangers are present at once, so the first Tick shows which of them wins.
    p.c->fire->m_isOnFire = true;
    w.room->SetAlert();
    p.brain->Tick();
    EXPECT_NE(dynamic_cast<CharacterInstructionDoRunAwayFromFire*>(p.c->runner->GetCurrentInstruction()), nullptr)
        << "fire comes before the alarm";

    // Empties the runner so that the next instruction read was chosen by the next Tick; with the
    // fire out, the alert that is still set takes over.
    p.c->runner->CancelAll();
    p.c->fire->m_isOnFire = false;
    p.brain->Tick();
    EXPECT_NE(dynamic_cast<CharacterInstructionDoRunAwayFromAlarm*>(p.c->runner->GetCurrentInstruction()), nullptr);

    p.c->runner->CancelAll();
    w.room->RemoveAlert();
    p.brain->Tick();
    // No station was made in this test, so with both dangers gone there is nothing left to do.
    EXPECT_TRUE(p.c->runner->IsIdle());
}

TEST_F(PassengerBehaviourTest, ToldToEvacuateWithNoFreePodItStopsTryingAndCarriesOnInTheSameTick) {
    Station* seat = MakeStation("Seat", ShipStations::StationType::PassengerSeat, {0, 0, 3});
    stations->m_passengerStations.emplace_back(seat);
    Passenger p = MakePassenger("Passenger", 100.0f);
    p.c->controller->SetShouldEvacuate(true);
    p.brain->Tick();
    // One Tick has to do both things: give up the evacuation, as no pods exist here, and go on to
    // choose the seat.
    EXPECT_FALSE(p.c->controller->GetShouldEvacuate());
    EXPECT_EQ(HeadingFor(p), seat);
}

}  // namespace
