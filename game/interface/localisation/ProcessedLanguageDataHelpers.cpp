/*
 * Turns times, integers, floats and Roman numerals into display texts, doing the work again only
 * when a setter sees a change. A setter compares with the remembered value, formats through Apply
 * or a direct conversion, then either edits its text in place or replaces the object. The two
 * outer-text formatters first write the number into an internal text and then have the outer text
 * processed with it. Most formatting uses the invariant culture; the integer formatter can ask for
 * the catalogue's current one.
 */
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <string_view>

#include "engine/core/TypeRegistry.h"
#include "engine/culture/CompositeFormatter.h"
#include "engine/culture/CultureInfo.h"
#include "engine/text/Utf16.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/util/Roman.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(ProcessedLanguageDataHelpers);

namespace {

// Must stay equal to the default of m_format for default integers to take the direct path in
// Formatted.
constexpr std::string_view c_plainFormat = "{0}";

// The process default formatting is the invariant culture, so untagged numbers read the same on
// every machine.
std::u16string Apply(const engine::CultureInfo& culture, const std::string& format,
                     std::initializer_list<engine::FormatArg> args) {
    engine::CompositeFormatter::Result result =
        engine::CompositeFormatter::Format(culture, engine::Utf16::FromUtf8(format), args);
    // A failed format is logged but does not stop the caller, which goes on with the text the
    // result holds.
    if (!result.ok) DebugLogWrapper::LogError("[LANGUAGE] Cannot format with \"" + format + "\": " + result.error);
    return result.text;
}

std::u16string Roman16(int val) {
    // Widening char by char gives correct UTF-16 for ASCII letters, which is what numerals such as
    // "IV" consist of.
    std::string roman = Roman::To(val);
    return std::u16string(roman.begin(), roman.end());
}

}  // namespace

// --- Time --------------------------------------------------------------------------------------------

ProcessedLanguageDataHelpers::ProcessedLanguageTime::ProcessedLanguageTime(bool singleDigit)
    : m_finalString(ProcessedString::Make(singleDigit ? u"0:00" : u"00:00", 0)), m_singleDigit(singleDigit) {}

void ProcessedLanguageDataHelpers::ProcessedLanguageTime::SetTimeValues(int min, int sec) {
    // The remembered values start at 0 and 0, matching the constructor's text, so a first call
    // with zeros edits nothing. The unknown flag must be part of the test: after 1:02 and then
    // dashes, setting 1:02 again has equal values but still has to rewrite the text.
    if (min == m_minPrev && sec == m_secPrev && !m_isUnknown) return;
    // The two-digit pattern pads but does not cut, so 100 minutes read "100:00". Seconds are not
    // carried into minutes here; the overload that takes a total does that split.
    m_finalString->ReplaceTextSimpleOnly(
        Apply(engine::CultureInfo::Invariant(), m_singleDigit ? "{0:0}:{1:00}" : "{0:00}:{1:00}", {min, sec}));
    m_isUnknown = false;
    m_minPrev = min;
    m_secPrev = sec;
}

void ProcessedLanguageDataHelpers::ProcessedLanguageTime::SetTimeValues(int secondsTotal) {
    // Division truncates toward zero, so without this branch -3 would give 0 minutes and -3
    // seconds. For a positive total such as 125 the split is 2 and 5.
    if (secondsTotal <= 0)
        SetTimeValues(0, 0);
    else
        SetTimeValues(secondsTotal / 60, secondsTotal % 60);
}

void ProcessedLanguageDataHelpers::ProcessedLanguageTime::SetUnknownTime() {
    // Repeated calls leave the version alone, so a mesh showing the dashes has nothing to rebuild.
    // The remembered minutes and seconds are kept as they were.
    if (m_isUnknown) return;
    m_finalString->ReplaceTextSimpleOnly(m_singleDigit ? u"-:--" : u"--:--");
    m_isUnknown = true;
}

// --- Integer -----------------------------------------------------------------------------------------

ProcessedLanguageDataHelpers::ProcessedLanguageInt::ProcessedLanguageInt()
    : m_finalString(ProcessedString::Make(u"0", 0)) {}

ProcessedLanguageDataHelpers::ProcessedLanguageInt::ProcessedLanguageInt(std::string format, bool useCulture)
    : m_format(std::move(format)), m_useCulture(useCulture) {
    // Set in the body because m_finalString is declared before m_format and m_useCulture: in the
    // initialiser list, Formatted would read members that are not yet constructed. The other
    // constructors that call Formatted follow the same rule.
    m_finalString = ProcessedString::Make(Formatted(0), 0);
}

ProcessedLanguageDataHelpers::ProcessedLanguageInt::ProcessedLanguageInt(int val) : m_prevVal(val) {
    m_finalString = ProcessedString::Make(Formatted(val), 0);
}

ProcessedLanguageDataHelpers::ProcessedLanguageInt::ProcessedLanguageInt(int val, std::string format, bool useCulture)
    : m_prevVal(val), m_format(std::move(format)), m_useCulture(useCulture) {
    m_finalString = ProcessedString::Make(Formatted(val), 0);
}

