/*
 * Tests the date range at three levels: the pure functions with a table of moments, the component
 * in a live scene with a pinned clock, and the clock override itself. The table concentrates on
 * the edges, where a range begins, ends, crosses the year or meets 29 February. The scene tests
 * create their switch in a batch and read the outcome from the active state of two objects.
 */
#include "game/frame/activation/EnableHierarchyWithinDateRange.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/frame/testing/TestFields.h"

namespace {

using namespace std::chrono;
using Date = EnableHierarchyWithinDateRange::DateSimple;

// Builds a local time from its parts; the time of day defaults to midnight, the moment at which
// ranges begin and end.
LocalClock::TimePoint At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
}

struct RangeCase {
    // Becomes part of the generated test's name, so it must be unique in the table and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    Date start;
    Date end;
    LocalClock::TimePoint now;
    bool within;
};

class DateRangeCases : public ::testing::TestWithParam<RangeCase> {};

// Each case calls the static function with its own moment, so neither a scene nor a clock is
// needed.
TEST_P(DateRangeCases, HoldsOnlyFromTheStartDayToTheEndOfTheEndDay) {
    const RangeCase& c = GetParam();
    EXPECT_EQ(EnableHierarchyWithinDateRange::IsWithinRange(c.start, c.end, c.now), c.within);
}

