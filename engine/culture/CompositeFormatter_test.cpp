/*
 * Checks CompositeFormatter through both its UTF-16 and its UTF-8 form, with expected texts
 * written out by hand. Good formats are compared with the whole text they give, faulty ones with
 * the ok flag and the text or error handed back. The date test looks at just those parts that no
 * time zone can change, because dates are written in the machine's local time.
 */
#include "engine/culture/CompositeFormatter.h"

#include <gtest/gtest.h>

#include "engine/culture/CultureInfo.h"
#include "engine/text/Utf16.h"

namespace {

const engine::CultureInfo& Invariant() { return engine::CultureInfo::Invariant(); }

TEST(CompositeFormatterTest, ReplacesItemsWithTheirFormattedArguments) {
    struct Case {
        const char* format;
        std::string expected;
    };
    // Arguments 0, 1 and 2 are 2, 5 and abc in each case. In "{{{0}}}" the outer pairs become
    // single braces around the item, which gives {2}.
    const Case cases[] = {
        {"{0:00}:{1:00}", "02:05"}, {"{0:0}:{1:00}", "2:05"}, {"{1}-{0}-{1}", "5-2-5"},
        {"{{{0}}}", "{2}"},         {"[{0,4}]", "[   2]"},    {"[{0,-4}]", "[2   ]"},
        {"v{2}", "vabc"},           {"{ 0 }", "2"},           {"Veltranix_Main_{0}.dat", "Veltranix_Main_2.dat"},
    };
    for (const Case& c : cases) {
        auto result = engine::CompositeFormatter::Format(Invariant(), engine::Utf16::FromUtf8(c.format), {2, 5, "abc"});
        EXPECT_TRUE(result.ok) << c.format << ": " << result.error;
        EXPECT_EQ(engine::Utf16::ToUtf8(result.text), c.expected) << c.format;
    }
}

TEST(CompositeFormatterTest, FormatsUnderTheGivenCulture) {
    const auto& german = engine::CultureInfo::Get("de-DE");
    EXPECT_EQ(engine::CompositeFormatter::FormatUtf8(german, "{0:N0} / {1:F2}", {1234567, 0.5}), "1.234.567 / 0,50");
    EXPECT_EQ(engine::CompositeFormatter::FormatUtf8(Invariant(), "{0:N0}", {1234567}), "1,234,567");
}

TEST(CompositeFormatterTest, FaultsAreReportedNotThrown) {
    // With 1.5 as the lone argument, "{1}" has nothing to take, and "{0:D}" fails because D is
    // accepted for integers but not for floating values. The others are malformed.
    const char* bad[] = {"{1}", "{0", "}", "{x}", "{-1}", "{0:D}", "{0,x}"};
    for (const char* format : bad) {
        bool ok = true;
        std::string text = engine::CompositeFormatter::FormatUtf8(Invariant(), format, {1.5}, &ok);
        EXPECT_FALSE(ok) << format;
        EXPECT_EQ(text, format) << "the UTF-8 form answers the format itself";
    }
    auto result = engine::CompositeFormatter::Format(Invariant(), u"ok {3}", {1});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("{3}"), std::string::npos) << result.error;
}

TEST(CompositeFormatterTest, DatesUseTheCulturesPatterns) {
    // 25 March 2024 12:00 UTC: the day is above 12 in every time zone, so the order shows.
    const auto when = std::chrono::system_clock::time_point(std::chrono::seconds(1711368000));
    std::string british = engine::CompositeFormatter::FormatUtf8(engine::CultureInfo::Get("en-GB"), "{0:G}", {when});
    std::string american = engine::CompositeFormatter::FormatUtf8(engine::CultureInfo::Get("en-US"), "{0}", {when});
    std::string invariant = engine::CompositeFormatter::FormatUtf8(Invariant(), "{0:d}", {when});
    // The two day digits are skipped, since noon UTC on the 25th is already the 26th far enough
    // east. The checks for "3/2" and "03/2" stop before the second day digit for the same reason.
    EXPECT_EQ(british.substr(2, 8), "/03/2024") << british;
    EXPECT_EQ(british.size(), 19u) << british;
    EXPECT_EQ(american.substr(0, 3), "3/2") << american;
    EXPECT_NE(american.find("/2024"), std::string::npos) << american;
    EXPECT_TRUE(american.ends_with("AM") || american.ends_with("PM")) << american;
    EXPECT_EQ(invariant.substr(0, 4), "03/2") << invariant;
    EXPECT_EQ(engine::CompositeFormatter::FormatUtf8(Invariant(), "{0:yyyy}", {when}), "2024");
}

}  // namespace
