/*
 * Runs tables of value, format, expected text and culture through NumberFormatter. Each row of the
 * three instantiated suites goes to FormatCase, which widens the UTF-8 format to UTF-16, calls the
 * overload for the number type held and hands back UTF-8 text or a refusal marker. Two separate
 * tests cover NaN and infinities, and set FormatRoundedN0 beside plain N0 for the same values.
 */
#include "engine/culture/NumberFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "engine/culture/CultureInfo.h"
#include "engine/text/Utf16.h"

namespace {

using Number = std::variant<int64_t, double, float>;

// The literal's type picks the overload under test: 1.5 is held as a double, 1.5f as a float. The
// culture stands last with a default so that rows can leave it out.
struct Case {
    Number value;
    const char* format;
    const char* expected;  // UTF-8
    const char* culture = "";
};

// A refusal becomes a text no format here yields, so it stays distinct from a successful empty
// result, such as zero under "#".
std::string FormatCase(const Case& c) {
    std::u16string out;
    const engine::CultureInfo& culture = engine::CultureInfo::Get(c.culture);
    std::u16string format = engine::Utf16::FromUtf8(c.format);
    bool ok = std::visit([&](auto v) { return engine::NumberFormatter::Format(v, format, culture, out); }, c.value);
    return ok ? engine::Utf16::ToUtf8(out) : "<refused>";
}

class NumberFormatterTable : public ::testing::TestWithParam<Case> {};

TEST_P(NumberFormatterTable, Formats) {
    const Case& c = GetParam();
    // Generated test names carry only the row's index, so the message names the format and
    // culture.
    EXPECT_EQ(FormatCase(c), c.expected) << "format \"" << c.format << "\" culture \"" << c.culture << "\"";
}

// 2.5 and 0.125 are exact in binary, so they are true halves and go away from zero, to 3 and 0.13.
// -0.001 rounds to zero and loses its sign. -1 in hexadecimal gives eight digits although it is
// passed as 64 bits, and the case of the letter sets the case of the digits. G6 keeps six
// significant digits: 1234.5678 becomes 1234.57.
INSTANTIATE_TEST_SUITE_P(
    Standard, NumberFormatterTable,
    ::testing::Values(Case{int64_t{1234567}, "N0", "1,234,567"}, Case{int64_t{1234567}, "N", "1,234,567.00"},
                      Case{-1234.5, "N2", "-1,234.50"}, Case{int64_t{42}, "D5", "00042"},
                      Case{int64_t{-42}, "D4", "-0042"}, Case{int64_t{7}, "", "7"}, Case{int64_t{-9}, "G", "-9"},
                      Case{1.5, "F2", "1.50"}, Case{2.5, "F0", "3"}, Case{0.125, "F2", "0.13"},
                      Case{1.005, "F2", "1.00"},  // 1.005 is a little below itself in binary
                      Case{-0.001, "F2", "0.00"}, Case{1.5f, "F2", "1.50"}, Case{int64_t{3}, "F1", "3.0"},
                      Case{0.1, "G", "0.1"}, Case{1e15, "G", "1E+15"}, Case{123456789012345.0, "", "123456789012345"},
                      Case{0.0001, "G", "0.0001"}, Case{0.00001, "G", "1E-05"}, Case{1.1f, "G", "1.1"},
                      Case{1e7f, "G", "1E+07"}, Case{1234.5678, "G6", "1234.57"}, Case{0.0, "G", "0"},
                      Case{int64_t{255}, "X", "FF"}, Case{int64_t{255}, "x4", "00ff"},
                      Case{int64_t{-1}, "X", "FFFFFFFF"}, Case{1234.5, "E2", "1.23E+003"}, Case{0.256, "P1", "25.6%"},
                      Case{1.5, "D", "<refused>"}, Case{int64_t{5}, "C", "<refused>"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Digits fill the places from the right and surplus ones go before the leftmost place: 12345 under
// "0-00" puts 45 after the dash and 123 before it. A negative section receives the magnitude, so
// -1.25 shows as (1.3) without a minus, while a single section gets the minus in front, outside
// the padding: -05.
INSTANTIATE_TEST_SUITE_P(Custom, NumberFormatterTable,
                         ::testing::Values(Case{int64_t{7}, "0", "7"}, Case{int64_t{7}, "00", "07"},
                                           Case{int64_t{123}, "00", "123"},
                                           Case{int64_t{1234567}, "#,##0", "1,234,567"}, Case{3.14159, "0.00", "3.14"},
                                           Case{1.0, "0.##", "1"}, Case{1.5, "0.##", "1.5"}, Case{int64_t{0}, "#", ""},
                                           Case{-1.25, "0.0;(0.0)", "(1.3)"}, Case{int64_t{5}, "'#'0", "#5"},
                                           Case{0.5, "0%", "50%"}, Case{int64_t{-5}, "00", "-05"},
                                           Case{int64_t{0}, "0;-0;'zero'", "zero"},
                                           Case{int64_t{12345}, "0-00", "123-45"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    Cultures, NumberFormatterTable,
    ::testing::Values(Case{int64_t{1234567}, "N0", "1,234,567", "en-GB"}, Case{1234.5, "N2", "1.234,50", "de-DE"},
                      Case{1234567.0, "N0", "1\u202F234\u202F567", "fr-FR"},
                      Case{int64_t{1234567}, "N0", "12,34,567", "hi-IN"}, Case{1.5, "F2", "1,50", "de-DE"},
                      Case{int64_t{1234567}, "N0", "1,234,567", "ja-JP"}, Case{1.5, "0.00", "1,50", "de-DE"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(NumberFormatterTest, NotANumberAndInfinityUseTheCulturesSymbols) {
    // FormatCase never reads the third member, so in these calls it is only a filler; the macro's
    // second argument is what gets compared.
    EXPECT_EQ(FormatCase({std::nan(""), "F2", "NaN"}), "NaN");
    EXPECT_EQ(FormatCase({-std::numeric_limits<double>::infinity(), "N0", ""}), "-Infinity");
    EXPECT_EQ(FormatCase({std::numeric_limits<double>::infinity(), "G", "", "en-GB"}), "\u221E");
}

// Whole numbers as the game shows them: metres, prices, credits. Ties go to the even neighbour
// before grouping, where N0 of a fraction would round them away from zero.
TEST(NumberFormatterTest, RoundedN0Table) {
    struct Row {
        double value;
        const char* culture;
        const char* n0;       // FormatRoundedN0
        const char* plainN0;  // Format(value, "N0") of the same value
    };
    // The two columns part only where the even neighbour lies nearer zero: 1234.5 gives 1,234
    // against 1,235, but 1235.5 gives 1,236 in both. 1e15 + 0.5 is still exact in a double, so it
    // is a real tie at sixteen digits.
    const Row rows[] = {
        {0.0, "en-US", "0", "0"},
        {2.5, "en-US", "2", "3"},
        {3.5, "en-US", "4", "4"},
        {-0.5, "en-US", "0", "-1"},
        {-2.5, "en-US", "-2", "-3"},
        {999.4, "en-US", "999", "999"},
        {1234.5, "en-US", "1,234", "1,235"},
        {1235.5, "en-US", "1,236", "1,236"},
        {-1234567.5, "en-US", "-1,234,568", "-1,234,568"},
        {1234.5, "de-DE", "1.234", "1.235"},
        {1234567.0, "fr-FR", "1\u202F234\u202F567", "1\u202F234\u202F567"},
        {1234566.5, "hi-IN", "12,34,566", "12,34,567"},
        {1e15 + 0.5, "en-US", "1,000,000,000,000,000", "1,000,000,000,000,001"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.value << " in " << r.culture);
        const engine::CultureInfo& culture = engine::CultureInfo::Get(r.culture);
        EXPECT_EQ(engine::Utf16::ToUtf8(engine::NumberFormatter::FormatRoundedN0(r.value, culture)), r.n0);
        EXPECT_EQ(FormatCase({r.value, "N0", r.plainN0, r.culture}), r.plainN0);
    }
    EXPECT_EQ(engine::Utf16::ToUtf8(engine::NumberFormatter::FormatN0(-1234567, engine::CultureInfo::Get("de-DE"))),
              "-1.234.567");
    EXPECT_EQ(
        engine::Utf16::ToUtf8(engine::NumberFormatter::FormatRoundedN0(std::nan(""), engine::CultureInfo::Get(""))),
        "NaN");
}

}  // namespace
