/*
 * Formats a moment as UTC text to the second, taken from the override clock if one is set and from
 * the system clock otherwise.
 */
#include "game/frame/analytics/AnalyticsTime.h"

#include <cstdio>
#include <ctime>

namespace {

AnalyticsTime::Clock& Override() {
    static AnalyticsTime::Clock clock;
    return clock;
}

}  // namespace

std::string AnalyticsTime::Now() { return Format(Override() ? Override()() : std::chrono::system_clock::now()); }

std::string AnalyticsTime::Format(std::chrono::system_clock::time_point when) {
    // Rounds down explicitly, since to_time_t may round or truncate: 17:04:09.9 stays 17:04:09.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(when));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];  // room for any year an int holds
    // std::tm counts years from 1900 and months from 0, so 124 and 2 give 2024-03.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

void AnalyticsTime::SetClockOverride(Clock clock) { Override() = std::move(clock); }
