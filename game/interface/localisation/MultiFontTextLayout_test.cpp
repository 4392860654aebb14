/*
 * Checks where lines break and how far a text is shrunk, using glyphs of equal width so that
 * positions can be counted by hand. Most cases go through Breaks, which parses the text, lays it
 * out and leaves the size in a fixture field for the next expectation. The last two run FormatText
 * and compare the fit factor with the value its halving steps lead to.
 */
#include "game/interface/localisation/MultiFontTextLayout.h"

#include <gtest/gtest.h>

#include "game/interface/testing/LocalisationTestWorld.h"

namespace {

// Every glyph is 10 wide and lines are 12 high; the line width is wordWrapWidth (texel size 1).
class MultiFontTextLayoutTest : public ::testing::Test {
protected:
    // At 10 per glyph, a width of 55 takes five characters; the sixth would reach 60.
    void SetUp() override {
        data.formatting = true;
        data.wordWrapWidth = 55;
    }
    // Also overwrites the measured size, so expectations on it refer to the latest call.
    std::vector<int> Breaks(const std::u16string& text, int style = 0) {
        ProcessedStringPtr s = Parse(text, style);
        measured = MultiFontTextLayout::Layout(data, world.group.GetFontList(0), *s, breaks);
        return breaks;
    }
    ProcessedStringPtr Parse(const std::u16string& text, int style) {
        PreProcessedString p("k", text, &world.table, 1, style == 1 ? 1 : 0, &world.group, style);
        return p.GetProcessed();
    }

