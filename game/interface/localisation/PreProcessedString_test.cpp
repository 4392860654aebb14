/*
 * Checks how texts are parsed, cut and joined, and how the resulting strings behave when edited or
 * read out of range. The fixture tests parse short texts against the fonts and tags of a small
 * test world and compare strings, slots, colours and captured log messages. Where an answer must
 * be a shared object, the pointers are compared instead of the text. The tests at the end work on
 * ProcessedString directly and on the shared missing text, without the fixture.
 */
#include "game/interface/localisation/PreProcessedString.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/text/Utf16.h"
#include "game/interface/testing/LocalisationTestWorld.h"

namespace {

// GoogleTest builds a new fixture for each test, so tags, fonts and captured messages do not carry
// over from one test to the next.
class PreProcessedStringTest : public ::testing::Test {
protected:
    // Tests vary only the text and the default slot. The fixed version 3 is checked again in
    // ASimpleTextIsOneSharedObject.
    PreProcessedString Parse(const std::u16string& text, int defaultFont = 0) {
        return PreProcessedString("key", text, &world.table, 3, defaultFont, &world.group, 0);
    }
    static ProcessedStringPtr Plain(const std::u16string& text, int slot = 0) {
        return ProcessedString::Make(text, slot);
    }
    // Fragments are separate objects, so they are compared by their text and not by pointer.
    static std::vector<std::u16string> Texts(const std::vector<ProcessedStringPtr>& list) {
        std::vector<std::u16string> out;
        for (const auto& p : list) out.push_back(p->GetString());
        return out;
    }

