/*
 * Checks the vertex arrays, measurements and anchor offsets that MultiFontTextGeometry yields for
 * short strings, with numbers that can be worked out by hand. Each case sets fields of the mesh
 * data, calls Build to fill the arrays, then reads corners, colours or texture coordinates at four
 * vertices per character. Measuring goes through the same formatted string that Build has just
 * set, so a measurement has to follow the Build it belongs to.
 */
#include "game/interface/localisation/MultiFontTextGeometry.h"

#include <gtest/gtest.h>

#include "game/interface/testing/LocalisationTestWorld.h"

namespace {

// Glyphs: advance 10, quad (0, 8)-(8, -2) from the pen; lines 12 high, base line raised by 2.
class MultiFontTextGeometryTest : public ::testing::Test {
protected:
    // Leaves the inputs in the fixture because the formatted string only points at the break list
    // and later measurements read both. The arrays start with odd values such as 99, so a zero
    // found afterwards was written by the geometry code. They are sized from maxChars, which
    // therefore has to be set before the call.
    int Build(ProcessedStringPtr text, std::vector<int> breaks = {}, engine::Color32 color = {255, 255, 255, 255}) {
        m_breaks = std::move(breaks);
        str._string = std::move(text);
        str.m_linebreaks = &m_breaks;
        const size_t n = static_cast<size_t>(data.maxChars) * 4;
        pos.assign(n, engine::Vector3(99, 99, 99));
        uv.assign(n, engine::Vector2(9, 9));
        uv2.assign(n, engine::Vector2(9, 9));
        colors.assign(n, engine::Color32(1, 2, 3, 4));
        return MultiFontTextGeometry::SetTextMeshGeom(pos, uv, uv2, colors, 0, Geometry(), color);
    }
    // Refills the shared record on each call, so a change to the data or the string made after
    // Build is seen by the next measurement.
    const MultiFontTextGeometry::GeomDataMulti& Geometry() {
        return MultiFontTextGeometry::Data(data, world.group.GetFontList(0), str);
    }
    static ProcessedStringPtr Plain(const std::u16string& text) { return ProcessedString::Make(text, 0); }
    engine::Vector3 QuadTopLeft(int quad) const { return pos[static_cast<size_t>(quad) * 4]; }

