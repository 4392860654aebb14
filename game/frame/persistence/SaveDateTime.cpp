/*
 * Converts between ISO 8601 text, calendar parts, Unix ticks and one stored count of local 100 ns
 * ticks since 0001-01-01 paired with an offset in minutes. FromParts and FromUnixTicks both build
 * that pair, and the getters and ToIso8601 split it again with the day arithmetic of the helpers
 * at the top. FromIso8601 walks a single position through the text, checks every range, and only
 * then calls FromParts. Division and remainder truncate toward zero here, so the splitting relies
 * on local ticks not being negative.
 */
#include "game/frame/persistence/SaveDateTime.h"

#include <ctime>

namespace {

constexpr int64_t kTicksPerMinute = 60 * SaveDateTime::kTicksPerSecond;
constexpr int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;
constexpr int64_t kDaysTo1970 = 719162;  // 0001-01-01 to 1970-01-01
constexpr int64_t kUnixEpochTicks = kDaysTo1970 * kTicksPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years run from March here, so a leap day comes last: January and February count to the year
    // before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // From March on, each five months hold 153 days, which gives the days before the month.
    // 2024-03-05 has doy 4, doe 8770 and era 5, so the result is 19787.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era: doe 146096 gives 145999 / 365 = 399, where without it the year would come out as 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so it must already be known to be 1 to 12.
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The offset in force at `when`, not today's, so summer time follows the date asked about.
// tm_gmtoff is in seconds, positive east of UTC.
int32_t LocalOffsetMinutesAt(time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return static_cast<int32_t>(local.tm_gmtoff / 60);
}

// Fills from the right, so short values get leading zeros and digits beyond `width` are lost.
// Needs a value that is not negative and a width of at most 20.
void AppendDigits(std::string& out, int64_t value, int width) {
    char digits[20];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits, static_cast<size_t>(width));
}

// Reads exactly `width` decimal digits at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, int width, int& value) {
    if (pos + static_cast<size_t>(width) > text.size()) return false;
    value = 0;
    for (int i = 0; i < width; ++i) {
        char c = text[pos + static_cast<size_t>(i)];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += static_cast<size_t>(width);
    return true;
}

// Moves `pos` only on a match, so a failed call can also serve as a test for an optional
// character.
bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

SaveDateTime SaveDateTime::Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    int64_t unixTicks = static_cast<int64_t>(now.tv_sec) * kTicksPerSecond + now.tv_nsec / 100;
    // The offset is taken for the same second that was read, so both agree even around a clock
    // change.
    return FromUnixTicks(unixTicks, LocalOffsetMinutesAt(now.tv_sec));
}

SaveDateTime SaveDateTime::FromUnixTicks(int64_t unixTicks, int32_t offsetMinutes) {
    return SaveDateTime(unixTicks + kUnixEpochTicks + offsetMinutes * kTicksPerMinute, offsetMinutes);
}

SaveDateTime SaveDateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                     int64_t fractionTicks, int32_t offsetMinutes) {
    int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    int64_t ticks = days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond + fractionTicks;
    return SaveDateTime(ticks, offsetMinutes);
}

int64_t SaveDateTime::GetUnixTicks() const {
    // Undoes FromUnixTicks: 14:07:09 at offset 60 is 13:07:09 UTC.
    return m_localTicks - kUnixEpochTicks - m_offsetMinutes * kTicksPerMinute;
}

int SaveDateTime::GetYear() const {
    int y, m, d;
    CivilFromDays(m_localTicks / kTicksPerDay - kDaysTo1970, y, m, d);
    return y;
}

int SaveDateTime::GetMonth() const {
    int y, m, d;
    CivilFromDays(m_localTicks / kTicksPerDay - kDaysTo1970, y, m, d);
    return m;
}

int SaveDateTime::GetDay() const {
    int y, m, d;
    CivilFromDays(m_localTicks / kTicksPerDay - kDaysTo1970, y, m, d);
    return d;
}

int SaveDateTime::GetHour() const { return static_cast<int>(m_localTicks % kTicksPerDay / (60 * kTicksPerMinute)); }
int SaveDateTime::GetMinute() const {
    return static_cast<int>(m_localTicks % (60 * kTicksPerMinute) / kTicksPerMinute);
}
int SaveDateTime::GetSecond() const { return static_cast<int>(m_localTicks % kTicksPerMinute / kTicksPerSecond); }

std::string SaveDateTime::ToIso8601() const {
    std::string out;
    // The longest form with a four-digit year: 19 characters to the seconds, 8 for the fraction, 6
    // for the offset.
    out.reserve(33);
    int y, mo, d;
    CivilFromDays(m_localTicks / kTicksPerDay - kDaysTo1970, y, mo, d);
    AppendDigits(out, y, 4);
    out += '-';
    AppendDigits(out, mo, 2);
    out += '-';
    AppendDigits(out, d, 2);
    out += 'T';
    AppendDigits(out, GetHour(), 2);
    out += ':';
    AppendDigits(out, GetMinute(), 2);
    out += ':';
    AppendDigits(out, GetSecond(), 2);
    if (int64_t fraction = GetFractionTicks(); fraction != 0) {
        int digits = 7;
        // Ends only because the fraction is not zero. 1200 becomes 12 with 5 digits left, written
        // as "00012".
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        out += '.';
        AppendDigits(out, fraction, digits);
    }
    int32_t offset = m_offsetMinutes;
    out += offset < 0 ? '-' : '+';
    // The sign is already written; a negative value would give AppendDigits negative remainders.
    // -330 becomes 330, then "05:30".
    if (offset < 0) offset = -offset;
    AppendDigits(out, offset / 60, 2);
    out += ':';
    AppendDigits(out, offset % 60, 2);
    return out;
}

std::optional<SaveDateTime> SaveDateTime::FromIso8601(std::string_view text) {
    size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
        return std::nullopt;
    // The month is checked before DaysInMonth uses it as an index, and a year of at least 1 keeps
    // the ticks from going negative.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;

    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (digits < 7) fraction = fraction * 10 + (text[pos] - '0');  // finer digits are dropped
            ++digits;
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction to ticks: ".5" becomes 5000000.
        for (int i = digits; i < 7; ++i) fraction *= 10;
    }

    // Stays empty when the text names no offset, which is different from an offset of 0.
    std::optional<int32_t> offset;
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
        offset = 0;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        bool negative = text[pos++] == '-';
        int hours = 0, minutes = 0;
        if (!ReadDigits(text, pos, 2, hours)) return std::nullopt;
        if (pos < text.size()) {
            // The result is ignored because the colon is optional: "+01:30" and "+0130" both give
            // 90, and "+01" alone gives 60.
            Expect(text, pos, ':');
            if (!ReadDigits(text, pos, 2, minutes)) return std::nullopt;
        }
        if (hours > 14 || minutes > 59) return std::nullopt;
        offset = (negative ? -1 : 1) * (hours * 60 + minutes);
    }
    // Anything left over refuses the whole text.
    if (pos != text.size()) return std::nullopt;

    if (!offset) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        // -1 lets mktime work out whether summer time applies on that date.
        local.tm_isdst = -1;
        offset = LocalOffsetMinutesAt(std::mktime(&local));
    }
    // Uses the fields as read, not `local`, which mktime may have normalised, so the wall clock
    // stays as written.
    return FromParts(year, month, day, hour, minute, second, fraction, *offset);
}
