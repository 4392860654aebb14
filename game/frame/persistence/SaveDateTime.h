// The date and time a saved record carries: a local wall-clock time to 100 ns with its offset
// from UTC, written as ISO 8601 ("2024-03-05T14:07:09.1234567+01:00"; fraction digits without
// trailing zeros, no point when there are none). A time read from a file keeps the offset it was
// written with, so it is written back as it was read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class SaveDateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    SaveDateTime() = default;  // 0001-01-01T00:00:00+00:00
    // Local wall-clock ticks since 0001-01-01T00:00:00, and the offset of that local time from UTC.
    SaveDateTime(int64_t localTicks, int32_t offsetMinutes)
        : m_localTicks(localTicks), m_offsetMinutes(offsetMinutes) {}

    // The current local time.
    static SaveDateTime Now();
    static SaveDateTime FromUnixTicks(int64_t unixTicks, int32_t offsetMinutes);
    static SaveDateTime FromParts(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks,
                                  int32_t offsetMinutes);

    std::string ToIso8601() const;
    // Also takes "Z" and a time without offset (read as this machine's local time); nothing for
    // any other text.
    static std::optional<SaveDateTime> FromIso8601(std::string_view text);

    int64_t GetLocalTicks() const { return m_localTicks; }
    int32_t GetOffsetMinutes() const { return m_offsetMinutes; }
    // The same instant as 100 ns ticks since 1970-01-01T00:00:00Z.
    int64_t GetUnixTicks() const;

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int64_t GetFractionTicks() const { return m_localTicks % kTicksPerSecond; }

    bool operator==(const SaveDateTime& other) const = default;

private:
    int64_t m_localTicks = 0;
    int32_t m_offsetMinutes = 0;
};
