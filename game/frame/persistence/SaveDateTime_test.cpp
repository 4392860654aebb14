/*
 * Checks the ISO 8601 text of SaveDateTime in both directions, the texts it must refuse, and its
 * agreement with the system clock and time zone. Expected local values come from the C library at
 * run time, so the tests do not depend on the zone of the machine.
 */
#include "game/frame/persistence/SaveDateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace {

TEST(SaveDateTime, WritesLocalTimeWithUpToSevenFractionDigitsAndTheOffset) {
    const std::pair<SaveDateTime, const char*> cases[] = {
        {SaveDateTime::FromParts(2024, 3, 5, 14, 7, 9, 1234567, 60), "2024-03-05T14:07:09.1234567+01:00"},
        {SaveDateTime::FromParts(2024, 3, 5, 14, 7, 9, 5000000, 0), "2024-03-05T14:07:09.5+00:00"},
        {SaveDateTime::FromParts(2024, 3, 5, 14, 7, 9, 1200, -330), "2024-03-05T14:07:09.00012-05:30"},
        {SaveDateTime::FromParts(1999, 12, 31, 23, 59, 59, 0, 840), "1999-12-31T23:59:59+14:00"},
        {SaveDateTime::FromParts(2024, 2, 29, 0, 0, 0, 1, -720), "2024-02-29T00:00:00.0000001-12:00"},
        {SaveDateTime(), "0001-01-01T00:00:00+00:00"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(time.ToIso8601(), text);
        // Equality compares ticks and offset, so reading back must restore the offset too, not
        // just the same instant.
        EXPECT_EQ(SaveDateTime::FromIso8601(text), time) << text;
    }
}

TEST(SaveDateTime, ReadsOtherOffsetFormsAndRefusesWhatIsNoDate) {
    EXPECT_EQ(SaveDateTime::FromIso8601("2024-03-05T14:07:09Z"), SaveDateTime::FromParts(2024, 3, 5, 14, 7, 9, 0, 0));
    // Nine fraction digits are cut to seven, not rounded, and the offset has no colon.
    EXPECT_EQ(SaveDateTime::FromIso8601("2024-03-05T14:07:09.123456789+0130"),
              SaveDateTime::FromParts(2024, 3, 5, 14, 7, 9, 1234567, 90));
    // Each text breaks one rule, among them month 13, 29 February in a common year, hour 24, a
    // point without digits, an offset above 14 hours and trailing text.
    for (const char* text : {"", "2024-03-05", "2024-13-05T14:07:09+00:00", "2023-02-29T00:00:00Z",
                             "2024-03-05T24:00:00Z", "2024-03-05T14:07:09.Z", "2024-03-05T14:07:09+15:00",
                             "2024-03-05 14:07:09Z", "2024-03-05T14:07:09Zjunk", "x024-03-05T14:07:09Z"})
        EXPECT_EQ(SaveDateTime::FromIso8601(text), std::nullopt) << text;
}

TEST(SaveDateTime, NowIsTheLocalTimeOfThisMoment) {
    // The system clock, as Now() reads it: time() may lag it by a tick, straddling a second.
    std::time_t before = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    SaveDateTime now = SaveDateTime::Now();
    std::time_t after = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // Whole seconds, to compare with the time_t values taken just before and after.
    int64_t seconds = now.GetUnixTicks() / SaveDateTime::kTicksPerSecond;
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
    std::tm local{};
    localtime_r(&before, &local);
    EXPECT_EQ(now.GetOffsetMinutes(), local.tm_gmtoff / 60);
    EXPECT_EQ(SaveDateTime::FromIso8601(now.ToIso8601()), now);
}

TEST(SaveDateTime, ATimeWithoutOffsetIsThisMachinesLocalTime) {
    std::optional<SaveDateTime> time = SaveDateTime::FromIso8601("2024-07-01T12:00:00");
    ASSERT_TRUE(time);
    std::tm parts{};
    // tm_year counts from 1900 and tm_mon from 0, so this is July 2024.
    parts.tm_year = 124;
    parts.tm_mon = 6;
    parts.tm_mday = 1;
    parts.tm_hour = 12;
    parts.tm_isdst = -1;
    std::time_t when = std::mktime(&parts);
    EXPECT_EQ(time->GetUnixTicks() / SaveDateTime::kTicksPerSecond, when);
    // The hour stays as written whatever offset was found.
    EXPECT_EQ(time->GetHour(), 12);
}

}  // namespace