    LocalisationTestWorld world;
    engine::LogCapture log;
};

TEST_F(PreProcessedStringTest, PlaceholdersCutTheTextIntoFragments) {
    struct Case {
        std::u16string text;
        std::vector<std::u16string> fragments;
        std::vector<int> indices;
        int max;
    };
    // A placeholder at the start or right after another one leaves an empty fragment before it,
    // but nothing is added behind the last one. The unclosed "X{0" is still cut at the brace, yet
    // yields no number, so its maximum stays -1.
    const Case cases[] = {
        {u"X{0}Y{1}Z", {u"X", u"Y", u"Z"}, {0, 1}, 1}, {u"{0}", {u""}, {0}, 0},  {u"{1}X{0}", {u"", u"X"}, {1, 0}, 1},
        {u"X{0}Y{0}", {u"X", u"Y"}, {0, 0}, 0},        {u"X{0", {u"X"}, {}, -1}, {u"{0}{1}", {u"", u""}, {0, 1}, 1},
    };
    for (const Case& c : cases) {
        PreProcessedString p = Parse(c.text);
        EXPECT_FALSE(p.IsSimple());
        EXPECT_EQ(Texts(p.GetProcessedStringFragments()), c.fragments);
        EXPECT_EQ(p.GetSubstitutionIndices(), c.indices);
        EXPECT_EQ(p.GetMaxSubstitutionIndex(), c.max);
    }
}

TEST_F(PreProcessedStringTest, JoiningFillsPlaceholdersOrAnswersTheFormatError) {
    PreProcessedString p = Parse(u"X{0}Y{1}Z");
    EXPECT_EQ(p.GetProcessed({Plain(u"a"), Plain(u"b")})->GetString(), u"XaYbZ");
    // A surplus substitution is ignored; only too few are an error.
    EXPECT_EQ(p.GetProcessed({Plain(u"a"), Plain(u"b"), Plain(u"unused")})->GetString(), u"XaYbZ");
    // Compares pointers: the error answer has to be the shared format-error object, not merely an
    // equal text.
    EXPECT_EQ(p.GetProcessed({Plain(u"a")}), ProcessedLanguageData::ProcessedLanguage::FormatError());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not enough substitutions passed to GetProcessed..."));
    EXPECT_EQ(p.GetProcessed(), ProcessedLanguageData::ProcessedLanguage::FormatError());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Trying to get substitution based string with no substitutes!"));
    EXPECT_EQ(ProcessedLanguageData::ProcessedLanguage::FormatError()->GetString(), u"***FORMAT ERROR***");

    // One substitution serves both places, since the highest number is 0 and a single entry is
    // enough.
    EXPECT_EQ(Parse(u"X{0}Y{0}").GetProcessed({Plain(u"q")})->GetString(), u"XqYq");
    // The numbers choose the substitution, not the order in which the placeholders appear: {1}
    // comes first and takes "b".
    EXPECT_EQ(Parse(u"{1}X{0}").GetProcessed({Plain(u"a"), Plain(u"b")})->GetString(), u"bXa");

    // An unclosed placeholder is not simple, so asking without a list gives the error. It also
    // names no number, so an empty list is enough and the part before the brace is answered.
    PreProcessedString unclosed = Parse(u"X{0");
    EXPECT_EQ(unclosed.GetProcessed(), ProcessedLanguageData::ProcessedLanguage::FormatError());
    EXPECT_EQ(unclosed.GetProcessed(std::vector<ProcessedStringPtr>{})->GetString(), u"X");
}

TEST_F(PreProcessedStringTest, ALonePlaceholderTakesTheSubstitutionsSlotsAndColours) {
    PreProcessedString p = Parse(u"{0}");
    // "a" is in slot 1 with a colour, "b" in slot 4 without one, so a mix-up between the two
    // characters would show.
    auto substitution = ProcessedString::Make(u"ab", std::vector<int>{1, 4},
                                              std::vector<FontColor>{FontColor(1, 0, 0, 1), FontColor()});
    ProcessedStringPtr joined = p.GetProcessed({substitution});
    ASSERT_EQ(joined->GetString(), u"ab");
    EXPECT_EQ(joined->GetFontLookup(0), 1);
    EXPECT_EQ(joined->GetFontLookup(1), 4);
    EXPECT_TRUE(joined->GetColorLookup(0).HasOverrideColor());
    EXPECT_FALSE(joined->GetColorLookup(1).HasOverrideColor());

    // Neither part is multi-font by itself; the result is, because "X" sits in slot 0 and "k" in
    // slot 1.
    PreProcessedString inKana = Parse(u"X{0}", 0);
    ProcessedStringPtr mixed = inKana.GetProcessed({Plain(u"k", 1)});
    EXPECT_TRUE(mixed->IsMultiFont()) << "a substitution in another default slot makes the result multi-font";
    EXPECT_EQ(mixed->GetFontLookup(0), 0);
    EXPECT_EQ(mixed->GetFontLookup(1), 1);
}

// A text written over must read exactly as one newly joined, whatever it held before; only a
// plain result is written over, anything else leaves the given text alone.
TEST_F(PreProcessedStringTest, JoiningIntoAGivenTextReadsAsANewlyJoinedOne) {
    struct Case {
        std::u16string text;
        int defaultFont;
        ProcessedStringPtr substitution;
        bool writtenInto;
    };
    // The first two cases are plain and get written over, the second with an empty substitution.
    // The other three must hand back a different object.
    const Case cases[] = {
        {u"Fire in {0}!", 0, Plain(u"the hold"), true},
        {u"Alarm{0}", 0, Plain(u""), true},
        {u"Fire in {0}!", 0, Plain(u"かき", 1), false},  // another slot: multi-font
        {u"No placeholder", 0, Plain(u"x"), false},      // the shared simple text
        {u"Bad {x}", 0, Plain(u"x"), false},             // the format error
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Utf16::ToUtf8(c.text));
        // Line break style 1 differs from the 0 used by the fixture's Parse, so the comparison
        // below covers a style other than 0.
        const PreProcessedString p("key", c.text, &world.table, 3, c.defaultFont, &world.group, 1);
        // Held before: another text, multi-font and multi-colour, with styles per character.
        auto into = ProcessedString::Make(u"stale text", std::vector<int>(10, 4),
                                          std::vector<FontColor>(10, FontColor(1, 0, 0, 1)));
        into->SetLineBreakStyle(std::vector<int>(10, 1));
        // Taken after the setup, because the checks below are about changes made by the join
        // alone.
        const int64_t version = into->GetInternalVersion();
        // The reference result is joined into an object of its own, so writing over `into` cannot
        // alter what it is compared with.
        const ProcessedStringPtr fresh = p.GetProcessed({c.substitution});
        const ProcessedStringPtr joined = p.GetProcessedInto({c.substitution}, into);
        if (!c.writtenInto) {
            EXPECT_NE(joined, into);
            EXPECT_EQ(into->GetString(), u"stale text");
            EXPECT_EQ(into->GetInternalVersion(), version);
        } else {
            EXPECT_EQ(joined, into);
            EXPECT_GT(into->GetInternalVersion(), version) << "a display tells the edit by its version";
        }
        ASSERT_EQ(joined->GetString(), fresh->GetString());
        EXPECT_EQ(joined->GetStringUpper(), fresh->GetStringUpper());
        EXPECT_EQ(joined->IsMultiFont(), fresh->IsMultiFont());
        EXPECT_EQ(joined->IsMultiColor(), fresh->IsMultiColor());
        EXPECT_EQ(joined->IsMultiLineBreakStyle(), fresh->IsMultiLineBreakStyle());
        EXPECT_EQ(joined->GetDefaultFontIndex(), fresh->GetDefaultFontIndex());
        // Runs one step past both ends, so out-of-range lookups must agree too. For "Alarm{0}"
        // with an empty substitution that means the indices -1 to 5.
        for (int i = -1; i <= joined->GetLength(); ++i) {
            EXPECT_EQ(joined->GetFontLookup(i), fresh->GetFontLookup(i)) << i;
            EXPECT_EQ(joined->GetColorLookup(i).HasOverrideColor(), fresh->GetColorLookup(i).HasOverrideColor()) << i;
            EXPECT_EQ(joined->GetLineBreakStyle(i), fresh->GetLineBreakStyle(i)) << i;
        }
    }
}

