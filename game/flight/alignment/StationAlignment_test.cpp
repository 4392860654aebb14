// The station alignments' switching rules: the tractor grab's two phases with their hysteresis,
// the deposit's approach, parking and finish, and when the scan alignment lets the comms station
// scan.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/flight/alignment/NavigationInstructionAlignForTractorBeam.h"
#include "game/flight/alignment/NavigationInstructionAlignForTractorBeamDepositable.h"
#include "game/flight/alignment/NavigationInstructionAlignToHackableObject.h"
#include "game/flight/alignment/NavigationInstructionAlignToScannableObject.h"
#include "game/flight/tagging/TractorBeamDepositTaggableItem.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

struct PhaseRow {
    bool facingAway;
    float distance;
    bool next;
};

class TractorGrabPhase : public ::testing::TestWithParam<PhaseRow> {};

TEST_P(TractorGrabPhase, TurnsAwayInsideTheTargetAndApproachesOnlyBeyondOnePointTwoTimesIt) {
    const PhaseRow& row = GetParam();
    EXPECT_EQ(NavigationInstructionAlignForTractorBeam::NextFacingAway(row.facingAway, row.distance, 28.0f), row.next);
}

INSTANTIATE_TEST_SUITE_P(AtTwentyEight, TractorGrabPhase,
                         ::testing::Values(PhaseRow{false, 100.0f, false}, PhaseRow{false, 28.0f, false},
                                           PhaseRow{false, 27.9f, true},
                                           // Between the two limits either phase holds.
                                           PhaseRow{false, 30.0f, false}, PhaseRow{true, 30.0f, true},
                                           PhaseRow{true, 28.0f * 1.2f, true}, PhaseRow{true, 33.7f, false},
                                           PhaseRow{true, 5.0f, true}));

TEST(ScanAlignment, ScansOnlyInsideTheRadiusAndFacingTheObject) {
    using Scan = NavigationInstructionAlignToScannableObject;
    EXPECT_TRUE(Scan::CanScanFrom(150.0f, 150.0f, 0.2f));
    EXPECT_TRUE(Scan::CanScanFrom(10.0f, 150.0f, 1.0f));
    EXPECT_FALSE(Scan::CanScanFrom(10.0f, 150.0f, 0.19f));
    // Outside the radius nothing is scannable, even pointing straight at it.
    EXPECT_FALSE(Scan::CanScanFrom(150.5f, 150.0f, 1.0f));
}

TEST(HackAlignment, DropsFastForwardOnlyOnTheFirstLinedUpStepCloseIn) {
    using Hack = NavigationInstructionAlignToHackableObject;
    // Close in and lined up: the first step drops fast forward, the next ones do not.
    Hack::Step s = Hack::Decide(40.0f, 100.0f, 0.9f, false);
    EXPECT_TRUE(s.fastForwardOff);
    EXPECT_TRUE(s.offerHackable);
    EXPECT_FALSE(s.fly) << "close in the ship only turns";
    s = Hack::Decide(40.0f, 100.0f, 0.9f, s.wasAligned);
    EXPECT_FALSE(s.fastForwardOff);
    EXPECT_TRUE(s.offerHackable);
    // Turning off the line resets it: lined up again drops fast forward again.
    s = Hack::Decide(40.0f, 100.0f, 0.1f, s.wasAligned);
    EXPECT_FALSE(s.offerHackable);
    EXPECT_TRUE(s.skipAutohackRecharge);
    EXPECT_FALSE(s.wasAligned);
    EXPECT_TRUE(Hack::Decide(40.0f, 100.0f, 0.2f, s.wasAligned).fastForwardOff);
    // Between half the radius and the radius it flies on, hackable while facing; beyond, never.
    s = Hack::Decide(80.0f, 100.0f, 0.9f, true);
    EXPECT_TRUE(s.fly);
    EXPECT_TRUE(s.offerHackable);
    EXPECT_FALSE(s.fastForwardOff);
    EXPECT_FALSE(s.wasAligned);
    s = Hack::Decide(120.0f, 100.0f, 1.0f, false);
    EXPECT_TRUE(s.fly);
    EXPECT_FALSE(s.offerHackable);
    EXPECT_FALSE(s.show);
    EXPECT_FALSE(s.skipAvoidance);
}

using Deposit = NavigationInstructionAlignForTractorBeamDepositable;

// The deposit faces +z from the origin; the ship parks on it pointing the same way.
Deposit::Geometry At(engine::Vector3 ship, engine::Vector3 shipForward, bool parented = false,
                     bool wasAligned = false) {
    Deposit::Geometry g;
    g.ship = ship;
    g.shipForward = shipForward;
    g.node = {0, 0, 0};
    g.nodeForward = {0, 0, 1};
    g.deposit = {0, 0, 0};
    g.targetDistance = 8.0f;
    g.parented = parented;
    g.wasAligned = wasAligned;
    return g;
}