    LocalisationTestWorld world;
    MultiFontTextMeshData data;
    std::vector<int> breaks;
    engine::Vector2 measured;
};

TEST_F(MultiFontTextLayoutTest, WesternTextBreaksAtTheLastSpaceBeforeTheOverflow) {
    // The "e" would end at 70, so the line breaks at the space at position 5 and the scan goes on
    // behind it. The first line counts as 50, without that space.
    EXPECT_EQ(Breaks(u"ab cd ef"), std::vector<int>{5});
    EXPECT_EQ(measured.x, 50.0f);
    EXPECT_EQ(measured.y, 24.0f) << "two lines of 12";
    // The second line starts at position 6 and overflows at the "i", which puts the next break at
    // the space at 11.
    EXPECT_EQ(Breaks(u"ab cd ef gh ij kl"), (std::vector<int>{5, 11}));
    EXPECT_EQ(Breaks(u"ab\ncd"), std::vector<int>{}) << "a line feed is no break position";
    EXPECT_EQ(measured.y, 24.0f);
}

TEST_F(MultiFontTextLayoutTest, ANoBreakSpaceKeepsWordsTogether) {
    data.wordWrapWidth = 35;
    // The "c" would end at 40, past 35, and the space at 2 is the last place to break.
    EXPECT_EQ(Breaks(u"ab cd"), std::vector<int>{2});
    EXPECT_EQ(Breaks(u"ab\u00A0cd"), std::vector<int>{});
    EXPECT_EQ(measured.x, 50.0f) << "the joined words run past the line";
}

TEST_F(MultiFontTextLayoutTest, ALongWordOverflowsUnlessSplitWordsIsOn) {
    data.wordWrapWidth = 35;
    EXPECT_EQ(Breaks(u"abcdefgh"), std::vector<int>{});
    EXPECT_EQ(measured.x, 80.0f);
    data.splitWords = true;
    // Three characters fill 30 of 35, so each cut comes three further on; three lines of 12 make
    // the height of 36.
    EXPECT_EQ(Breaks(u"abcdefgh"), (std::vector<int>{3, 6})) << "cut at the first character that does not fit";
    EXPECT_EQ(measured.y, 36.0f);
}

TEST_F(MultiFontTextLayoutTest, WithoutWrappingThereAreNoBreaks) {
    data.formatting = false;
    EXPECT_EQ(Breaks(u"ab cd ef"), std::vector<int>{});
    EXPECT_EQ(measured, engine::Vector2(0, 0));
    data.formatting = true;
    data.wordWrapWidth = 0;
    EXPECT_EQ(Breaks(u"ab cd ef"), std::vector<int>{});
}

TEST_F(MultiFontTextLayoutTest, NonWesternLinesHoldAtLeastFiveCharacters) {
    data.wordWrapWidth = 25;
    // Only two characters fit into 25, but the third to fifth are kept because the line holds
    // fewer than five; the sixth, at position 5, opens the next line.
    EXPECT_EQ(Breaks(u"あいうえおかきくけこ", 1), std::vector<int>{5});
    EXPECT_EQ(Breaks(u"あいうえおかきくけこ", 0), std::vector<int>{}) << "the same text under western rules: one word";
}

TEST_F(MultiFontTextLayoutTest, NonWesternBreaksAvoidForbiddenStartAndEndCharacters) {
    data.wordWrapWidth = 25;
    EXPECT_EQ(Breaks(u"あいうえおーかきくけ", 1), std::vector<int>{6}) << "ー may not begin a line";
    // The bracket at 4 is kept as the fifth character and the one at 5 because it follows the
    // bracket, so the first break allowed is at 6.
    EXPECT_EQ(Breaks(u"あいうえ「かきくけこ", 1), std::vector<int>{6}) << "「 may not end a line";
    EXPECT_EQ(Breaks(u"あいうえおabcdeかきくけ", 1), std::vector<int>{11})
        << "none inside or right after Latin letters";
}

TEST_F(MultiFontTextLayoutTest, NonWesternBreaksLookAheadForLineFeedsAndBoxedFullStops) {
    data.wordWrapWidth = 25;
    EXPECT_EQ(Breaks(u"あいうえおかき\nくけ", 1), std::vector<int>{}) << "a line feed within the next 2 characters";
    EXPECT_EQ(Breaks(u"あいうえおかき。くけ", 1), std::vector<int>{5}) << "without a box, 。 is only a forbidden start";
    data.areaHeight = 100;
    // The full stop is at 7: positions 5 and 6 lie within three characters before it, 7 may not
    // begin a line, and 8 is the first that can.
    EXPECT_EQ(Breaks(u"あいうえおかき。くけ", 1), std::vector<int>{8}) << "with a box, no break shortly before 。";
    EXPECT_EQ(Breaks(u"あいうえおかき!くけ", 1), std::vector<int>{8}) << "nor before !";
}

TEST_F(MultiFontTextLayoutTest, ShrinkToFitHalvesTheOverflowPerPassForAtMostTenPasses) {
    data.wordWrapWidth = 100;
    data.areaHeight = 12;
    ProcessedStringPtr twoLines = Parse(u"ab\ncd", 0);
    int layouts = MultiFontTextLayout::FormatText(data, world.group.GetFontList(0), *twoLines, breaks);
    // Twice as tall: 0.75 after the first pass, then f = f / 2 + 1 / 4, which never quite fits.
    float expected = 1.0f;
    // The text measures 24 * f against a box of 12. Each pass halves the distance to 0.5: 1, 0.75,
    // 0.625 and so on, leaving 0.5 / 1024 after ten.
    for (int pass = 0; pass < 10; ++pass) expected = expected * (12.0f / (24.0f * expected) + 1.0f) / 2.0f;
    EXPECT_EQ(layouts, 10);
    EXPECT_NEAR(data.scaleModificationFit.x, expected, 1e-5f);
    EXPECT_NEAR(expected, 0.5f + 0.5f / 1024.0f, 1e-5f);

    data.areaHeight = 30;
    EXPECT_EQ(MultiFontTextLayout::FormatText(data, world.group.GetFontList(0), *twoLines, breaks), 1);
    EXPECT_EQ(data.scaleModificationFit, engine::Vector3(1, 1, 1)) << "a fitting text resets the factor";

    data.areaHeight = 12;
    // Without wrapping the box height plays no part, so the factor stays at 1 although the text is
    // too tall.
    data.formatting = false;
    EXPECT_EQ(MultiFontTextLayout::FormatText(data, world.group.GetFontList(0), *twoLines, breaks), 1);
    EXPECT_EQ(data.scaleModificationFit, engine::Vector3(1, 1, 1));
}

TEST_F(MultiFontTextLayoutTest, ShrinkingAWideWordRunsUntilItFitsOrTenPasses) {
    data.wordWrapWidth = 50;
    data.areaHeight = 100;
    data.splitWords = false;
    ProcessedStringPtr word = Parse(u"abcdefgh", 0);
    int layouts = MultiFontTextLayout::FormatText(data, world.group.GetFontList(0), *word, breaks);
    // The word is 80 wide in a box of 50. The factor goes 1, 0.8125, 0.71875 and so on towards
    // 0.625 without reaching it, so all ten passes are used.
    EXPECT_EQ(layouts, 10);
    EXPECT_LT(data.scaleModificationFit.x, 0.7f);
    EXPECT_GT(data.scaleModificationFit.x, 50.0f / 80.0f);
}

}  // namespace
