// The station alignments' switching rules: the tractor grab's two phases with their hysteresis,
// and when the scan alignment lets the comms station scan.
#include <gtest/gtest.h>

#include "game/flight/alignment/NavigationInstructionAlignForTractorBeam.h"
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

}  // namespace
