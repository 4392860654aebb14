/*
 * Tests the purge cycle with fakes for flight and slot booking but real rooms, doors and reactor.
 * The fixture wires three rooms; its tests start a purge, advance the runtime in 0.1 s frames and
 * read states and counts between steps. The fixture's timers sit half a frame off a multiple of
 * 0.1, so rounding cannot shift the frame on which a state changes. The last test runs the cycle
 * on a ship loaded from content.
 */
#include "game/ship/rooms/ShipPurgeAtmosphereSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/ship/stations/IShipAlignmentSlotBooking.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

// Gives out booking numbers from 1 upwards, because the purge system reads 0 as no booking. m_held
// is the booking held now and m_bookings counts those ever made, so a test can tell a refused
// purge from one that booked and gave back.
class FakeBooking : public engine::Component, public IShipAlignmentSlotBooking {
public:
    // m_takenElsewhere makes the slot unavailable without a booking of its own; BookSlot ignores
    // it, which lets the critical-reactor test book all the same.
    bool IsSlotAvailable(ShipAlignmentSlotType) const override { return m_held == 0 && !m_takenElsewhere; }
    int BookSlot(ShipAlignmentSlotType) override {
        ++m_bookings;
        m_held = m_bookings;
        return m_held;
    }
    void ReturnSlot(int booking) override {
        if (booking == m_held) m_held = 0;
    }
    int m_held = 0;
    int m_bookings = 0;
    bool m_takenElsewhere = false;
};

// Rooms A and B make the purge group; C is the rest of the ship. A-B and B-C share a door each,
// and B has a hull door.
class ShipPurgeAtmosphere : public ::testing::Test {
protected:
    ShipPurgeAtmosphere() {
        a = runtime.CreateGameObject("A")->AddComponent<ShipRoomArea>();
        b = runtime.CreateGameObject("B")->AddComponent<ShipRoomArea>();
        c = runtime.CreateGameObject("C")->AddComponent<ShipRoomArea>();
        inner = runtime.CreateGameObject("DoorAB")->AddComponent<ShipOpenableDoor>();
        outer = runtime.CreateGameObject("DoorBC")->AddComponent<ShipOpenableDoor>();
        hull = runtime.CreateGameObject("HullB")->AddComponent<ShipExternalDoor>();
        Connect(a, b, inner);
        Connect(b, c, outer);
        hull->m_totalShipDrainTime = 10.0f;
        b->m_externalDoors.push_back(hull);

        engine::GameObject* object = runtime.CreateGameObject("Purge");
        purge = object->AddComponent<ShipPurgeAtmosphereSystem>();
        flight = object->AddComponent<station_test::FakeFlight>();
        booking = object->AddComponent<FakeBooking>();
        reactor = runtime.CreateGameObject("Reactor")->AddComponent<ShipSystemHealthReactor>();
        reactor->SetUpSections(300.0f);
        // At 0.1 s a frame the countdown drops below zero on its frame 11 (1.05 - 1.1 = -0.05) and
        // the drain on its frame 21 (2.05 - 2.1 = -0.05).
        purge->m_purgeCountdown = 1.05f;
        purge->m_purgeDrainTime = 2.05f;
        purge->m_purgeConfigs.push_back({"Aft", {a, b}});
        purge->m_slotBooking = booking;
        purge->m_shipMotionControl = flight;
        purge->m_reactorHealth = reactor;
    }
    // Both rooms list the same door, so a door inside the group is visited twice by a purge and
    // one on its edge once.
    static void Connect(ShipRoomArea* from, ShipRoomArea* to, ShipOpenableDoor* door) {
        from->m_connections.push_back({{door}, to});
        to->m_connections.push_back({{door}, from});
    }
    void Step(int frames) { runtime.StepFrames(frames, 0.1); }

    engine::Runtime runtime;
    ShipInteriorTestServices services;
    ShipRoomArea *a = nullptr, *b = nullptr, *c = nullptr;
    ShipOpenableDoor *inner = nullptr, *outer = nullptr;
    ShipExternalDoor* hull = nullptr;
    ShipPurgeAtmosphereSystem* purge = nullptr;
    station_test::FakeFlight* flight = nullptr;
    FakeBooking* booking = nullptr;
    ShipSystemHealthReactor* reactor = nullptr;
};

using State = ShipPurgeAtmosphereSystem::PurgeState;