INSTANTIATE_TEST_SUITE_P(
    EnableHierarchyWithinDateRange, DateRangeCases,
    ::testing::Values(RangeCase{"MarchOnTheFifteenth", {3, 1}, {3, 31}, At(2025, 3, 15, 12), true},
                      // Before the start month the range is last year's, long over.
                      RangeCase{"MarchInFebruary", {3, 1}, {3, 31}, At(2025, 2, 10), false},
                      RangeCase{"MarchFirstMidnight", {3, 1}, {3, 31}, At(2025, 3, 1), true},
                      RangeCase{"MarchLastSecond", {3, 1}, {3, 31}, At(2025, 3, 31, 23, 59, 59), true},
                      RangeCase{"AprilFirstMidnight", {3, 1}, {3, 31}, At(2025, 4, 1), false},
                      RangeCase{"YearEndOnJanuaryThird", {12, 20}, {1, 5}, At(2026, 1, 3, 18), true},
                      RangeCase{"YearEndOnJanuarySixth", {12, 20}, {1, 5}, At(2026, 1, 6), false},
                      RangeCase{"YearEndOnJanuaryFifthLate", {12, 20}, {1, 5}, At(2026, 1, 5, 23, 59, 59), true},
                      RangeCase{"YearEndOnDecemberTwentieth", {12, 20}, {1, 5}, At(2025, 12, 20), true},
                      RangeCase{"YearEndOnDecemberNineteenth", {12, 20}, {1, 5}, At(2025, 12, 19, 23, 59, 59), false},
                      RangeCase{"YearEndOnNewYearsEve", {12, 20}, {1, 5}, At(2025, 12, 31, 23), true},
                      RangeCase{"YearEndInJuly", {12, 20}, {1, 5}, At(2025, 7, 1), false},
                      // 29 February outside a leap year stands for 28 February.
                      RangeCase{"LeapStartInCommonYear", {2, 29}, {3, 2}, At(2025, 2, 28), true},
                      RangeCase{"LeapStartDayBefore", {2, 29}, {3, 2}, At(2025, 2, 27, 23), false},
                      RangeCase{"LeapEndInCommonYear", {2, 20}, {2, 29}, At(2025, 2, 28, 23), true},
                      RangeCase{"LeapEndMarchFirst", {2, 20}, {2, 29}, At(2025, 3, 1), false},
                      RangeCase{"LeapStartInLeapYear", {2, 29}, {3, 2}, At(2024, 2, 28, 23), false},
                      RangeCase{"LeapDayInLeapYear", {2, 29}, {3, 2}, At(2024, 2, 29), true}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(EnableHierarchyWithinDateRangeDates, DaysTheMonthLacksBecomeItsLastDay) {
    EXPECT_EQ(EnableHierarchyWithinDateRange::DateInYear(2025, {2, 29}), local_days{2025y / February / 28});
    EXPECT_EQ(EnableHierarchyWithinDateRange::DateInYear(2024, {2, 29}), local_days{2024y / February / 29});
    // 2100 divides by 100 but not by 400, so its February has 28 days.
    EXPECT_EQ(EnableHierarchyWithinDateRange::DateInYear(2100, {2, 29}), local_days{2100y / February / 28});
    EXPECT_EQ(EnableHierarchyWithinDateRange::DateInYear(2025, {4, 31}), local_days{2025y / April / 30});
    // Both parts are out of bounds: month 13 is held at 12 and day 0 at 1.
    EXPECT_EQ(EnableHierarchyWithinDateRange::DateInYear(2025, {13, 0}), local_days{2025y / December / 1});
}

class EnableHierarchyWithinDateRangeTest : public ::testing::Test {
protected:
    EnableHierarchyWithinDateRangeTest() {
        runtime.CreateScene("Base");
        decorations = runtime.CreateGameObject("Decorations");
        plain = runtime.CreateGameObject("Plain");
    }

    // Created the way a scene creates it: fields first, then it wakes and enables.
    EnableHierarchyWithinDateRange* MakeSwitch(bool withEnable = true, bool withDisable = true) {
        // Without the batch the component would wake on its default dates, with neither hierarchy
        // set, and Set would have nothing to switch.
        runtime.BeginCreationBatch();
        auto* component = runtime.CreateGameObject("Switch")->AddComponent<EnableHierarchyWithinDateRange>();
        // 20 December to 5 January, so the scene tests also pass through the choice of years.
        nlohmann::json fields = {{"m_startDateInclusive", {{"m_month", 12}, {"m_day", 20}}},
                                 {"m_endDateInclusive", {{"m_month", 1}, {"m_day", 5}}}};
        // A field left out keeps its handle empty, which is how the tests get a switch with only
        // one hierarchy.
        if (withEnable) fields["m_enableHierarchyWithinDates"] = "decorations";
        if (withDisable) fields["m_disableHierarchyWithinDates"] = "plain";
        EXPECT_EQ(TestFields().Name("decorations", decorations).Name("plain", plain).Apply(*component, fields), "");
        runtime.EndCreationBatch();
        return component;
    }

    engine::Runtime runtime;
    engine::GameObject* decorations = nullptr;
    engine::GameObject* plain = nullptr;
};

TEST_F(EnableHierarchyWithinDateRangeTest, WithinTheDatesSwapsTheHierarchiesAtCreation) {
    // January comes before the start month 12, so the range runs from 20 December 2025 up to 6
    // January 2026, 00:00, and holds this moment.
    LocalClock::ScopedSource clock([] { return At(2026, 1, 3, 10); });
    // New objects are active, so this one is turned off first to make the switching on visible.
    decorations->SetActive(false);
    MakeSwitch();
    EXPECT_TRUE(decorations->GetActiveSelf());
    EXPECT_FALSE(plain->GetActiveSelf());
}

TEST_F(EnableHierarchyWithinDateRangeTest, OutsideTheDatesOnlyTheDecorationsGoOff) {
    // Ten hours past the end of the range, which closed at midnight.
    LocalClock::ScopedSource clock([] { return At(2026, 1, 6, 10); });
    MakeSwitch();
    EXPECT_FALSE(decorations->GetActiveSelf());
    EXPECT_TRUE(plain->GetActiveSelf());

    // The second round starts from the opposite states. The first alone could not tell a plain
    // hierarchy left as it was from one switched on.
    plain->SetActive(false);
    decorations->SetActive(true);
    MakeSwitch();
    EXPECT_FALSE(decorations->GetActiveSelf());
    EXPECT_FALSE(plain->GetActiveSelf()) << "outside the dates the plain hierarchy is left as it is";
}

TEST_F(EnableHierarchyWithinDateRangeTest, EveryEnableLooksAtTheDateAgain) {
    LocalClock::TimePoint now = At(2025, 11, 30);
    // The lambda captures by reference, so assigning to now moves the clock while the source stays
    // in place. The variable is declared first and so outlives the source that reads it.
    LocalClock::ScopedSource clock([&now] { return now; });
    EnableHierarchyWithinDateRange* component = MakeSwitch();
    // In November the range considered is the one that began in December 2024, long over.
    EXPECT_FALSE(decorations->GetActiveSelf());

    now = At(2025, 12, 24);
    // Moving the clock switches nothing by itself; the component has to be enabled again for
    // OnEnable to call Set.
    component->SetEnabled(false);
    component->SetEnabled(true);
    EXPECT_TRUE(decorations->GetActiveSelf());
    EXPECT_FALSE(plain->GetActiveSelf());
}

TEST_F(EnableHierarchyWithinDateRangeTest, HierarchiesNotSetAreSkipped) {
    LocalClock::ScopedSource clock([] { return At(2025, 12, 24); });
    // The empty handle is passed on as null and skipped, while the other hierarchy is still
    // switched off.
    MakeSwitch(false, true);
    EXPECT_FALSE(plain->GetActiveSelf());
    // Turned back on because the first switch put it off; the second has no handle to it and must
    // leave it on.
    plain->SetActive(true);
    MakeSwitch(true, false);
    EXPECT_TRUE(decorations->GetActiveSelf());
    EXPECT_TRUE(plain->GetActiveSelf());
}

TEST(LocalClockTest, ScopedSourcesNestAndTheMachineClockReturns) {
    {
        // Each source lasts for its own scope: leaving the inner block brings back the outer one,
        // and leaving the outer block brings back the machine's clock.
        LocalClock::ScopedSource outer([] { return At(2024, 2, 29); });
        {
            LocalClock::ScopedSource inner([] { return At(2030, 6, 1); });
            EXPECT_EQ(LocalClock::Now(), At(2030, 6, 1));
        }
        EXPECT_EQ(LocalClock::Now(), At(2024, 2, 29));
    }
    // Back on the machine's clock: local time now, within a little of what the C library says.
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The C library counts years from 1900 and months from 0, hence the two additions.
    const LocalClock::TimePoint expected =
        At(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday),
           local.tm_hour, local.tm_min, local.tm_sec);
    // The two clocks are read one after the other and std::time drops fractions of a second, so a
    // few seconds' difference is allowed.
    EXPECT_LE(std::chrono::abs(LocalClock::Now() - expected), seconds{5});
}

}  // namespace
