/*
 * Checks the Easter computation against known dates, then the window around it, both directly and
 * through a live component. The fixture pins LocalClock to a chosen moment, creates a switch in a
 * scene and reads the result from the objects' active state.
 */
#include "game/frame/activation/EnableHierarchyWithinDateRangeOfEaster.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/frame/testing/TestFields.h"

namespace {

using namespace std::chrono;

// A local time with no time zone attached, midnight unless a time of day is given.
LocalClock::TimePoint At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
}

TEST(EnableHierarchyWithinDateRangeOfEasterTest, EasterSundayOfKnownYears) {
    // Includes both limits of the Gregorian Easter, 22 March (1818, 2285) and 25 April (1943,
    // 2038), and the century years 1900, 2000 and 2100, of which only 2000 is a leap year.
    const year_month_day known[] = {
        2024y / March / 31, 2025y / April / 20, 2038y / April / 25, 2000y / April / 23, 2008y / March / 23,
        2011y / April / 24, 2019y / April / 21, 2026y / April / 5,  1943y / April / 25, 1900y / April / 15,
        2100y / March / 28, 1818y / March / 22, 2285y / March / 22,
    };
    for (const year_month_day& date : known) {
        const local_days easter = EnableHierarchyWithinDateRangeOfEaster::Easter(static_cast<int>(date.year()));
        EXPECT_EQ(year_month_day{easter}, date) << static_cast<int>(date.year());
        EXPECT_EQ(weekday{easter}, Sunday) << static_cast<int>(date.year());
    }
}

class EasterSwitchTest : public ::testing::Test {
protected:
    EasterSwitchTest() {
        runtime.CreateScene("Base");
        eggs = runtime.CreateGameObject("Eggs");
        plain = runtime.CreateGameObject("Plain");
    }

    // The window as the scene's switch sees it, with the component's own default width.
    bool SwitchedOnAt(LocalClock::TimePoint now) {
        // The source is in force until this method returns, so the Set that runs on waking sees
        // the chosen moment.
        LocalClock::ScopedSource clock([now] { return now; });
        // Both objects go back to the state for outside the window, because earlier calls in the
        // same test have switched them.
        eggs->SetActive(false);
        plain->SetActive(true);
        // The batch holds back waking until the fields are in; otherwise Set would run with no
        // hierarchies to switch.
        runtime.BeginCreationBatch();
        auto* component = runtime.CreateGameObject("Switch")->AddComponent<EnableHierarchyWithinDateRangeOfEaster>();
        EXPECT_EQ(TestFields()
                      .Name("eggs", eggs)
                      .Name("plain", plain)
                      .Apply(*component,
                             {{"m_enableHierarchyWithinDates", "eggs"}, {"m_disableHierarchyWithinDates", "plain"}}),
                  "");
        runtime.EndCreationBatch();
        // Exactly one of the two is on: inside the window both flip, outside it the plain one
        // keeps the state set above.
        EXPECT_NE(eggs->GetActiveSelf(), plain->GetActiveSelf());
        return eggs->GetActiveSelf();
    }

    engine::Runtime runtime;
    engine::GameObject* eggs = nullptr;
    engine::GameObject* plain = nullptr;
};

TEST_F(EasterSwitchTest, DefaultWindowRunsFromTuesdayBeforeToFridayAfter) {
    // Easter 2024 is 31 March: Tuesday 26 March 00:00 up to Friday 5 April 00:00.
    EXPECT_FALSE(SwitchedOnAt(At(2024, 3, 25, 23, 59, 59)));
    // The first moment of the window, one second after the case before it.
    EXPECT_TRUE(SwitchedOnAt(At(2024, 3, 26)));
    EXPECT_TRUE(SwitchedOnAt(At(2024, 3, 31, 12)));
    // The last second inside; the next case, a second later, is already out.
    EXPECT_TRUE(SwitchedOnAt(At(2024, 4, 4, 23, 59, 59)));
    EXPECT_FALSE(SwitchedOnAt(At(2024, 4, 5)));
    EXPECT_FALSE(SwitchedOnAt(At(2024, 12, 25)));
}

TEST(EnableHierarchyWithinDateRangeOfEasterWindow, WidthComesFromTheDaysEitherSide) {
    // Easter 2025 is 20 April.
    EXPECT_TRUE(EnableHierarchyWithinDateRangeOfEaster::IsWithinEasterWindow(1, At(2025, 4, 19)));
    // One hour before the window opens on 19 April, 00:00.
    EXPECT_FALSE(EnableHierarchyWithinDateRangeOfEaster::IsWithinEasterWindow(1, At(2025, 4, 18, 23)));
    EXPECT_FALSE(EnableHierarchyWithinDateRangeOfEaster::IsWithinEasterWindow(1, At(2025, 4, 21)));
    // Even noon on Easter Sunday is outside when the width is 0.
    EXPECT_FALSE(EnableHierarchyWithinDateRangeOfEaster::IsWithinEasterWindow(0, At(2025, 4, 20, 12)));
}

}  // namespace
