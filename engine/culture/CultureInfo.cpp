/*
 * Builds cultures from ICU locale data and writes dates with them. Get makes a culture on its
 * first request and keeps it in a map behind a mutex; the constructor copies ICU's symbols, group
 * sizes and date patterns into members that start with the invariant values, so whatever ICU
 * cannot supply keeps its default. FormatDate then picks one of the stored patterns, or takes the
 * caller's, and runs it through a fresh ICU formatter, so concurrent calls share no changing
 * state.
 */
#include "engine/culture/CultureInfo.h"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <map>
#include <mutex>

namespace engine {
namespace {

std::u16string ToU16(const icu::UnicodeString& s) {
    return std::u16string(reinterpret_cast<const char16_t*>(s.getBuffer()), static_cast<size_t>(s.length()));
}

icu::UnicodeString ToIcu(std::u16string_view s) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.data()), static_cast<int32_t>(s.size()));
}

// A name ICU cannot parse falls back to the root locale, so callers get a usable locale and no
// error.
icu::Locale LocaleFor(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    if (U_FAILURE(status) || locale.isBogus()) return icu::Locale::getRoot();
    return locale;
}

// Answers an empty string when the format is null or not a SimpleDateFormat, which the constructor
// takes as "keep the default". Each run of y becomes yyyy: "dd/MM/yy" turns into "dd/MM/yyyy".
std::u16string PatternOf(icu::DateFormat* format) {
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format);
    if (!simple) return {};
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    std::u16string out = ToU16(pattern);
    // Standard patterns show the full year, whatever the locale's short form says.
    std::u16string widened;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == u'\'') {  // quoted literal text is copied as it is
            size_t end = out.find(u'\'', i + 1);
            // An unclosed quote takes the rest of the pattern as literal text.
            if (end == std::u16string::npos) end = out.size() - 1;
            widened.append(out, i, end - i + 1);
            i = end;
            continue;
        }
        if (out[i] == u'y') {
            size_t run = 1;
            while (i + run < out.size() && out[i + run] == u'y') ++run;
            widened.append(u"yyyy");
            i += run - 1;
            continue;
        }
        widened.push_back(out[i]);
    }
    return widened;
}

}  // namespace

CultureInfo::CultureInfo(std::string name) : m_name(std::move(name)) {
    // The invariant culture keeps the member defaults from the header and reads nothing from ICU.
    if (m_name.empty()) return;
    icu::Locale locale = LocaleFor(m_name);
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_SUCCESS(status)) {
        m_decimalSeparator = ToU16(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        m_groupSeparator = ToU16(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
        m_negativeSign = ToU16(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
        m_percentSymbol = ToU16(symbols.getSymbol(icu::DecimalFormatSymbols::kPercentSymbol));
        m_nanSymbol = ToU16(symbols.getSymbol(icu::DecimalFormatSymbols::kNaNSymbol));
        m_infinitySymbol = ToU16(symbols.getSymbol(icu::DecimalFormatSymbols::kInfinitySymbol));
    }
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> number(icu::NumberFormat::createInstance(locale, status));
    if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(number.get()); U_SUCCESS(status) && decimal) {
        if (decimal->getGroupingSize() > 0) m_groupSize = decimal->getGroupingSize();
        // ICU reports 0 when a locale has no separate secondary size. Falling back to the primary
        // size keeps both above zero, which the grouping loop in NumberFormatter needs in order to
        // end.
        m_secondaryGroupSize =
            decimal->getSecondaryGroupingSize() > 0 ? decimal->getSecondaryGroupingSize() : m_groupSize;
    }
    // Takes ownership of the format, since ICU's create functions hand over an object the caller
    // must delete.
    auto pattern = [&](icu::DateFormat* format, std::u16string& into) {
        std::unique_ptr<icu::DateFormat> owned(format);
        std::u16string found = PatternOf(owned.get());
        if (!found.empty()) into = found;
    };
    pattern(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale), m_shortDate);
    pattern(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, locale), m_longDate);
    pattern(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale), m_shortTime);
    // The medium style has seconds but no time zone; ICU's long time style would add the zone
    // name.
    pattern(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale), m_longTime);
}

CultureInfo::~CultureInfo() = default;

const CultureInfo& CultureInfo::Get(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<CultureInfo>> cultures;
    // The lock is held while a culture is built, so the constructor must not call Get: the mutex
    // is not recursive and would deadlock. Entries are never removed, and the map owns them by
    // pointer, which keeps returned references valid as it grows.
    std::lock_guard lock(mutex);
    auto& slot = cultures[name];
    if (!slot) slot.reset(new CultureInfo(name));
    return *slot;
}

const CultureInfo& CultureInfo::Invariant() { return Get(""); }

std::u16string CultureInfo::DatePattern(char16_t standard) const {
    switch (standard) {
        case u'd':
            return m_shortDate;
        case u'D':
            return m_longDate;
        case u't':
            return m_shortTime;
        case u'T':
            return m_longTime;
        case u'f':
            return m_longDate + u" " + m_shortTime;
        case u'F':
            return m_longDate + u" " + m_longTime;
        case u'g':
            return m_shortDate + u" " + m_shortTime;
        case u'G':
            return m_shortDate + u" " + m_longTime;
        // An empty answer tells FormatDate that the letter is not a standard format.
        default:
            return {};
    }
}

std::u16string CultureInfo::FormatDate(std::chrono::system_clock::time_point when, std::u16string_view format) const {
    std::u16string pattern = format.empty() ? DatePattern(u'G') : std::u16string(format);
    // A single character is tried as a standard letter first, so "d" gives the short date and not
    // the day number. One that is not standard stays a pattern of its own.
    if (format.size() == 1) {
        std::u16string standard = DatePattern(format[0]);
        if (!standard.empty()) pattern = standard;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = IsInvariant() ? icu::Locale::getRoot() : LocaleFor(m_name);
    icu::SimpleDateFormat formatter(ToIcu(pattern), locale, status);
    // If no formatter can be made, the pattern itself is the answer, so the caller still gets
    // text.
    if (U_FAILURE(status)) return pattern;
    // UDate counts milliseconds since the Unix epoch. The formatter applies ICU's default time
    // zone, which makes the result local time.
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    icu::UnicodeString out;
    formatter.format(static_cast<UDate>(millis), out);
    return ToU16(out);
}

}  // namespace engine