std::u16string ProcessedLanguageDataHelpers::ProcessedLanguageInt::Formatted(int val) const {
    // The plain form in the invariant culture is the bare decimal digits: written directly it
    // needs no formatter, and a counter's few digits need no heap (a count-down changes each second).
    if (!m_useCulture && m_format == c_plainFormat) {
        char digits[16];  // an int has at most 11 characters
        // to_chars writes no terminator, so the returned end pointer is what bounds the string.
        char* end = std::to_chars(digits, digits + sizeof digits, val).ptr;
        return std::u16string(digits, end);
    }
    // The culture is looked up at each formatting, so a changed language takes effect with the
    // next value that differs.
    return Apply(m_useCulture ? LanguageCatalogue::GetCurrentCultureInfo() : engine::CultureInfo::Invariant(), m_format,
                 {val});
}

void ProcessedLanguageDataHelpers::ProcessedLanguageInt::SetValue(int val) {
    if (val == m_prevVal) return;
    m_finalString->ReplaceTextSimpleOnly(Formatted(val));
    m_prevVal = val;
}

// --- Roman numerals -----------------------------------------------------------------------------------

ProcessedLanguageDataHelpers::ProcessedLanguageRomanInt::ProcessedLanguageRomanInt()
    : m_finalString(ProcessedString::Empty()) {}

// Zero has no Roman numeral and is shown as the shared empty text.
ProcessedLanguageDataHelpers::ProcessedLanguageRomanInt::ProcessedLanguageRomanInt(int val)
    : m_finalString(val == 0 ? ProcessedString::Empty() : ProcessedString::Make(Roman16(val), 0)), m_prevVal(val) {}

void ProcessedLanguageDataHelpers::ProcessedLanguageRomanInt::SetValue(int val) {
    if (val == m_prevVal) return;
    // The object must be replaced, not edited: after a zero start m_finalString is the shared
    // empty text, and an in-place edit would change it for everyone who holds it.
    m_finalString = ProcessedString::Make(val == 0 ? std::u16string() : Roman16(val), 0);
    m_prevVal = val;
}

// --- Float -----------------------------------------------------------------------------------------

ProcessedLanguageDataHelpers::ProcessedLanguageFloat::ProcessedLanguageFloat(int decimalPlaces)
    : m_finalString(ProcessedString::Make(u"0", 0)), m_format("{0:F" + std::to_string(decimalPlaces) + "}") {}

void ProcessedLanguageDataHelpers::ProcessedLanguageFloat::SetValue(float val) {
    // The starting text "0" stays until a value other than 0 arrives. With two decimals, 1.5 then
    // reads "1.50", and a later return to 0 reads "0.00".
    if (val == m_prevVal) return;
    m_finalString->ReplaceTextSimpleOnly(Apply(engine::CultureInfo::Invariant(), m_format, {val}));
    m_prevVal = val;
}

// --- Numbers inside an outer language text ---------------------------------------------------------------

ProcessedLanguageDataHelpers::ProcessedLanguageFormattedFloat::ProcessedLanguageFormattedFloat(
    int decimalPlaces, PreProcessedStringPtr otherFormat)
    : m_internalString(ProcessedString::Make(u"0", 0)),
      m_prevVal(FLT_MAX),
      m_format("{0:F" + std::to_string(decimalPlaces) + "}"),
      m_otherFormat(otherFormat ? std::move(otherFormat) : PreProcessedString::Missing()) {
    // The FLT_MAX start value lets this 0 through the equality test, so the outer text exists once
    // construction ends.
    SetValue(0.0f);
}

void ProcessedLanguageDataHelpers::ProcessedLanguageFormattedFloat::SetValue(float val) {
    if (val == m_prevVal) return;
    // Stored before the early return below, so the exact comparison follows the latest value even
    // when the text is kept. With one decimal, 12.31 and then 12.32 both read "12.3". The null
    // test on m_finalString matters at construction: with no decimals, 0 formats to "0", which
    // equals the internal text already, and the outer text would otherwise stay null.
    m_prevVal = val;
    std::u16string text = Apply(engine::CultureInfo::Invariant(), m_format, {val});
    // A value that still reads the same (a distance moving within its last decimal, every frame)
    // keeps the text it has: holders compare texts by identity and so skip setting it again.
    if (m_finalString && text == m_internalString->GetString()) return;
    m_internalString->ReplaceTextSimpleOnly(std::move(text));
    m_finalString = m_otherFormat->GetProcessed({m_internalString});
}

ProcessedLanguageDataHelpers::ProcessedLanguageFormattedInt::ProcessedLanguageFormattedInt(
    std::string internalFormat, PreProcessedStringPtr otherFormat)
    : m_internalString(ProcessedString::Make(u"0", 0)),
      m_prevVal(INT_MAX),
      m_internalFormat(std::move(internalFormat)),
      m_otherFormat(otherFormat ? std::move(otherFormat) : PreProcessedString::Missing()) {
    // INT_MAX differs from 0, so this call gets past the equality test and builds the first outer
    // text.
    SetValue(0);
}

void ProcessedLanguageDataHelpers::ProcessedLanguageFormattedInt::SetValue(int val) {
    if (val == m_prevVal) return;
    // The number gets its own format before it enters the outer text: with "{0:00}", a 5 fills the
    // outer placeholder as "05".
    m_internalString->ReplaceTextSimpleOnly(Apply(engine::CultureInfo::Invariant(), m_internalFormat, {val}));
    m_finalString = m_otherFormat->GetProcessed({m_internalString});
    m_prevVal = val;
}
