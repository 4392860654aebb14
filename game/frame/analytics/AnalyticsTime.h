// The times usage events carry: UTC as "yyyy-MM-ddTHH:mm:ssZ" (2024-03-05T17:04:09Z). Tests may
// put a clock of their own in place of the system's.
#pragma once

#include <chrono>
#include <functional>
#include <string>

class AnalyticsTime {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static std::string Now();
    static std::string Format(std::chrono::system_clock::time_point when);

    // Nothing: the system clock again.
    static void SetClockOverride(Clock clock);
};
