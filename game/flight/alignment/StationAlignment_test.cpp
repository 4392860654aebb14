// The station alignments' switching rules: the tractor grab's two phases with their hysteresis,
// and when the scan alignment lets the comms station scan.
#include <gtest/gtest.h>

#include "game/flight/alignment/NavigationInstructionAlignForTractorBeam.h"
#include "game/flight/alignment/NavigationInstructionAlignToHackableObject.h"
#include "game/flight/alignment/NavigationInstructionAlignToScannableObject.h"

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

}  // namespace
