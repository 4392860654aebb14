/*
 * Checks the conversions against literal bytes and code units: a round trip through one- to
 * four-byte characters, replacement of bad sequences, and upper-casing that keeps the length.
 */
#include "engine/text/Utf16.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf16Test, RoundTripsEveryPlaneAndCountsCodeUnits) {
    // The four characters take 1, 2, 3 and 4 bytes but 1 + 1 + 1 + 2 = 5 code units.
    const std::string text = "A\xC3\xA9\xE3\x81\x82\xF0\x9F\x9A\x80";  // A é あ 🚀
    std::u16string units = engine::Utf16::FromUtf8(text);
    ASSERT_EQ(units.size(), 5u) << "the rocket is a surrogate pair";
    EXPECT_EQ(units[0], u'A');
    EXPECT_EQ(units[1], u'\u00E9');
    EXPECT_EQ(units[2], u'\u3042');
    EXPECT_EQ(units[3], 0xD83D);
    EXPECT_EQ(units[4], 0xDE80);
    EXPECT_EQ(engine::Utf16::ToUtf8(units), text);
}

TEST(Utf16Test, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string expected;
    };
    // The first literal is split because \x80b would be read as one hex escape. A bad sequence
    // gives one U+FFFD whatever its length: three surrogate bytes, one mark.
    const Case cases[] = {
        {"a\x80"
         "b",
         u"a\uFFFDb"},                    // stray continuation byte
        {"\xC0\xAF", u"\uFFFD"},          // overlong "/"
        {"\xED\xA0\x80", u"\uFFFD"},      // an encoded surrogate
        {"x\xE3\x81", u"x\uFFFD"},        // truncated at the end
        {"\xF5\x80\x80\x80", u"\uFFFD"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(engine::Utf16::FromUtf8(c.utf8), c.expected);
    EXPECT_EQ(engine::Utf16::ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD") << "a lone surrogate";
}

TEST(Utf16Test, UpperCaseKeepsOneUnitPerUnit) {
    EXPECT_EQ(engine::Utf16::ToUpperSimple(u"abc \u00E9\u00DF\u3042z"), u"ABC \u00C9\u00DF\u3042Z")
        << "ß has no one-unit upper case and stays";
    std::u16string pair = u"\U0001F680";
    EXPECT_EQ(engine::Utf16::ToUpperSimple(pair), pair);
}

}  // namespace
