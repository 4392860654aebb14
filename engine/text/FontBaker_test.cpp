/*
 * Bakes installed faces into fresh Font objects and reads the glyph records, kerning pairs and
 * atlas back through the font's queries. Tests that need a face skip themselves when its file is
 * absent; the one for a bad path needs none and goes on to fill its font by hand. Some checks are
 * relations, such as which corner is higher, while the kerning amounts are exact for one face at
 * 32 pixels. Changing the size in the shared request helper, or the face, therefore moves those
 * numbers. The margin and spacing limits repeat constants of the baker and have to change with
 * them.
 */
#include "engine/text/FontBaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace {

const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kJapaneseFont = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";

// Kerning stays on and the remaps empty, as Request defaults; a test appends its own remaps
// afterwards. The order of the codes does not matter, because Bake sorts them and drops
// duplicates.
engine::FontBaker::Request RequestFor(const char* file, std::u16string codes) {
    engine::FontBaker::Request request;
    request.file = file;
    request.pixelSize = 32;
    request.codes.assign(codes.begin(), codes.end());
    return request;
}

TEST(FontBakerTest, BakesGlyphRecordsIntoOneAtlas) {
    if (!std::filesystem::exists(kLatinFont)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    engine::Font font;
    std::string error;
    ASSERT_TRUE(engine::FontBaker::Bake(RequestFor(kLatinFont, u"AVg .\u00E9"), font, error)) << error;

    EXPECT_GT(font.GetLineHeight(), 32.0f);
    EXPECT_GT(font.GetBaselineOffset(), 0.0f) << "the descent raises the base line";
    EXPECT_EQ(font.GetVersion(), engine::Font::kCurrentVersion);
    ASSERT_TRUE(font.HasGlyph(u'A'));
    const engine::FontGlyph& a = *font.FindGlyph(u'A');
    EXPECT_GT(a.advance, 10.0f);
    EXPECT_GT(a.p0.y, a.p1.y) << "p0 is the top corner, y up";
    EXPECT_LT(a.p0.x, a.p1.x);
    EXPECT_GT(a.uv0.y, a.uv1.y) << "v up: the glyph's top is nearer v = 1";
    const engine::FontGlyph& g = *font.FindGlyph(u'g');
    EXPECT_LT(g.p1.y, 0.0f) << "a descender goes below the base line";
    const engine::FontGlyph& space = *font.FindGlyph(u' ');
    // Exact equality holds because Bake adds no margin to a glyph with an empty bitmap; with the
    // margin of 2 on each side the corners would lie 4 apart.
    EXPECT_EQ(space.p0.x, space.p1.x) << "a space has no quad";
    EXPECT_GT(space.advance, 0.0f);

    ASSERT_TRUE(font.HasGlyph(10)) << "every font holds a line feed";
    EXPECT_EQ(font.FindGlyph(10)->advance, 0.0f);
    ASSERT_TRUE(font.HasGlyph(0)) << "and a fallback glyph";
    EXPECT_FALSE(font.HasGlyph(u'Z'));
    // Compares addresses: the fallback has to be the stored glyph 0 itself, not an equal record.
    EXPECT_EQ(&font.GetGlyphOrFallback(u'Z'), font.FindGlyph(0));

    EXPECT_GT(font.GetAtlasWidth(), 0);
    EXPECT_EQ(font.GetAtlasPixels().size(), static_cast<size_t>(font.GetAtlasWidth() * font.GetAtlasHeight()));
    EXPECT_EQ(font.GetMaterial()->GetMainTexture(), font.GetAtlasTexture());
    EXPECT_EQ(font.GetAtlasTexture()->GetWidth(), font.GetAtlasWidth());
    size_t inked = 0;
    // Coverage runs from 0 to 255, so this counts texels that are more than half covered.
    for (uint8_t p : font.GetAtlasPixels()) inked += p > 128;
    EXPECT_GT(inked, 100u) << "the glyphs are drawn into the atlas";

    float kern = 0.0f;
    EXPECT_TRUE(font.GetKerning(u'A', u'V', kern)) << "the face's kerning table gives the AV pair";
    EXPECT_LT(kern, 0.0f);
}

// Every pair of baked characters the face kerns, in the order of the baked glyphs (the missing
// box, the codes in order, then remaps), with a remapped code kerning as the glyph it shows.
TEST(FontBakerTest, KerningPairsAreEveryKernedPairOfTheBakedCharactersInGlyphOrder) {
    if (!std::filesystem::exists(kLatinFont)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    // The codes are out of order on purpose. Bake sorts them to '.', A, T, V, o behind the missing
    // box, which gives them places 1 to 5 in the glyph list, and the remapped x follows at 6.
    engine::FontBaker::Request request = RequestFor(kLatinFont, u"oVTA.");
    // x and A now share one face glyph, so a single listed pair yields several: (A, V) gives
    // places (2, 4) and (6, 4), that is A V and x V.
    request.remaps = {{u'x', U'A'}};
    engine::Font font;
    std::string error;
    ASSERT_TRUE(engine::FontBaker::Bake(request, font, error)) << error;
    struct Pair {
        char16_t first, second;
        float amount;
    };
    // As FreeType kerns each pair of these glyphs at 32 pixels.
    const std::vector<Pair> expected = {
        {u'A', u'.', -1}, {u'A', u'A', 1},  {u'A', u'T', -2}, {u'A', u'V', -2}, {u'A', u'o', -1}, {u'A', u'x', 1},
        {u'T', u'.', -4}, {u'T', u'A', -2}, {u'T', u'T', -1}, {u'T', u'o', -5}, {u'T', u'x', -2}, {u'V', u'.', -4},
        {u'V', u'A', -2}, {u'V', u'o', -2}, {u'V', u'x', -2}, {u'o', u'.', -1}, {u'x', u'.', -1}, {u'x', u'A', 1},
        {u'x', u'T', -2}, {u'x', u'V', -2}, {u'x', u'o', -1}, {u'x', u'x', 1}};
    std::vector<std::tuple<char16_t, char16_t, float>> want, got;
    for (const Pair& p : expected) want.emplace_back(p.first, p.second, p.amount);
    for (const engine::FontKerningPair& p : font.GetKerningPairs()) got.emplace_back(p.first, p.second, p.amount);
    // Comparing whole lists also catches a missing, extra, repeated or reordered pair.
    EXPECT_EQ(got, want);
}

TEST(FontBakerTest, RemapsBakeAnotherCodesGlyphAndTheJapaneseFaceHasKana) {
    if (!std::filesystem::exists(kJapaneseFont)) GTEST_SKIP() << "fonts-vlgothic is not installed";
    engine::Font font;
    auto request = RequestFor(kJapaneseFont, u"\u3042\u6F22\u3002A");
    // Bake renders the source glyph a second time for this code, with its own place in the atlas,
    // so the two records share the advance but not the texture corners.
    request.remaps.emplace_back(0xE000, U'\u3042');
    std::string error;
    ASSERT_TRUE(engine::FontBaker::Bake(request, font, error)) << error;
    for (char16_t c : std::u16string(u"\u3042\u6F22\u3002A")) EXPECT_TRUE(font.HasGlyph(c)) << int(c);
    ASSERT_TRUE(font.HasGlyph(0xE000));
    EXPECT_EQ(font.FindGlyph(0xE000)->advance, font.FindGlyph(u'\u3042')->advance);
}

TEST(FontBakerTest, ABadFileIsAnErrorAndIndexedTablesLookUpByCode) {
    engine::Font font;
    std::string error;
    // Bake gives up on opening the file, before it touches the font, so the same font can be built
    // by hand below.
    EXPECT_FALSE(engine::FontBaker::Bake(RequestFor("/nonexistent/font.ttf", u"A"), font, error));
    EXPECT_FALSE(error.empty());

    // In the indexed table 'b' is entry 98. That leaves 97 ('a') inside the table without a glyph,
    // while 0x3042 (12354) lies past its end; a lookup has to answer no in both cases.
    font.SetKeyedTable(false);
    font.SetGlyph(u'b', engine::FontGlyph{{0, 1}, {1, 0}, {}, {}, 3.0f, false});
    font.EnsureControlGlyphs();
    EXPECT_TRUE(font.HasGlyph(u'b'));
    EXPECT_FALSE(font.HasGlyph(u'a')) << "an empty entry inside the table";
    EXPECT_FALSE(font.HasGlyph(u'\u3042')) << "a code beyond the table";
    EXPECT_TRUE(font.HasGlyph(10));
}

}  // namespace

namespace {

// The character map alone must name exactly the codes a bake gives a glyph: fonts answer
// "has this glyph" from it until they are first drawn.
TEST(FontBakerTest, CoverageNamesTheCodesABakeGivesAGlyph) {
    if (!std::filesystem::exists(kLatinFont)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    // The doubled A has to come out once, and U+3042, which this face lacks, not at all.
    auto request = RequestFor(kLatinFont, u"AAb \u00E9\u3042\u0000\n\uE001");
    request.remaps.emplace_back(0xE000, U'\u2715');  // a symbol the face has
    // A remap first removes the code's own glyph and only then looks for the source, so a missing
    // source leaves the code with nothing.
    request.remaps.emplace_back(u'b', U'\u3042');    // the face lacks it: 'b' loses its glyph
    request.remaps.emplace_back(0xE002, U'\u3042');
    std::vector<char16_t> coverage;
    std::string error;
    ASSERT_TRUE(engine::FontBaker::Coverage(request, coverage, error)) << error;
    engine::Font font;
    ASSERT_TRUE(engine::FontBaker::Bake(request, font, error)) << error;
    std::vector<char16_t> baked;
    // The counter is wider than char16_t because a 16-bit one would wrap from 0xFFFF to 0 and the
    // loop would not end. Counting upwards also leaves the list sorted, as Coverage returns its
    // own.
    for (char32_t code = 0; code <= 0xFFFF; ++code)
        if (font.HasGlyph(static_cast<char16_t>(code))) baked.push_back(static_cast<char16_t>(code));
    EXPECT_EQ(coverage, baked);
    EXPECT_EQ(coverage, (std::vector<char16_t>{0, 10, u' ', u'A', 0xE9, 0xE000}));

    EXPECT_FALSE(engine::FontBaker::Coverage(RequestFor("/nonexistent/font.ttf", u"A"), coverage, error));
}

}  // namespace

// Small text draws a glyph at a fraction of its baked size, sampled from reduced atlas levels. A
// thin glyph's quad carries an empty margin, so that it still covers a pixel, and quads keep a
// reduced level's block apart, so that none averages in its neighbour.
TEST(FontBakerTest, EachQuadCarriesAnEmptyMarginAndQuadsKeepApartInTheAtlas) {
    if (!std::filesystem::exists(kLatinFont)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    engine::Font font;
    std::string error;
    // Mixes thin glyphs, whose quads need the margin, with a wide one and one that drops below the
    // base line.
    const std::u16string codes = u"ilMa.j|";
    ASSERT_TRUE(engine::FontBaker::Bake(RequestFor(kLatinFont, codes), font, error)) << error;
    const float w = static_cast<float>(font.GetAtlasWidth());
    const float h = static_cast<float>(font.GetAtlasHeight());
    const std::vector<uint8_t>& atlas = font.GetAtlasPixels();
    struct Box {
        int x0, y0, x1, y1;  // atlas pixels, top down, end exclusive
    };
    std::vector<Box> boxes;
    for (char16_t code : codes) {
        ASSERT_TRUE(font.HasGlyph(code));
        // Turns texture corners back into atlas rows and columns. v runs up while rows run down,
        // hence 1 - v. A glyph packed at (8, 8) has its quad start at (6, 6), and rounding takes
        // out float error.
        const engine::FontGlyph& glyph = *font.FindGlyph(code);
        const Box box{
            static_cast<int>(std::lround(glyph.uv0.x * w)), static_cast<int>(std::lround((1 - glyph.uv0.y) * h)),
            static_cast<int>(std::lround(glyph.uv1.x * w)), static_cast<int>(std::lround((1 - glyph.uv1.y) * h))};
        int inkInside = 0, inkOnMargin = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                // The 2 here is the baker's kQuadMargin; the outermost two texels on every side
                // count as margin.
                const bool margin = x < box.x0 + 2 || x >= box.x1 - 2 || y < box.y0 + 2 || y >= box.y1 - 2;
                (margin ? inkOnMargin : inkInside) += atlas[static_cast<size_t>(y) * font.GetAtlasWidth() + x] > 0;
            }
        EXPECT_GT(inkInside, 0) << static_cast<char>(code);
        EXPECT_EQ(inkOnMargin, 0) << static_cast<char>(code) << "'s margin is empty";
        // The quad is the atlas box at the baked scale.
        EXPECT_FLOAT_EQ(glyph.p1.x - glyph.p0.x, static_cast<float>(box.x1 - box.x0)) << static_cast<char>(code);
        boxes.push_back(box);
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            // Being clear along one axis is enough. The 4 is the padding of 8 less a margin of 2
            // from each quad: a glyph 3 wide at x = 8 has a box from 6 to 13, the next glyph sits
            // at 19 and its box starts at 17.
            const bool apart = a.x1 + 4 <= b.x0 || b.x1 + 4 <= a.x0 || a.y1 + 4 <= b.y0 || b.y1 + 4 <= a.y0;
            EXPECT_TRUE(apart) << static_cast<char>(codes[i]) << " and " << static_cast<char>(codes[j]);
        }
}
