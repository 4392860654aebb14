/*
 * Checks that a booked slot goes back to the player ship's booking exactly once, whether it is
 * returned by hand, by disabling or destroying the holder, or by the instruction with which a ship
 * destroys itself. The fixture builds a player ship with two slots and a hub leading to it,
 * because a share looks the booking up through the hub when it returns a slot. The tests book
 * straight from the booking, put the slot into a share and follow the booked count.
 */
#include "game/combat/npc/NonPlayerShipAlignmentBookingShare.h"

#include "game/combat/npc/NonPlayerShipOtherInstructions.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/SharedRandom.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/flight/testing/FakeFlightServices.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

using Type = ShipAlignmentSlotBooking::ShipAlignmentHintType;

class ShipSource : public engine::Component, public PlayerShipSource {
public:
    ShipSystems* GetShipSystems() const override { return ship; }
    ShipSystems* ship = nullptr;
};

// A player ship with two slots, reached through the hub as the game reaches it.
class BookingShareTest : public ::testing::Test {
protected:
    BookingShareTest() {
        engine::SharedRandom::InitState(3);
        engine::GameObject* shipObject = runtime.CreateGameObject("PlayerShip");
        auto* ship = shipObject->AddComponent<ShipSystems>();
        booking = shipObject->AddComponent<ShipAlignmentSlotBooking>();
        booking->m_defaultAlignments = {{{0, 30, 0}, Type::Above}, {{0, -30, 0}, Type::Below}};
        booking->Start();
        // ReturnCurrentAlignment walks from hub to source to ship systems to this booking. With a
        // link missing it would forget the slot without returning it, and the booked counts below
        // would stay up.
        ship->m_alignmentBooking = booking;
        engine::GameObject* hubObject = runtime.CreateGameObject("Hub");
        auto* source = hubObject->AddComponent<ShipSource>();
        source->ship = ship;
        hubObject->AddComponent<ContextControl>()->m_shipSpawner = source;
    }
    NonPlayerShipAlignmentBookingShare* MakeShare(engine::GameObject*& object) {
        object = runtime.CreateGameObject("Fighter");
        return object->AddComponent<NonPlayerShipAlignmentBookingShare>();
    }

    engine::Runtime runtime;
    flight_test::FakeFlightServices services;
    ShipAlignmentSlotBooking* booking = nullptr;
};

TEST_F(BookingShareTest, AHeldSlotGoesBackOnceWhenReturnedAgainOrWhenTheShipGoes) {
    engine::GameObject* first = nullptr;
    engine::GameObject* second = nullptr;
    NonPlayerShipAlignmentBookingShare* a = MakeShare(first);
    NonPlayerShipAlignmentBookingShare* b = MakeShare(second);
    a->SetCurrentAlignment(booking->BookShipAlignment());
    b->SetCurrentAlignment(booking->BookShipAlignment());
    ASSERT_NE(a->GetCurrentAlignment(), nullptr);
    ASSERT_EQ(booking->GetCurrentlyBookedAligns(), 2);

    a->ReturnCurrentAlignment();
    EXPECT_EQ(a->GetCurrentAlignment(), nullptr);
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 1);
    // The first return cleared the pointer, so this one stops at the null check before it reaches
    // the booking.
    a->ReturnCurrentAlignment();
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 1) << "nothing held, nothing returned";

    second->SetActive(false);
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 0) << "a disabled ship gives its slot back";
    EXPECT_EQ(booking->GetCurrentlyFreeAlignments().size(), 2u);

    // Booked while the object is already inactive, so it is the destruction below that gives this
    // slot back.
    b->SetCurrentAlignment(booking->BookShipAlignment());
    ASSERT_EQ(booking->GetCurrentlyBookedAligns(), 1);
    // This share holds nothing any more, so destroying its object must leave the count at 1.
    runtime.DestroyImmediate(first);
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 1) << "the other ship keeps its slot";
    runtime.DestroyImmediate(second);
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 0);
}

// A ship that destroys itself frees its slot in the same step, before its object goes.
TEST_F(BookingShareTest, DestroyingItselfTheShipGivesItsSlotBackAtOnce) {
    engine::GameObject* fighter = nullptr;
    NonPlayerShipAlignmentBookingShare* share = MakeShare(fighter);
    share->SetCurrentAlignment(booking->BookShipAlignment());
    auto* destroy = fighter->AddComponent<NonPlayerShipInstructionDestroySelf>();
    destroy->m_bookingShare = share;
    destroy->DoBegin();
    EXPECT_EQ(destroy->Run(), InstructionBaseRunResult::IsFinished);
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 0);
    EXPECT_TRUE(fighter->GetActiveSelf()) << "the object itself goes at the end of the step";
}

}  // namespace