TEST_F(ShipPurgeAtmosphere, CountsDownPausingInAJumpThenSealsDrainsAndRecloses) {
    purge->PurgeRooms(0);
    EXPECT_EQ(purge->GetState(), State::CountingDown);
    EXPECT_EQ(services.CountSpeech(ShipSpeechTrigger::PurgeAtmosphere), 1);
    EXPECT_EQ(booking->m_held, 1);
    EXPECT_TRUE(a->IsShowingAlert() && b->IsShowingAlert());
    EXPECT_FALSE(c->IsShowingAlert());
    EXPECT_TRUE(purge->IsPurgingRoom(a, true));
    EXPECT_FALSE(purge->IsPurgingRoom(a, false));

    // Five frames take 0.5 s off 1.05 s. The 20 frames of the jump take off nothing, hence the
    // 0.55 s below.
    Step(5);
    flight->m_hyperspace = HyperspaceState::Jumping;
    purge->CancelPurge();
    Step(20);
    EXPECT_EQ(purge->GetState(), State::CountingDown) << "the jump holds the countdown and the cancel waits";
    EXPECT_NEAR(purge->GetPurgeCurrentCountdown(), 0.55f, 1e-4f);
    // The cancel is still pending, so it is withdrawn by hand; otherwise the first frame after the
    // jump would end the purge.
    purge->m_cancelPurge = false;
    flight->m_hyperspace = HyperspaceState::Off;
    // These five frames leave 0.05 s on the countdown, and the single one after them goes below
    // zero and seals the group.
    Step(5);
    EXPECT_EQ(purge->GetState(), State::CountingDown);
    Step(1);
    ASSERT_EQ(purge->GetState(), State::Purging);

    EXPECT_EQ(inner->GetOpenRequests(), 2) << "one request from each side of the inner door";
    EXPECT_TRUE(outer->IsLocked());
    EXPECT_EQ(hull->m_openRequests, 1);
    EXPECT_FALSE(a->IsShowingAlert() || b->IsShowingAlert());
    EXPECT_TRUE(purge->IsPurgingRoom(b, false));
    EXPECT_FALSE(purge->IsPurgingRoom(c, true));
    purge->CancelPurge();
    // Update does not read the cancel flag while purging; after these 20 frames 0.05 s of the
    // drain is left.
    Step(20);
    EXPECT_EQ(purge->GetState(), State::Purging) << "no cancel once the drain runs";
    Step(1);
    EXPECT_EQ(purge->GetState(), State::Ready);
    EXPECT_EQ(inner->GetOpenRequests(), 0);
    EXPECT_FALSE(outer->IsLocked());
    EXPECT_EQ(hull->m_openRequests, 0);
    EXPECT_EQ(purge->GetCurrentPurgeConfigIndex(), -1);
    EXPECT_EQ(booking->m_held, 0);
}

TEST_F(ShipPurgeAtmosphere, ACancelDuringTheCountdownClearsAlertsAndSlotAndTouchesNoDoor) {
    purge->PurgeRooms(0);
    Step(3);
    purge->CancelPurge();
    // The cancel is acted on by the next update, so one frame has to pass before the state is
    // checked.
    Step(1);
    EXPECT_EQ(purge->GetState(), State::Ready);
    EXPECT_FALSE(a->IsShowingAlert() || b->IsShowingAlert());
    EXPECT_EQ(booking->m_held, 0);
    EXPECT_EQ(purge->GetCurrentPurgeConfigIndex(), 0) << "the panel still shows the group";
    EXPECT_FALSE(purge->IsPurgingRoom(a, true));
    Step(40);
    EXPECT_EQ(inner->GetOpenRequests(), 0);
    EXPECT_FALSE(outer->IsLocked());
    EXPECT_EQ(hull->m_openRequests, 0);
}

TEST_F(ShipPurgeAtmosphere, WithoutACriticalReactorItNeedsFlightAndTheDockSlot) {
    // The reactor is not critical here, so each condition is tested in turn: a landed ship is
    // refused while the slot is free, then a ship in stealth is refused once the slot is taken.
    flight->m_state = CurrentShipState::Landed;
    EXPECT_FALSE(purge->CanPurge());
    flight->m_state = CurrentShipState::Stealth;
    EXPECT_TRUE(purge->CanPurge());
    booking->m_takenElsewhere = true;
    EXPECT_FALSE(purge->CanPurge());
    purge->PurgeRooms(0);
    EXPECT_EQ(purge->GetState(), State::Ready);
    EXPECT_EQ(booking->m_bookings, 0);
}