TEST_F(PreProcessedStringTest, ASimpleTextIsOneSharedObject) {
    PreProcessedString p = Parse(u"Plain text");
    ASSERT_TRUE(p.IsSimple());
    ProcessedStringPtr first = p.GetProcessed();
    EXPECT_EQ(p.GetProcessed(), first);
    // A simple text answers before any substitution is looked at, so the same object comes back.
    EXPECT_EQ(p.GetProcessed({Plain(u"ignored")}), first);
    EXPECT_EQ(p.GetProcessedStringFragments(), std::vector<ProcessedStringPtr>{first});
    EXPECT_EQ(p.GetUnprocessed(), u"Plain text");
    EXPECT_EQ(p.GetOriginalText(), u"Plain text");
    EXPECT_EQ(p.GetVersion(), 3);
}

TEST_F(PreProcessedStringTest, BadOrNegativePlaceholdersShowTheFormatErrorAndNeverIndex) {
    // Covers a sign, a letter, nothing at all, a good placeholder followed by a bad one, and
    // eleven digits, which are refused by length before a value is computed.
    for (std::u16string text : {u"A{-1}B", u"A{x}B", u"A{}B", u"{0}{1.5}", u"{99999999999}"}) {
        // Emptied for each text, so that a message found below was logged by this one.
        log.Clear();
        PreProcessedString p = Parse(text);
        EXPECT_TRUE(p.HasFormatError()) << engine::Utf16::ToUtf8(text);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bad placeholder")) << engine::Utf16::ToUtf8(text);
        EXPECT_EQ(p.GetProcessed({Plain(u"a"), Plain(u"b")}), ProcessedLanguageData::ProcessedLanguage::FormatError());
        // With an empty list the count check alone would let "A{x}B" pass, as it has no valid
        // number; the error flag has to stop it.
        EXPECT_EQ(p.GetProcessed(std::vector<ProcessedStringPtr>{}),
                  ProcessedLanguageData::ProcessedLanguage::FormatError());
    }
    // One entry is enough for {0}, so the count check passes and the null itself must be caught.
    PreProcessedString nullSubstitution = Parse(u"A{0}");
    EXPECT_EQ(nullSubstitution.GetProcessed({nullptr}), ProcessedLanguageData::ProcessedLanguage::FormatError());
}