    LocalisationTestWorld world;
    MultiFontTextMeshData data;
    FormattedString str;
    std::vector<int> m_breaks;
    std::vector<engine::Vector3> pos;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Vector2> uv2;
    std::vector<engine::Color32> colors;
};

TEST_F(MultiFontTextGeometryTest, ALowerLeftTwoLineTextIsRaisedByOneLineHeight) {
    data.anchor = 6;
    // The line feed takes a place in the string but no quad, so four characters are drawn and quad
    // 2 is the "c".
    EXPECT_EQ(Build(Plain(u"ab\ncd")), 4);
    EXPECT_EQ(MultiFontTextGeometry::GetMeshDimensionsForString(str, Geometry()), engine::Vector2(20, -24));
    EXPECT_EQ(MultiFontTextGeometry::GetYAnchorForHeight(-24, Geometry()), 12.0f) << "ya = H for a height of -2H";
    EXPECT_EQ(QuadTopLeft(0), engine::Vector3(0, 12 + 2 + 8, 0));
    EXPECT_EQ(QuadTopLeft(1), engine::Vector3(10, 22, 0));
    EXPECT_EQ(QuadTopLeft(2), engine::Vector3(0, 10, 0)) << "the second line one line height lower";
    EXPECT_EQ(pos[3], engine::Vector3(8, 12, 0)) << "vertex 3 is the bottom-right corner";
    data.anchor = 0;
    EXPECT_EQ(MultiFontTextGeometry::GetYAnchorForHeight(-24, Geometry()), -12.0f);
}

TEST_F(MultiFontTextGeometryTest, ACentredLineMovesLeftByHalfItsWidthSnappedToTexels) {
    data.anchor = 1;
    data.spacing = 1.0f;  // three advances of 11: a width of 33
    // The offset is worked out for the line as a whole: -33 / 2 = -16.5, snapped to -17, is added
    // to the first and the last character alike.
    Build(Plain(u"abc"));
    EXPECT_EQ(QuadTopLeft(0).x, -17.0f) << "-16.5 taken down to a whole texel";
    EXPECT_EQ(QuadTopLeft(2).x, 22.0f - 17.0f);
    // The last argument is the font version; the fixture, and with it this font, is built anew for
    // the next test.
    world.latin->SetMetrics(LocalisationTestWorld::kLineHeight, LocalisationTestWorld::kBaseline, {1, 1}, 1);
    Build(Plain(u"abc"));
    EXPECT_EQ(QuadTopLeft(0).x, -16.5f) << "fonts before version 2 are not snapped";
    data.anchor = 2;
    Build(Plain(u"abc"));
    EXPECT_EQ(QuadTopLeft(0).x, -33.0f);
}

TEST_F(MultiFontTextGeometryTest, ASpaceAtALineBreakIsNeitherDrawnNorCounted) {
    data.anchor = 0;
    // Position 2 is the space itself, so the four visible characters fill quads 0 to 3 and quad 4,
    // starting at vertex 16, is the first one left over.
    EXPECT_EQ(Build(Plain(u"ab cd"), {2}), 4);
    EXPECT_EQ(MultiFontTextGeometry::GetMeshDimensionsForString(str, Geometry()), engine::Vector2(20, -24));
    EXPECT_EQ(QuadTopLeft(2), engine::Vector3(0, -24 + 2 + 8, 0)) << "c starts the second line";
    EXPECT_EQ(QuadTopLeft(4), engine::Vector3()) << "unused quads are zeroed";
    EXPECT_EQ(colors[16], engine::Color32(0, 0, 0, 0));

    EXPECT_EQ(Build(Plain(u"abcd"), {2}), 4) << "a visible character at a break starts the new line";
    EXPECT_EQ(QuadTopLeft(2), engine::Vector3(0, -14, 0));
}

TEST_F(MultiFontTextGeometryTest, NoMoreThanMaxCharsAreDrawnOrMeasured) {
    data.maxChars = 16;
    // The text has 20 characters; 16 of them at an advance of 10 give the width of 160.
    EXPECT_EQ(Build(Plain(u"abcdefghijklmnopqrst")), 16);
    EXPECT_EQ(MultiFontTextGeometry::GetMeshDimensionsForString(str, Geometry()).x, 160.0f);
    int vertices = 0;
    int indices = 0;
    MultiFontTextGeometry::GetTextMeshGeomDesc(vertices, indices, Geometry());
    // The sizes follow maxChars and not the text: 16 * 4 vertices and 16 * 6 indices.
    EXPECT_EQ(vertices, 64);
    EXPECT_EQ(indices, 96);
    std::vector<int32_t> triangles(12);
    data.maxChars = 2;
    MultiFontTextGeometry::SetTextMeshIndices(triangles, 0, 0, Geometry(), 0);
    // A quad is the triangles (0, 1, 3) and (2, 0, 3); the second quad repeats them with 4 added.
    EXPECT_EQ(triangles, (std::vector<int32_t>{0, 1, 3, 2, 0, 3, 4, 5, 7, 6, 4, 7}));
}

TEST_F(MultiFontTextGeometryTest, ColourCommandsCarryOverSubstitutionsAndTheMeshAlphaRules) {
    PreProcessedString coloured("k", u"[red]ab{0}", &world.table, 1, 0, &world.group, 0);
    // The grey of the mesh colour must not show up here; only its alpha does, 0.5 becoming 128.
    Build(coloured.GetProcessed({Plain(u"cd")}), {}, engine::Color32::FromColor(engine::Color(0.2f, 0.2f, 0.2f, 0.5f)));
    EXPECT_EQ(colors[0], engine::Color32(255, 0, 0, 128)) << "the run's colour with the mesh alpha";
    // Vertex 8 opens quad 2, the "c", which is the first character that came in through {0}.
    EXPECT_EQ(colors[8], engine::Color32(255, 0, 0, 128)) << "the substitution keeps the run's colour";

    PreProcessedString back("k", u"[red]ab[/c]cd", &world.table, 1, 0, &world.group, 0);
    Build(back.GetProcessed(), {}, engine::Color32(10, 20, 30, 255));
    EXPECT_EQ(colors[4], engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(colors[8], engine::Color32(10, 20, 30, 255)) << "return-to-default restores the mesh colour";
}

TEST_F(MultiFontTextGeometryTest, SlotsGoToTheSecondTextureCoordinatesAndGlyphsFallBack) {
    PreProcessedString mixed("k", u"aあ[Confirm]\u4E00", &world.table, 1, 0, &world.group, 0);
    // The button prompt counts as one character, so the four quads are the letter, the kana, the
    // prompt and the character without a glyph.
    EXPECT_EQ(Build(mixed.GetProcessed()), 4);
    EXPECT_EQ(uv2[0], engine::Vector2(0, 0));
    EXPECT_EQ(uv2[4], engine::Vector2(1, 1));
    EXPECT_EQ(uv2[8], engine::Vector2(4, 4));
    // Vertices 12 and 13 are the top corners of quad 3; ordinary glyphs here are 8 wide, so a
    // width of 6 tells glyph 0 from them.
    EXPECT_EQ(pos[13].x - pos[12].x, 6.0f) << "a character no font has is drawn with glyph 0";
    EXPECT_EQ(uv[4], world.kana->FindGlyph(u'あ')->uv0);
}

TEST_F(MultiFontTextGeometryTest, KerningMovesTheNextCharacter) {
    world.latin->AddKerningPair(u'a', u'b', -3.0f);
    Build(Plain(u"ab"));
    EXPECT_EQ(MultiFontTextGeometry::GetMeshDimensionsForString(str, Geometry()).x, 20.0f) << "kerning off";
    data.kerning = true;
    data.scale = engine::Vector3(2, 2, 1);
    Build(Plain(u"ab"));
    // The pair value is scaled along with the advance: (10 - 3) * 2 = 14, and the whole width is
    // (10 - 3 + 10) * 2 = 34.
    EXPECT_EQ(QuadTopLeft(1).x, 2 * (10.0f - 3.0f));
    EXPECT_EQ(MultiFontTextGeometry::GetMeshDimensionsForString(str, Geometry()).x, 2 * 17.0f);
}

}  // namespace
