/*
 * Runs the slot booking on a ship with five slots, one of each of five kinds, and checks the free
 * list and the booked count after bookings, refusals and returns. Each test calls Start itself, so
 * the state before it can be tested as well.
 */
#include "game/flight/navigation/ShipAlignmentSlotBooking.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/SharedRandom.h"
#include "game/flight/testing/FakeFlightServices.h"

namespace {

using Type = ShipAlignmentSlotBooking::ShipAlignmentHintType;

class SlotBookingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random choice among free slots repeat from run to run.
        engine::SharedRandom::InitState(7);
        booking = runtime.CreateGameObject("Ship")->AddComponent<ShipAlignmentSlotBooking>();
        booking->m_defaultAlignments = {{{0, 30, 0}, Type::Above},
                                        {{0, -30, 0}, Type::Below},
                                        {{40, 0, 0}, Type::Right},
                                        {{-40, 0, 0}, Type::Left},
                                        {{0, -15, -5}, Type::CargoBayDock}};
    }
    // The slots are authored in SetUp and must be in place before this, because Start takes
    // pointers to them.
    void Start() { booking->Start(); }

    engine::Runtime runtime;
    // Stands in for the flight services that the limited forms ask for the largest number of
    // aligned ships.
    flight_test::FakeFlightServices services;
    ShipAlignmentSlotBooking* booking = nullptr;
};

TEST_F(SlotBookingTest, BeforeItStartsNothingIsFreeAndNothingBooks) {
    EXPECT_FALSE(booking->IsAlignmentAvailable(Type::Above, false));
    EXPECT_FALSE(booking->IsSlotAvailable(ShipAlignmentSlotType::CargoBayDock));
    EXPECT_EQ(booking->BookShipAlignment(), nullptr);
    EXPECT_EQ(booking->BookShipAlignment(Type::Above), nullptr);
    EXPECT_EQ(booking->BookShipAlignment({Type::Above, Type::Left}, false), nullptr);
    // With no slot to give, the interior form answers 0 where the others answer null.
    EXPECT_EQ(booking->BookSlot(ShipAlignmentSlotType::CargoBayDock), 0);
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 0);
}

TEST_F(SlotBookingTest, AtTheGroupAlignLimitOnlyTheLimitedFormsRefuse) {
    Start();
    services.m_maxGroupAlign = 2;
    // Three kinds for a limit of two, so that a slot of a wanted kind is left when the limit
    // refuses.
    const std::vector<Type> sides{Type::Right, Type::Left, Type::Above};
    ASSERT_NE(booking->BookShipAlignment(sides, true), nullptr);
    ASSERT_NE(booking->BookShipAlignment(sides, true), nullptr);
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 2);
    // One of the three kinds is still free, but two ships are aligned already.
    EXPECT_TRUE(booking->IsAlignmentAvailable(sides, false));
    EXPECT_FALSE(booking->IsAlignmentAvailable(sides, true));
    // Below is free as well, so this refusal can come only from the limit.
    EXPECT_FALSE(booking->IsAlignmentAvailable(Type::Below, true));
    EXPECT_EQ(booking->BookShipAlignment(sides, true), nullptr);
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 2) << "a refusal changes nothing";
    ShipAlignmentSlotBooking::ShipAlignment* below = booking->BookShipAlignment(Type::Below);
    ASSERT_NE(below, nullptr) << "the single-kind form knows no limit";
    EXPECT_EQ(below->m_alignmentType, Type::Below);
    // The unlimited booking is counted all the same and takes the count past the limit of 2.
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 3);
}

TEST_F(SlotBookingTest, ASlotReturnedTwiceCountsBackOnce) {
    Start();
    ShipAlignmentSlotBooking::ShipAlignment* slot = booking->BookShipAlignment(Type::Left);
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(booking->IsAlignmentAvailable(Type::Left, false));
    booking->ReturnAlignment(slot);
    // The slot is already in the free list here; a second count back would leave the count at -1
    // and six entries in the list.
    booking->ReturnAlignment(slot);
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 0);
    EXPECT_EQ(booking->GetCurrentlyFreeAlignments().size(), booking->m_defaultAlignments.size());
    EXPECT_TRUE(booking->IsAlignmentAvailable(Type::Left, false));
    // A slot of another ship is not taken in.
    ShipAlignmentSlotBooking::ShipAlignment stranger{{1, 2, 3}, Type::Left};
    // It has the kind of one of the ship's slots, but its address lies outside the ship's own
    // list.
    booking->ReturnAlignment(&stranger);
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 0);
    EXPECT_EQ(booking->GetCurrentlyFreeAlignments().size(), booking->m_defaultAlignments.size());
}

TEST_F(SlotBookingTest, EverySlotIsBookedOnceUntilNoneIsLeft) {
    Start();
    std::set<const ShipAlignmentSlotBooking::ShipAlignment*> held;
    // The loop ends when booking gives null. An insert that fails would mean one slot was handed
    // out twice.
    while (ShipAlignmentSlotBooking::ShipAlignment* slot = booking->BookShipAlignment())
        EXPECT_TRUE(held.insert(slot).second);
    EXPECT_EQ(held.size(), booking->m_defaultAlignments.size());
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), static_cast<int>(held.size()));
    EXPECT_FALSE(booking->IsAlignmentAvailable({Type::Above, Type::Below, Type::CargoBayDock}, false));
}

// The fixture has a single dock, so the first booking uses up the kind and a second must fail
// until the id is returned.
TEST_F(SlotBookingTest, TheInteriorBooksTheCargoBayDockByIdAndHandsItBackOnce) {
    Start();
    ASSERT_TRUE(booking->IsSlotAvailable(ShipAlignmentSlotType::CargoBayDock));
    const int id = booking->BookSlot(ShipAlignmentSlotType::CargoBayDock);
    ASSERT_GT(id, 0);
    EXPECT_FALSE(booking->IsSlotAvailable(ShipAlignmentSlotType::CargoBayDock));
    EXPECT_EQ(booking->BookSlot(ShipAlignmentSlotType::CargoBayDock), 0) << "only one dock";
    booking->ReturnSlot(id);
    // The id was erased by the first return, so this call finds no booking and the count stays at
    // 0.
    booking->ReturnSlot(id);
    EXPECT_TRUE(booking->IsSlotAvailable(ShipAlignmentSlotType::CargoBayDock));
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 0);
}

}  // namespace