TEST_F(PreProcessedStringTest, GlyphTagsInsertCharactersInTheirSlot) {
    // Each nine-character tag shrinks to one icon, so 29 characters become 13 and the icons sit at
    // 6 and 12.
    PreProcessedString p = Parse(u"Press [Confirm] now [Confirm]");
    ProcessedStringPtr s = p.GetProcessed();
    ASSERT_EQ(s->GetString(), u"Press \uE000 now \uE000");
    EXPECT_TRUE(s->IsMultiFont());
    // The space before the first icon shows that the slot change starts at the icon and not
    // earlier.
    EXPECT_EQ(s->GetFontLookup(5), 0);
    EXPECT_EQ(s->GetFontLookup(6), 4);
    EXPECT_EQ(s->GetFontLookup(12), 4);
}

TEST_F(PreProcessedStringTest, ColourTagsFillForwardAndReturnToDefault) {
    PreProcessedString p = Parse(u"ab[red]cd[/c]ef");
    ProcessedStringPtr s = p.GetProcessed();
    ASSERT_EQ(s->GetString(), u"abcdef");
    ASSERT_TRUE(s->IsMultiColor());
    EXPECT_FALSE(s->GetColorLookup(0).HasOverrideColor()) << "before the first tag: no override";
    EXPECT_FALSE(s->GetColorLookup(1).HasOverrideColor());
    EXPECT_EQ(s->GetColorLookup(2).GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(s->GetColorLookup(3).GetColor(), engine::Color(1, 0, 0, 1)) << "filled forward";
    EXPECT_TRUE(s->GetColorLookup(4).IsReturnToDefault());
    EXPECT_TRUE(s->GetColorLookup(5).IsReturnToDefault());

    log.Clear();
    // Once the tag is erased, no character is left at index 3 to carry its command. The logged
    // text is the original, still with its tag.
    PreProcessedString trailing = Parse(u"end[/c]");
    EXPECT_EQ(trailing.GetProcessed()->GetString(), u"end");
    EXPECT_FALSE(trailing.IsMultiColor()) << "a tag with nothing after it is dropped";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error in string: end[/c]"));
}

TEST_F(PreProcessedStringTest, MissingGlyphsFallBackToATextFontButNeverToIconSlots) {
    PreProcessedString p = Parse(u"aあ\uE001");
    ProcessedStringPtr s = p.GetProcessed();
    EXPECT_EQ(s->GetFontLookup(0), 0);
    EXPECT_EQ(s->GetFontLookup(1), 1) << "kana only in slot 1";
    EXPECT_EQ(s->GetFontLookup(2), 0) << "only slot 4 has it: stays in the default slot";
    // The message gives the character code in decimal: あ is U+3042, which is 12354.
    EXPECT_TRUE(log.Contains("Couldn't find character: 12354(あ) in 0"));

    // The search starts at slot 0 whatever the default is, so it also finds fonts below the
    // default slot.
    PreProcessedString kanaDefault = Parse(u"あa", 1);
    EXPECT_EQ(kanaDefault.GetProcessed()->GetFontLookup(1), 0) << "Latin from slot 0 under a kana default";
}

TEST_F(PreProcessedStringTest, SubstitutionEquivalenceComparesPlaceholderSets) {
    EXPECT_TRUE(Parse(u"{0} and {1}").IsSubstitutionEquivalent(Parse(u"{1}{0}{1}")));
    EXPECT_FALSE(Parse(u"{0}").IsSubstitutionEquivalent(Parse(u"{0}{1}")));
    // Two texts without placeholders both have an empty set of numbers, so they are equivalent
    // although their words differ.
    EXPECT_TRUE(Parse(u"none").IsSubstitutionEquivalent(Parse(u"nichts")));
}

TEST(ProcessedStringTest, InPlaceEditsOnlyApplyToPlainTexts) {
    auto plain = ProcessedString::Make(u"abc", 0);
    plain->ReplaceTextSimpleOnly(u"Xyz");
    plain->ReplaceTextSimpleOnly(u"xyz");
    EXPECT_EQ(plain->GetString(), u"xyz");
    EXPECT_EQ(plain->GetStringUpper(), u"XYZ");
    // Two edits raise the version from 0 to 2, and the upper-case form follows the text.
    EXPECT_EQ(plain->GetInternalVersion(), 2);

    // The three colours override nothing, yet a text made with a colour array is not plain, so the
    // edit is refused and the version stays 0.
    auto coloured = ProcessedString::Make(u"abc", std::vector<FontColor>(3), 0);
    coloured->ReplaceTextSimpleOnly(u"changed");
    EXPECT_EQ(coloured->GetString(), u"abc");
    EXPECT_EQ(coloured->GetInternalVersion(), 0);
}

TEST(ProcessedStringTest, LookupsOutsideTheArraysAnswerTheSharedValues) {
    engine::LogCapture log;
    // Three characters but a single slot: the mismatch is logged, the one entry still answers for
    // index 0, and index 2 falls back to slot 0.
    auto s = ProcessedString::Make(u"abc", std::vector<int>{1});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lengths don't match!"));
    EXPECT_EQ(s->GetString(), u"abc") << "kept unchanged";
    EXPECT_EQ(s->GetFontLookup(0), 1);
    EXPECT_EQ(s->GetFontLookup(2), 0);
    EXPECT_FALSE(s->GetColorLookup(7).HasOverrideColor());
    EXPECT_EQ(s->GetCharacterSimple(9), u'\0');
}

TEST(ProcessedStringTest, FreeTextFindsItsSlotsInTheReferenceGroup) {
    engine::LogCapture log;
    // Expects that no reference group is set yet. The group is set through a static function and
    // not per string, so this part has to come before the call below.
    ProcessedString unset(u"ab");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[LANGUAGE] Reference font group is not set - cannot search fonts!"));
    EXPECT_EQ(unset.GetFontLookup(1), 0);
    {
        // Needs a capture of its own, because the outer one already holds this error from "ab".
        engine::LogCapture quiet;
        ProcessedString blank(u"");
        EXPECT_FALSE(quiet.Contains(engine::LogLevel::Error, "[LANGUAGE] Reference font group is not set"))
            << "a blank has nothing to look up";
    }

    LocalisationTestWorld world;
    ProcessedString::SetReferenceFontGroup(&world.group);
    // One character for each outcome: found in slot 0, in slot 1, in slot 4, and nowhere. Unlike
    // the fallback in PreProcessedString, this search does reach slot 4.
    ProcessedString name(u"Aあ\uE000\u4E00");
    EXPECT_EQ(name.GetFontLookup(0), 0);
    EXPECT_EQ(name.GetFontLookup(1), 1);
    EXPECT_EQ(name.GetFontLookup(2), 4) << "free text searches every keyed font";
    EXPECT_EQ(name.GetFontLookup(3), 0) << "found nowhere: slot 0";

    // The same あ was found in slot 1 above, so the answer 0 comes from this switch alone.
    world.kana->SetKeyedTable(false);
    ProcessedString indexed(u"あ");
    EXPECT_EQ(indexed.GetFontLookup(0), 0) << "fonts indexed by code are not searched";
}

TEST(PreProcessedStringMissing, IsTheSharedMissingText) {
    const PreProcessedStringPtr& missing = PreProcessedString::Missing();
    EXPECT_EQ(missing->GetIdentifier(), "misc_missing");
    EXPECT_EQ(missing->GetProcessed()->GetString(), u"***MISSING***");
    EXPECT_EQ(missing->GetVersion(), -1);
    EXPECT_TRUE(missing->IsSimple());
    // A second call must answer the same object, not an equal one.
    EXPECT_EQ(PreProcessedString::Missing(), missing);
}

}  // namespace
