/*
 * Exercises the number and time formatters by holding on to a text object and then checking its
 * identity, string and version after further sets. An unchanged pointer with a raised version
 * means an in-place edit, while a different pointer means a new text. Tests that need a catalogue
 * or a substitution table create a LocalisationTestWorld first.
 */
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/text/Utf16.h"

#include "game/interface/testing/LocalisationTestWorld.h"

namespace {

using Helpers = ProcessedLanguageDataHelpers;

TEST(ProcessedLanguageTimeTest, FormatsMinutesAndSecondsAndEditsInPlace) {
    Helpers::ProcessedLanguageTime time(false);
    // A copy of the shared pointer, so later checks can tell an edit of this object from a
    // replacement.
    ProcessedStringPtr text = time.GetProcessed();
    EXPECT_EQ(text->GetString(), u"00:00");
    time.SetTimeValues(0, 0);
    EXPECT_EQ(text->GetInternalVersion(), 0) << "the same values edit nothing";

    struct Step {
        int seconds;
        const char16_t* shown;
    };
    // 125 is 2 * 60 + 5, the negative total clamps to zero, and 6000 / 60 gives 100 minutes, three
    // digits wide. Neighbouring steps must differ in minutes or seconds, since the loop expects
    // one version step for each. Putting -3 first would break that, because the text already reads
    // "00:00".
    const Step steps[] = {{125, u"02:05"}, {-3, u"00:00"}, {6000, u"100:00"}, {59, u"00:59"}};
    int64_t version = 0;
    for (const Step& s : steps) {
        time.SetTimeValues(s.seconds);
        EXPECT_EQ(time.GetProcessed(), text) << "edited in place";
        EXPECT_EQ(text->GetString(), s.shown) << s.seconds;
        EXPECT_EQ(text->GetInternalVersion(), ++version);
    }
}

TEST(ProcessedLanguageTimeTest, UnknownTimeShowsDashesUntilTheNextValue) {
    Helpers::ProcessedLanguageTime time(false);
    time.SetTimeValues(1, 2);
    // Taken after the edit to "01:02", so the later check counts just the edits made by the two
    // unknown calls.
    const int64_t before = time.GetProcessed()->GetInternalVersion();
    time.SetUnknownTime();
    time.SetUnknownTime();
    EXPECT_EQ(time.GetProcessed()->GetString(), u"--:--");
    EXPECT_EQ(time.GetProcessed()->GetInternalVersion(), before + 1) << "twice edits once";
    // The same values as before the dashes: comparing the values alone would skip this call and
    // leave "--:--" standing.
    time.SetTimeValues(1, 2);
    EXPECT_EQ(time.GetProcessed()->GetString(), u"01:02") << "the last values still rewrite after unknown";

    // The single-digit form drops the padding of the minutes, both in the digits and in the
    // dashes; the seconds keep two places.
    Helpers::ProcessedLanguageTime single(true);
    EXPECT_EQ(single.GetProcessed()->GetString(), u"0:00");
    single.SetTimeValues(125);
    EXPECT_EQ(single.GetProcessed()->GetString(), u"2:05");
    single.SetUnknownTime();
    EXPECT_EQ(single.GetProcessed()->GetString(), u"-:--");
}

TEST(ProcessedLanguageIntTest, ChangesOnlyWhenTheValueChanges) {
    Helpers::ProcessedLanguageInt seven(7);
    ProcessedStringPtr text = seven.GetProcessed();
    EXPECT_EQ(text->GetString(), u"7");
    // Equals the constructor's value, so the version must stay at 0.
    seven.SetValue(7);
    EXPECT_EQ(text->GetInternalVersion(), 0);
    seven.SetValue(8);
    EXPECT_EQ(seven.GetProcessed(), text);
    EXPECT_EQ(text->GetString(), u"8");
    EXPECT_EQ(text->GetInternalVersion(), 1);

    Helpers::ProcessedLanguageInt plain;
    EXPECT_EQ(plain.GetProcessed()->GetString(), u"0");
    // The constructor runs its format on 0, so the padding shows before any value is set.
    Helpers::ProcessedLanguageInt padded("{0:00}", false);
    EXPECT_EQ(padded.GetProcessed()->GetString(), u"00");
}

// The plain form is written without the formatter: it must read exactly as the formatter would.
TEST(ProcessedLanguageIntTest, ThePlainFormReadsAsTheFormatterWritesIt) {
    Helpers::ProcessedLanguageInt plain;
    Helpers::ProcessedLanguageInt general("{0:0}", false);  // the same digits, through the formatter
    // Starting with 1 makes the following 0 a real change for both formatters, which begin at 0.
    // INT_MIN gives the longest output, 11 characters with its sign.
    for (int value : {1, 0, 9, 10, 59, -1, -42, 1234567, INT_MAX, INT_MIN}) {
        plain.SetValue(value);
        general.SetValue(value);
        EXPECT_EQ(plain.GetProcessed()->GetString(), general.GetProcessed()->GetString()) << value;
        EXPECT_EQ(plain.GetProcessed()->GetString(), engine::Utf16::FromUtf8(std::to_string(value)));
    }
}

TEST(ProcessedLanguageIntTest, CultureFormattingReadsTheCataloguesCultureWhenFormatting) {
    // Must exist before the formatter below, whose constructor already reads the catalogue's
    // culture.
    LocalisationTestWorld world;
    Helpers::ProcessedLanguageInt credits(1234567, "{0:N0}", true);
    EXPECT_EQ(credits.GetProcessed()->GetString(), u"1,234,567");
    auto german = LocalisationTestWorld::Record("de", "de-DE");
    world.catalogue->SetLanguage("de", &german);
    EXPECT_EQ(credits.GetProcessed()->GetString(), u"1,234,567") << "not refreshed by a language change";
    // A different number is needed here: setting 1234567 again would return early and keep the
    // commas.
    credits.SetValue(7654321);
    EXPECT_EQ(credits.GetProcessed()->GetString(), u"7.654.321");
    // Created while German is the current language, to show that the flag, not the catalogue,
    // decides the separators.
    Helpers::ProcessedLanguageInt processDefault(7654321, "{0:N0}", false);
    EXPECT_EQ(processDefault.GetProcessed()->GetString(), u"7,654,321");
}

TEST(ProcessedLanguageRomanIntTest, MakesANewTextAtEveryChange) {
    Helpers::ProcessedLanguageRomanInt roman(3);
    ProcessedStringPtr before = roman.GetProcessed();
    EXPECT_EQ(before->GetString(), u"III");
    roman.SetValue(3);
    EXPECT_EQ(roman.GetProcessed(), before);
    roman.SetValue(4);
    EXPECT_NE(roman.GetProcessed(), before);
    EXPECT_EQ(roman.GetProcessed()->GetString(), u"IV");
    // Zero must read as an empty text both after another value and from the default constructor.
    roman.SetValue(0);
    EXPECT_EQ(roman.GetProcessed()->GetString(), u"");
    EXPECT_EQ(Helpers::ProcessedLanguageRomanInt().GetProcessed()->GetString(), u"");
}

TEST(ProcessedLanguageFloatTest, ShowsZeroUntilAnotherValueIsSet) {
    Helpers::ProcessedLanguageFloat value(2);
    EXPECT_EQ(value.GetProcessed()->GetString(), u"0");
    // Equal to the remembered start value, so the text stays "0" and does not become "0.00".
    value.SetValue(0.0f);
    EXPECT_EQ(value.GetProcessed()->GetString(), u"0");
    value.SetValue(1.5f);
    EXPECT_EQ(value.GetProcessed()->GetString(), u"1.50");
    EXPECT_EQ(value.GetProcessed()->GetInternalVersion(), 1);
}

TEST(ProcessedLanguageFormattedTest, FillTheOuterTextAtConstructionAndOnChange) {
    LocalisationTestWorld world;
    // The arguments follow the same order as in ProcessedLanguageData::Parse: key, text,
    // substitutions, version 1, font index 0, no search font group and line-break style 0.
    auto outer = std::make_shared<PreProcessedString>("k", u"Range: {0} km", &world.table, 1, 0, nullptr, 0);
    Helpers::ProcessedLanguageFormattedInt distance("{0}", outer);
    EXPECT_EQ(distance.GetProcessed()->GetString(), u"Range: 0 km");
    ProcessedStringPtr first = distance.GetProcessed();
    // The constructor has already set 0, so this must return the very same outer text.
    distance.SetValue(0);
    EXPECT_EQ(distance.GetProcessed(), first);
    distance.SetValue(12);
    EXPECT_NE(distance.GetProcessed(), first) << "a new outer text";
    EXPECT_EQ(distance.GetProcessed()->GetString(), u"Range: 12 km");

    Helpers::ProcessedLanguageFormattedFloat speed(1, outer);
    EXPECT_EQ(speed.GetProcessed()->GetString(), u"Range: 0.0 km");
    // 2.25 is exact in binary and lies halfway between 2.2 and 2.3, so this pins ties to rounding
    // away from zero.
    speed.SetValue(2.25f);
    EXPECT_EQ(speed.GetProcessed()->GetString(), u"Range: 2.3 km");
}

// A value that moves every frame but reads the same keeps its text object, so a marker showing
// it sets nothing; the first change of reading makes a new one.
TEST(ProcessedLanguageFormattedTest, AFloatThatStillReadsTheSameKeepsItsText) {
    LocalisationTestWorld world;
    auto outer = std::make_shared<PreProcessedString>("k", u"{0} km", &world.table, 1, 0, nullptr, 0);
    Helpers::ProcessedLanguageFormattedFloat distance(1, outer);
    distance.SetValue(12.31f);
    const ProcessedStringPtr first = distance.GetProcessed();
    EXPECT_EQ(first->GetString(), u"12.3 km");
    // The values approach from both sides: 12.34 rounds down to 12.3 and 12.28 rounds up to it.
    // All differ from the value before, so it is the comparison of the formatted text that keeps
    // the object.
    for (float km : {12.32f, 12.34f, 12.28f}) {
        distance.SetValue(km);
        EXPECT_EQ(distance.GetProcessed(), first) << km;
        EXPECT_EQ(distance.GetProcessed()->GetString(), u"12.3 km") << km;
    }
    // Rounds up to 12.4, the first reading that differs.
    distance.SetValue(12.36f);
    EXPECT_NE(distance.GetProcessed(), first);
    EXPECT_EQ(distance.GetProcessed()->GetString(), u"12.4 km");
    // The formatter compares with its current text alone, so a return to an earlier reading has to
    // be built again.
    distance.SetValue(12.31f);
    EXPECT_EQ(distance.GetProcessed()->GetString(), u"12.3 km") << "back to a reading it had before";
}

}  // namespace