TEST(DepositAlignment, FliesInTurnsThenParksOnceLinedUpAndCountsAlignedAboveZeroPointEight) {
    // Far off on the right side: the approach, out of parented mode.
    Deposit::Step s = Deposit::Decide(At({0, 0, 40}, {0, 0, -1}, true, true));
    EXPECT_EQ(s.steer, Deposit::Steer::Approach);
    EXPECT_TRUE(s.leaveParented);
    EXPECT_FALSE(s.aligned);
    // Behind the deposit (both ahead along its forward): over the top, 30 above it.
    s = Deposit::Decide(At({0, 0, -60}, {0, 0, 1}));
    EXPECT_EQ(s.steer, Deposit::Steer::ClimbOver);
    EXPECT_FLOAT_EQ(s.climbPoint.y, 30.0f);
    EXPECT_EQ(Deposit::Decide(At({0, 22, -5}, {0, 0, 1})).steer, Deposit::Steer::TurnAndAccelerate);

    // Close in, the lining up by g = the node's forward . the ship's forward.
    struct Row {
        float g;
        bool parented;
        Deposit::Steer steer;
        bool aligned;
    };
    const Row rows[] = {
        {0.0f, false, Deposit::Steer::TurnToNode, false}, {0.6f, false, Deposit::Steer::TurnToNode, false},
        {0.61f, false, Deposit::Steer::Parent, false},    {0.8f, true, Deposit::Steer::Hold, false},
        {0.81f, false, Deposit::Steer::Parent, true},     {1.0f, true, Deposit::Steer::Hold, true},
    };
    for (const Row& row : rows) {
        const engine::Vector3 forward{std::sqrt(1.0f - row.g * row.g), 0, row.g};
        s = Deposit::Decide(At({0, 0, 10}, forward, row.parented));
        EXPECT_EQ(s.steer, row.steer) << "g " << row.g;
        EXPECT_EQ(s.aligned, row.aligned) << "g " << row.g;
        EXPECT_FALSE(s.leaveParented);
    }
    // Between 0.6 and 0.8 an aligned ship stays aligned.
    EXPECT_TRUE(Deposit::Decide(At({0, 0, 10}, {0.6f, 0, 0.8f}, true, true)).aligned);
}

class DepositFinish : public ::testing::Test {
protected:
    DepositFinish() {
        runtime.SetActiveScene(runtime.CreateScene("Space"));
        deposit = runtime.CreateGameObject("Deposit")->AddComponent<TractorBeamDeposit>();
        crate = runtime.CreateGameObject("Crate")->AddComponent<TractorBeamGrabbableObject>();
        other = runtime.CreateGameObject("Other")->AddComponent<TractorBeamGrabbableObject>();
    }
    engine::Runtime runtime;
    TractorBeamDeposit* deposit = nullptr;
    TractorBeamGrabbableObject* crate = nullptr;
    TractorBeamGrabbableObject* other = nullptr;
};

TEST_F(DepositFinish, TheBeamsReportEndsItOnlyWhenTheDepositHoldsItsTargetOrHasNothingToTake) {
    // No beam in the test: the beam holds nothing.
    deposit->SetTargetGrabbable(crate);
    EXPECT_TRUE(Deposit::FinishesOnReport(*deposit, nullptr)) << "empty, and the beam holds nothing it takes";
    deposit->SetDepositedItem(other);
    EXPECT_FALSE(Deposit::FinishesOnReport(*deposit, nullptr)) << "full, but not with its target";
    EXPECT_TRUE(TractorBeamDepositTaggableItem::IsTaggableFor(*deposit, nullptr)) << "its occupant can be taken";
    deposit->SetExtractable(false);
    EXPECT_FALSE(TractorBeamDepositTaggableItem::IsTaggableFor(*deposit, nullptr));

    TractorBeamDeposit* target = runtime.CreateGameObject("Target")->AddComponent<TractorBeamDeposit>();
    target->SetTargetGrabbable(crate);
    EXPECT_FALSE(TractorBeamDepositTaggableItem::IsTaggableFor(*target, nullptr)) << "empty, the beam holds nothing";
    target->SetDepositedItem(crate);
    EXPECT_TRUE(Deposit::FinishesOnReport(*target, nullptr));

    // A deposit asking for nothing ends on any report once emptied (its occupant grabbed).
    TractorBeamDeposit* free = runtime.CreateGameObject("Free")->AddComponent<TractorBeamDeposit>();
    EXPECT_TRUE(Deposit::FinishesOnReport(*free, nullptr));
    free->SetDepositedItem(other);
    EXPECT_FALSE(Deposit::FinishesOnReport(*free, nullptr));
}

}  // namespace
