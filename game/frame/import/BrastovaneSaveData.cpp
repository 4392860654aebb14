/*
 * Visits the fields of a slot record and converts the time played between its text form and a
 * count of 100 ns ticks. One visiting function serves both directions: the crew lists go through
 * the general field helper, while the duration is parsed on reading and formatted on writing. The
 * parser moves a single position through the text with two small helpers and gives nothing for
 * text it cannot accept, which the record read turns into a SaveFormatError.
 */
#include "game/frame/import/BrastovaneSaveData.h"

#include <cstdio>
#include <limits>

namespace {

constexpr const char* c_timeSpanKey = "m_saveTimeSpan";
constexpr int64_t c_ticksPerSecond = 10'000'000;
constexpr int64_t c_maxDays = 10'675'198;  // the most that fits 64-bit ticks

// Reads 1 to `maxDigits` digits at `pos`; nothing when there are none.
std::optional<int64_t> Digits(std::string_view text, size_t& pos, size_t maxDigits) {
    // The digit cap also rules out overflow, as no caller asks for more than eight. Digits beyond
    // the cap stay unread, so the separator or end check that follows refuses them.
    size_t start = pos;
    int64_t value = 0;
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9')
        value = value * 10 + (text[pos++] - '0');
    if (pos == start) return std::nullopt;
    return value;
}

// On a mismatch the position stays where it was, so a caller can probe for an optional part and
// carry on.
bool Take(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

void BrastovaneSaveData::CompletedMission::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_missionReference", m_missionReference);
    SaveField(v, "m_crewCompletedWith", m_crewCompletedWith);
}

std::optional<BrastovaneSaveData::TimePlayed> BrastovaneSaveData::ParseTimeSpan(std::string_view text) {
    size_t pos = 0;
    const bool negative = Take(text, pos, '-');
    // Whether this number is days or hours is known only from the character after it: a dot makes
    // it days, so "2.03:04:05" has 2 days and 3 hours, while in "05:00:00" it is the hours. Eight
    // digits are allowed because c_maxDays has eight.
    std::optional<int64_t> first = Digits(text, pos, 8);
    if (!first) return std::nullopt;
    int64_t days = 0;
    std::optional<int64_t> hours = first;
    if (Take(text, pos, '.')) {
        days = *first;
        hours = Digits(text, pos, 2);
    } else if (*first > 99) {
        return std::nullopt;
    }
    if (!hours || !Take(text, pos, ':')) return std::nullopt;
    std::optional<int64_t> minutes = Digits(text, pos, 2);
    if (!minutes || !Take(text, pos, ':')) return std::nullopt;
    std::optional<int64_t> seconds = Digits(text, pos, 2);
    if (!seconds) return std::nullopt;
    int64_t fraction = 0;
    if (Take(text, pos, '.')) {
        size_t start = pos;
        std::optional<int64_t> digits = Digits(text, pos, 7);
        if (!digits) return std::nullopt;
        fraction = *digits;
        // Scales a short fraction to ticks: ".25" reads as 25 from two digits, and five more
        // factors of ten make it 2500000, a quarter of a second.
        for (size_t n = pos - start; n < 7; ++n) fraction *= 10;
    }
    // The day limit keeps the sums below within 64 bits even with 23:59:59.9999999 added. The
    // position check refuses anything left over, such as a trailing blank or an eighth fraction
    // digit.
    if (pos != text.size() || days > c_maxDays || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
    int64_t ticks = ((days * 24 + *hours) * 60 + *minutes) * 60 + *seconds;
    ticks = ticks * c_ticksPerSecond + fraction;
    return TimePlayed(negative ? -ticks : ticks);
}

std::string BrastovaneSaveData::FormatTimeSpan(TimePlayed time) {
    int64_t ticks = time.count();
    std::string text = ticks < 0 ? "-" : "";
    // The most negative count has no positive twin; it is far outside any time played.
    if (ticks < 0) ticks = ticks == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -ticks;
    const int64_t fraction = ticks % c_ticksPerSecond;
    int64_t seconds = ticks / c_ticksPerSecond;
    // For 2.03:04:05 the total is 183845 seconds: 2 days, and a remainder of 11045 that splits
    // into 3 hours, 4 minutes and 5 seconds.
    const int64_t days = seconds / 86400;
    seconds %= 86400;
    char buffer[64];
    if (days) text += std::to_string(days) + ".";
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    text += buffer;
    // Padded to seven digits because the places carry the value: a single tick is ".0000001".
    // Whole seconds get no fraction at all.
    if (fraction) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        text += buffer;
    }
    return text;
}

void BrastovaneSaveData::VisitRecordFields(SaveFieldVisitor& v) {
    SaveField(v, "m_crewCompletedMissions", m_crewCompletedMissions);
    SaveField(v, "m_activeCrewmen", m_activeCrewmen);
    SaveField(v, "m_pastCrewmen", m_pastCrewmen);
    if (!v.IsReading()) {
        std::string text = FormatTimeSpan(m_saveTimeSpan);
        v.Value(c_timeSpanKey, text);
        return;
    }
    // A missing key leaves the current value alone, whereas null sets it to zero.
    switch (v.Peek(c_timeSpanKey)) {
        case SaveFieldVisitor::Presence::Missing:
            return;
        case SaveFieldVisitor::Presence::Null:
            v.Null(c_timeSpanKey);
            m_saveTimeSpan = TimePlayed(0);
            return;
        case SaveFieldVisitor::Presence::Present:
            break;
    }
    std::string text;
    v.Value(c_timeSpanKey, text);
    // The member is assigned only after the text has parsed, so a bad duration leaves the old time
    // in place, though the crew lists have been read by then.
    std::optional<TimePlayed> time = ParseTimeSpan(text);
    if (!time) throw SaveFormatError(std::string(c_timeSpanKey) + " is not a duration");
    m_saveTimeSpan = *time;
}
