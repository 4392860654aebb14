// The small station panels' rules: the escape pod's recovery chance and countdown, and the
// tractor beam panel's buttons and reasons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/control/panels/stations/EscapePodStationPanel.h"
#include "game/control/panels/stations/TractorBeamStationPanel.h"

namespace {

TEST(EscapePodRecovery, IsCertainAtTheStartAndOnExcursionsAndNilWhereCallInsAreBlocked) {
    const auto chance = [](bool away, bool blocks, int jumps) {
        // The start chance and factor match the panel's defaults but are passed explicitly, so
        // tuning those defaults does not disturb this test.
        return EscapePodStationPanel::RecoveryChance(away, blocks, jumps, 0.8f, 0.75f);
    };
    EXPECT_FLOAT_EQ(chance(false, false, 0), 1.0f);
    EXPECT_FLOAT_EQ(chance(false, false, 1), 0.8f);
    // Only the two jumps after the first are multiplied in: 0.8 * 0.75 * 0.75 = 0.45.
    EXPECT_FLOAT_EQ(chance(false, false, 3), 0.8f * 0.75f * 0.75f);
    EXPECT_FLOAT_EQ(chance(false, true, 0), 0.0f);
    // Both a blocking area and a distance of four jumps are set, to show that the excursion
    // outranks them.
    EXPECT_FLOAT_EQ(chance(true, true, 4), 1.0f);
    // No recorded route back: out of reach rather than a negative jump count.
    EXPECT_FLOAT_EQ(chance(false, false, -1), 0.0f);
}

TEST(EscapePodCountdown, ReadsWholeSecondsAndHundredths) {
    const struct {
        float seconds;
        // 4.5 and 2.25 are exact in binary, so their hundredths come out without rounding error.
        // The -1 row checks the clamp to zero, and 0.999 checks that the fraction is cut off
        // rather than rounded up to 100.
        int whole, hundredths;
    } rows[] = {{4.5f, 4, 50}, {2.25f, 2, 25}, {0.0f, 0, 0}, {-1.0f, 0, 0}, {5.0f, 5, 0}, {0.999f, 0, 99}};
    for (const auto& row : rows) {
        // Starting at -1, a value no row expects, makes an output that was never written fail even
        // in the rows that expect zero.
        int whole = -1;
        int hundredths = -1;
        EscapePodStationPanel::CountdownParts(row.seconds, whole, hundredths);
        EXPECT_EQ(whole, row.whole) << row.seconds;
        EXPECT_EQ(hundredths, row.hundredths) << row.seconds;
    }
}

using Facts = TractorBeamStationPanel::BeamFacts;

// The rows below fill this by position: name, facts, the grab button's three results, the eject
// button's three, then the label. Changing the member order means changing each row.
struct TractorRow {
    const char* name;
    Facts facts;
    bool grabEnabled, grabReasonShown;
    std::string grabReason;
    bool ejectEnabled, ejectReasonShown;
    std::string ejectReason, ejectLabel;
};

class TractorBeamReasons : public ::testing::TestWithParam<TractorRow> {};

TEST_P(TractorBeamReasons, FollowTheBeamAndTheSlot) {
    // A default-constructed panel is enough, because Decide reads only the facts and the panel's
    // reason keys. The expected keys are therefore checked against the panel's default key
    // strings.
    TractorBeamStationPanel panel;
    const TractorRow& row = GetParam();
    const TractorBeamStationPanel::View v = panel.Decide(row.facts);
    EXPECT_EQ(v.grabEnabled, row.grabEnabled);
    EXPECT_EQ(v.grabReasonShown, row.grabReasonShown);
    EXPECT_EQ(v.grabReason, row.grabReason);
    EXPECT_EQ(v.ejectEnabled, row.ejectEnabled);
    EXPECT_EQ(v.ejectReasonShown, row.ejectReasonShown);
    EXPECT_EQ(v.ejectReason, row.ejectReason);
    EXPECT_EQ(v.ejectLabel, row.ejectLabel);
}

// Starts from a manned station so that each row states only what matters to it. The plain function
// pointer accepts the rows' lambdas only while they capture nothing.
Facts With(void (*set)(Facts&)) {
    Facts f;
    f.manned = true;
    set(f);
    return f;
}

const std::string kNoItem = "tractorbeam_reason_no_item", kNoSpace = "tractorbeam_reason_no_space",
                  kBlocked = "tractorbeam_reason_cargo_bay_blocked", kNoCargo = "tractorbeam_reason_no_cargo",
                  kUnejectable = "tractorbeam_reason_unejectable", kNotAligned = "tractorbeam_reason_not_aligned",
                  kEject = "tractorbeam_panel_eject", kDeposit = "tractorbeam_panel_deposit";

// Each row's name becomes part of its test's name, so names must be unique and keep to letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Table, TractorBeamReasons,
    ::testing::Values(
        TractorRow{"NothingInRange", With([](Facts&) {}), false, true, kNoItem, false, true, kNoCargo, kEject},
        TractorRow{"ReadyToGrab", With([](Facts& f) { f.canGrab = f.hasGrabTarget = true; }), true, false, "", false,
                   true, kNoCargo, kEject},
        TractorRow{"UnmannedNeverEnables", With([](Facts& f) {
                       // A grab is possible, so no reason is chosen, yet the button stays
                       // disabled: an unmanned station gets no explanation on the grab side.
                       f.manned = false;
                       f.canGrab = f.hasGrabTarget = true;
                   }),
                   false, false, "", false, true, kNoCargo, kEject},
        TractorRow{"BayFullOfEjectable", With([](Facts& f) {
                       // The held item gives the no-space reason because a target is present. The
                       // same item can be ejected, so the other button is enabled.
                       f.hasGrabTarget = f.hasBlockingItem = f.canEjectOrDeposit = f.canEject = true;
                   }),
                   false, true, kNoSpace, true, false, "", kEject},
        TractorRow{"SlotTakenWhileHolding", With([](Facts& f) {
                       // With no target, the missing item is reported before the taken slot. The
                       // slot shows up on the eject side instead, because something is held.
                       f.hasBlockingItem = true;
                       f.cargoBaySlotFree = false;
                   }),
                   false, true, kNoItem, false, true, kBlocked, kEject},
        TractorRow{"SlotTakenBlocksAGrab", With([](Facts& f) {
                       // The mirror of the row above: a target but nothing held, so the taken slot
                       // explains the grab side and the eject side reports no cargo.
                       f.hasGrabTarget = true;
                       f.cargoBaySlotFree = false;
                   }),
                   false, true, kBlocked, false, true, kNoCargo, kEject},
        TractorRow{"UnejectableHeldWhileLanded", With([](Facts& f) { f.hasBlockingItem = f.unejectable = true; }),
                   false, true, kNoItem, false, true, kUnejectable, kDeposit},
        TractorRow{"DepositReady", With([](Facts& f) {
                       // canEject stays unset here, which shows that a deposit does not depend on
                       // it.
                       f.hasBlockingItem = f.unejectable = f.canEjectOrDeposit = f.willDeposit = true;
                   }),
                   false, true, kNoItem, true, false, "", kDeposit},
        TractorRow{"UnejectableNotAligned",
                   With([](Facts& f) { f.hasBlockingItem = f.unejectable = f.canEjectOrDeposit = true; }), false, true,
                   kBlocked, false, true, kNotAligned, kDeposit},
        TractorRow{"EjectableButCannotEject", With([](Facts& f) { f.hasBlockingItem = f.canEjectOrDeposit = true; }),
                   false, true, kNoItem, false, true, kUnejectable, kEject},
        TractorRow{"ChargedHyperdriveLocksBoth", With([](Facts& f) {
                       // Everything is ready on both sides, so neither side has a reason to show.
                       // The charged drive then clears both buttons and adds no reason of its own.
                       f.canGrab = f.hasGrabTarget = true;
                       f.hasBlockingItem = f.canEjectOrDeposit = f.canEject = true;
                       f.hyperdriveCharged = true;
                   }),
                   false, false, "", false, false, "", kEject}),
    [](const ::testing::TestParamInfo<TractorRow>& info) { return std::string(info.param.name); });

}  // namespace