// A critical reactor waives flight and the slot, never the one-purge-at-a-time rule: a second
// purge would double the group's requests and leak the first booked slot.
TEST_F(ShipPurgeAtmosphere, ACriticalReactorSkipsFlightAndSlotButASecondPurgeIsRefused) {
    reactor->GoSubCritical();
    reactor->GoCritical();
    flight->m_state = CurrentShipState::Landed;
    booking->m_takenElsewhere = true;
    EXPECT_TRUE(purge->CanPurge());
    // The limit is exclusive, so exactly 15 s is refused; the 20 s set next is enough.
    reactor->m_currentCountdown = 15.0f;
    EXPECT_FALSE(purge->CanPurge());
    reactor->m_currentCountdown = 20.0f;

    purge->PurgeRooms(0);
    EXPECT_EQ(purge->GetState(), State::CountingDown);
    EXPECT_FALSE(purge->CanPurge());
    // Refused because the first purge is counting down. Had it gone through, each alert would
    // stand at 2 and the one cancel below would leave it at 1, still showing.
    purge->PurgeRooms(0);
    EXPECT_EQ(booking->m_bookings, 1);
    purge->CancelPurge();
    Step(1);
    EXPECT_FALSE(a->IsShowingAlert()) << "alerts were raised once";
}

// Locks are counted per caller: the purge's unlock ends only its own lock.
TEST_F(ShipPurgeAtmosphere, ADoorLockedByAnotherOwnerStaysLockedAfterThePurge) {
    // The test's own lock makes the count 1; the purge raises it to 2 and lowers it to 1 again.
    // The 40 frames outlast the 32 of a whole cycle.
    outer->SetLocked(true);
    purge->PurgeRooms(0);
    Step(40);
    ASSERT_EQ(purge->GetState(), State::Ready);
    EXPECT_TRUE(outer->IsLocked());
    outer->SetLocked(false);
    EXPECT_FALSE(outer->IsLocked());
    // With the count at 0 this must do nothing: a count of -1 would make the next lock end at 0
    // and leave the door unlocked.
    outer->SetLocked(false);
    outer->SetLocked(true);
    EXPECT_TRUE(outer->IsLocked()) << "an extra unlock never goes below zero";
}

TEST_F(ShipPurgeAtmosphere, CrewInTheGroupRaiseTheirOwnLine) {
    // Built after the fixture's services, this object has to be the one ShipInteriorServices::Get
    // answers, or the purge would never ask it about the room.
    struct CrewIn : ShipInteriorTestServices {
        const engine::Component* room = nullptr;
        bool IsSpawnedCrewInRoom(const engine::Component* r) const override { return r == room; }
    } crew;
    // B is the second room of the group, so this also shows that one occupied room anywhere in it
    // picks the crew line.
    crew.room = b;
    purge->PurgeRooms(0);
    EXPECT_EQ(crew.CountSpeech(ShipSpeechTrigger::PurgeAtmosphereCrewInArea), 1);
    EXPECT_EQ(crew.CountSpeech(ShipSpeechTrigger::PurgeAtmosphere), 0);
}

}  // namespace

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// The shipped ship's cargo-bay group: its door to the corridor is locked and the hull door opens
// to space for the drain; afterwards both are back as they were.
TEST(ShipPurgeAtmosphereAboard, TheCargoBayGroupSealsOpensAndRecloses) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    ShipInteriorTestServices services;
    engine::GameObject* copy = content.Instantiate(*content.Load<engine::Template>("templates/ship/PlayerShip01.json"));
    copy->SetActive(true);
    ShipSystems* ship = copy->GetComponent<ShipSystems>();
    ShipPurgeAtmosphereSystem* purge = ship->GetPurgeSystem();
    ASSERT_NE(purge, nullptr);
    ASSERT_FALSE(purge->GetPurgeConfigs().empty());
    ASSERT_EQ(purge->GetPurgeConfigs()[0].m_purgeConfigName, "CargoBay");
    auto* cargoDoor =
        copy->GetTransform().Find("Doors/Door_CargoBay")->GetGameObject().GetComponent<ShipOpenableDoor>();
    ShipExternalDoor* hull = ship->GetCargoBayDoor();
    // The ship starts landed; the purge needs it in flight.
    purge->m_shipMotionControl = copy->AddComponent<station_test::FakeFlight>();
    runtime.StepFrames(1, 0.1);
    purge->PurgeRooms(0);
    ASSERT_EQ(purge->GetState(), ShipPurgeAtmosphereSystem::PurgeState::CountingDown);
    // Needs a countdown under 6 s from the template; the class default of 10 s would still be
    // counting. The 90 frames further down must then outlast the rest of the drain.
    runtime.StepFrames(60, 0.1);
    ASSERT_EQ(purge->GetState(), ShipPurgeAtmosphereSystem::PurgeState::Purging);
    EXPECT_TRUE(cargoDoor->IsLocked());
    EXPECT_TRUE(hull->IsOpen());
    runtime.StepFrames(90, 0.1);
    EXPECT_EQ(purge->GetState(), ShipPurgeAtmosphereSystem::PurgeState::Ready);
    EXPECT_FALSE(cargoDoor->IsLocked());
    EXPECT_FALSE(hull->IsOpen());
}

}  // namespace
