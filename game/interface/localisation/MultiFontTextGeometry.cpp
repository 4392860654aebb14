/*
 * Turns a formatted string whose characters may come from several fonts into a mesh with one quad
 * per drawn character. Data bundles the inputs, GetTextMeshGeomDesc tells how large the buffers
 * must be, and SetTextMeshIndices and SetTextMeshGeom fill them. The buffers are sized by maxChars
 * and not by the text, so quads left over are blanked. SetTextMeshGeom first measures the whole
 * string to place it vertically, then shifts each line sideways once its width is known.
 */
#include "game/interface/localisation/MultiFontTextGeometry.h"

#include <cmath>

#include "engine/text/Font.h"

namespace {

struct Scale {
    float sx;
    float sy;
};

Scale ScaleOf(const MultiFontTextMeshData& d) {
    return {d.scale.x * d.scaleModificationFit.x, d.scale.y * d.scaleModificationFit.y};
}

// Line height and texel snapping come from this font for the whole text, whichever slot a
// character uses.
const engine::Font* FirstFont(const MultiFontTextGeometry::GeomDataMulti& g) {
    return g.fontInst && !g.fontInst->empty() ? g.fontInst->front() : nullptr;
}

char16_t CharacterAt(const ProcessedString& text, int i, bool allCaps) {
    return allCaps ? text.GetCharacterSimpleUpper(i) : text.GetCharacterSimple(i);
}

// Looks up the pair of this character and the next in this character's font, even if the next one
// uses another slot. The last character has no partner and gets 0.
float KerningAt(const MultiFontTextGeometry::GlyphLookup& g, const ProcessedString& text, int i, bool allCaps) {
    float amount = 0.0f;
    if (!g.font || i + 1 >= text.GetLength()) return 0.0f;
    return g.font->GetKerning(CharacterAt(text, i, allCaps), CharacterAt(text, i + 1, allCaps), amount) ? amount : 0.0f;
}

}  // namespace

MultiFontTextGeometry::GlyphLookup MultiFontTextGeometry::FindGlyph(const std::vector<engine::Font*>& fonts, int slot,
                                                                    char16_t character) {
    // Static, so the pointer handed out when there is no font at all stays valid after the call.
    static const engine::FontGlyph empty;
    GlyphLookup lookup;
    if (slot >= 0 && static_cast<size_t>(slot) < fonts.size()) lookup.font = fonts[static_cast<size_t>(slot)];
    // A slot out of range or without a font falls back to the first font.
    if (!lookup.font && !fonts.empty()) lookup.font = fonts.front();
    // A no-break space is looked up as a plain space.
    const char16_t looked = character == 0x00A0 ? u' ' : character;
    if (!lookup.font) {
        lookup.glyph = &empty;
        return lookup;
    }
    if (const engine::FontGlyph* own = lookup.font->FindGlyph(looked)) {
        lookup.glyph = own;
        lookup.code = looked;
    } else {
        lookup.glyph = &lookup.font->GetGlyphOrFallback(0);
    }
    return lookup;
}

const MultiFontTextGeometry::GeomDataMulti& MultiFontTextGeometry::Data(const MultiFontTextMeshData& textMeshData,
                                                                        const std::vector<engine::Font*>& fontData,
                                                                        const FormattedString& formattedText) {
    // One instance shared by all calls, holding pointers to the arguments: the next call
    // overwrites the result, and the arguments must outlive its use.
    static GeomDataMulti tmpData;
    tmpData.textMeshData = &textMeshData;
    tmpData.fontInst = &fontData;
    tmpData.formattedText = &formattedText;
    return tmpData;
}

void MultiFontTextGeometry::GetTextMeshGeomDesc(int& numVertices, int& numIndices, const GeomDataMulti& geomData) {
    // Four corners and two triangles per quad, so maxChars 10 gives 40 vertices and 60 indices; a
    // negative maxChars counts as 0.
    const int quads = std::max(0, geomData.textMeshData->maxChars);
    numVertices = quads * 4;
    numIndices = quads * 6;
}

void MultiFontTextGeometry::SetTextMeshIndices(std::vector<int32_t>& indices, int offset, int vStart,
                                               const GeomDataMulti& geomData, int target) {
    const int quads = std::max(0, geomData.textMeshData->maxChars);
    for (int k = 0; k < quads; ++k) {
        // Both triangles share the diagonal from s to s + 3. With vStart and offset 0, the second
        // quad writes 4, 5, 7, 6, 4, 7 at indices 6 to 11.
        const int s = vStart + 4 * k;
        const size_t at = static_cast<size_t>(offset + 6 * k);
        if (at + 6 > indices.size()) return;
        indices[at + 0] = s;
        indices[at + 1] = s + 1;
        indices[at + 2] = s + 3;
        indices[at + 3] = s + 2;
        indices[at + 4] = s;
        indices[at + 5] = s + 3;
    }
}

float MultiFontTextGeometry::LineHeight(const GeomDataMulti& g) {
    const engine::Font* first = FirstFont(g);
    return ScaleOf(*g.textMeshData).sy * ((first ? first->GetLineHeight() : 0.0f) + g.textMeshData->lineSpacing);
}

// The height comes back negative because lines run downwards: three lines of height 10 give y =
// -30. Even an empty or missing string counts as one line. Only characters that take a quad count
// towards maxChars.
engine::Vector2 MultiFontTextGeometry::GetMeshDimensionsForString(const FormattedString& str, const GeomDataMulti& g) {
    const MultiFontTextMeshData& d = *g.textMeshData;
    const Scale s = ScaleOf(d);
    const float h = LineHeight(g);
    float y = 0.0f;
    float lineWidth = 0.0f;
    float widest = 0.0f;
    int counted = 0;
    if (!str._string || !g.fontInst) return {0.0f, -h};
    const ProcessedString& text = *str._string;
    for (int i = 0; i < text.GetLength() && counted < d.maxChars; ++i) {
        const char16_t c = CharacterAt(text, i, d.allCaps);
        if (c == u'\n') {
            y -= h;
            lineWidth = 0.0f;
            continue;
        }
        // The break falls before character i. A space there is swallowed, while another character
        // opens the new line.
        if (str.IsLineBreak(i)) {
            y -= h;
            lineWidth = 0.0f;
            if (c == u' ') continue;
        }
        GlyphLookup glyph = FindGlyph(*g.fontInst, text.GetFontLookup(i), c);
        lineWidth += s.sx * (glyph.glyph->advance + d.spacing);
        if (d.kerning) lineWidth += s.sx * KerningAt(glyph, text, i, d.allCaps);
        ++counted;
        widest = std::max(widest, lineWidth);
    }
    return {widest, y - h};
}

// Gives the offset of the first line; textHeight is the negative height from
// GetMeshDimensionsForString. For three lines of height 10 (-30), row 2 gives 20, so the lines sit
// at 20, 10 and 0; row 1 gives 5, for 5, -5 and -15; otherwise they sit at -10, -20 and -30.
float MultiFontTextGeometry::GetYAnchorForHeight(float textHeight, const GeomDataMulti& g) {
    const float h = LineHeight(g);
    switch (g.textMeshData->AnchorRow()) {
        case 2:
            return -textHeight - h;
        case 1: {
            float y = textHeight * -0.5f - h;
            const engine::Font* first = FirstFont(g);
            if (first && first->GetVersion() >= 2) {
                const float step = ScaleOf(*g.textMeshData).sy * first->GetTexelSize().y;
                // Rounds down to a whole texel step: y = -5.3 with a step of 0.5 becomes -5.5. The
                // check on `step` avoids a division by zero.
                if (step > 0.0f) y = std::floor(y / step) * step;
            }
            return y;
        }
        default:
            return -h;
    }
}

// Works per line, so lines of different widths are each aligned on their own: a width of 10 shifts
// by -10, -5 or 0.
float MultiFontTextGeometry::GetXAnchorForWidth(float lineWidth, const GeomDataMulti& g) {
    switch (g.textMeshData->AnchorColumn()) {
        case 2:
            return -lineWidth;
        case 1: {
            float x = lineWidth * -0.5f;
            const engine::Font* first = FirstFont(g);
            if (first && first->GetVersion() >= 2) {
                const float step = ScaleOf(*g.textMeshData).sx * first->GetTexelSize().x;
                if (step > 0.0f) x = std::floor(x / step) * step;
            }
            return x;
        }
        default:
            return 0.0f;
    }
}

// targetStart and targetEnd count quads, the end excluded: 2 and 5 move vertices offset + 8 to
// offset + 19. The range is clamped to the buffer.
void MultiFontTextGeometry::PostAlignTextData(std::vector<engine::Vector3>& pos, int offset, int targetStart,
                                              int targetEnd, float offsetX) {
    const size_t end = std::min(pos.size(), static_cast<size_t>(std::max(0, offset + 4 * targetEnd)));
    for (size_t v = static_cast<size_t>(std::max(0, offset + 4 * targetStart)); v < end; ++v) pos[v].x += offsetX;
}

int MultiFontTextGeometry::SetTextMeshGeom(std::vector<engine::Vector3>& pos, std::vector<engine::Vector2>& uv,
                                           std::vector<engine::Vector2>& uv2, std::vector<engine::Color32>& color,
                                           int offset, const GeomDataMulti& g, engine::Color32 defaultColor) {
    const MultiFontTextMeshData& d = *g.textMeshData;
    const FormattedString& str = *g.formattedText;
    const int quads = std::max(0, d.maxChars);
    const size_t needed = static_cast<size_t>(offset + 4 * quads);
    // All four buffers must hold maxChars quads; otherwise nothing is written and 0 is returned.
    if (pos.size() < needed || uv.size() < needed || uv2.size() < needed || color.size() < needed) return 0;

    const Scale s = ScaleOf(d);
    const float h = LineHeight(g);
    const float ya = GetYAnchorForHeight(GetMeshDimensionsForString(str, g).y, g);
    float x = 0.0f;
    float y = 0.0f;
    int drawn = 0;
    int lineStart = 0;
    engine::Color32 current = defaultColor;
    // Quads are laid out from x = 0 and moved when the line ends. This must run before x and
    // lineStart are reset, as it reads the line's width and first quad from them. Empty lines have
    // nothing to move.
    auto alignLine = [&] {
        if (lineStart != drawn) PostAlignTextData(pos, offset, lineStart, drawn, GetXAnchorForWidth(x, g));
    };

    if (str._string && g.fontInst) {
        const ProcessedString& text = *str._string;
        for (int i = 0; i < text.GetLength() && drawn < quads; ++i) {
            const char16_t c = CharacterAt(text, i, d.allCaps);
            const int slot = text.GetFontLookup(i);
            GlyphLookup found = FindGlyph(*g.fontInst, slot, c);
            if (found.code == u'\n') {
                alignLine();
                y -= h;
                lineStart = drawn;
                x = 0.0f;
                continue;
            }
            if (str.IsLineBreak(i)) {
                alignLine();
                y -= h;
                lineStart = drawn;
                x = 0.0f;
                if (found.code == u' ') continue;
            }
            const engine::FontGlyph& glyph = *found.glyph;
            const float baseline = found.font ? found.font->GetBaselineOffset() : 0.0f;
            const engine::Vector3 base(x, y + ya + s.sy * baseline, 0.0f);
            const size_t v = static_cast<size_t>(offset + 4 * drawn);
            pos[v + 0] = base + engine::Vector3(s.sx * glyph.p0.x, s.sy * glyph.p0.y, 0.0f);
            pos[v + 1] = base + engine::Vector3(s.sx * glyph.p1.x, s.sy * glyph.p0.y, 0.0f);
            pos[v + 2] = base + engine::Vector3(s.sx * glyph.p0.x, s.sy * glyph.p1.y, 0.0f);
            pos[v + 3] = base + engine::Vector3(s.sx * glyph.p1.x, s.sy * glyph.p1.y, 0.0f);
            // A flipped glyph lies turned in the texture: corners 0 and 3 swap their coordinates,
            // while 1 and 2 keep theirs.
            if (glyph.flipped) {
                uv[v + 0] = {glyph.uv1.x, glyph.uv1.y};
                uv[v + 1] = {glyph.uv1.x, glyph.uv0.y};
                uv[v + 2] = {glyph.uv0.x, glyph.uv1.y};
                uv[v + 3] = {glyph.uv0.x, glyph.uv0.y};
            } else {
                uv[v + 0] = {glyph.uv0.x, glyph.uv0.y};
                uv[v + 1] = {glyph.uv1.x, glyph.uv0.y};
                uv[v + 2] = {glyph.uv0.x, glyph.uv1.y};
                uv[v + 3] = {glyph.uv1.x, glyph.uv1.y};
            }
            // Passes the requested slot to the shader through uv2, even if FindGlyph fell back to
            // another font.
            const float f = static_cast<float>(slot);
            for (int k = 0; k < 4; ++k) uv2[v + static_cast<size_t>(k)] = {f, f};

            // A colour command holds for the characters after it too, until another command or a
            // return to the default.
            const FontColor& command = text.GetColorLookup(i);
            if (command.IsReturnToDefault())
                current = defaultColor;
            else if (command.HasOverrideColor())
                current = engine::Color32::FromColor(command.GetColor());
            // Alpha is taken from defaultColor, so fading the whole text also fades its coloured
            // parts.
            const engine::Color32 vertexColor(current.r, current.g, current.b, defaultColor.a);
            for (int k = 0; k < 4; ++k) color[v + static_cast<size_t>(k)] = vertexColor;

            x += s.sx * (glyph.advance + d.spacing);
            if (d.kerning) x += s.sx * KerningAt(found, text, i, d.allCaps);
            ++drawn;
        }
    }
    // The last line has no break after it to trigger its alignment.
    alignLine();
    // The indices still cover maxChars quads, so unused ones shrink to a transparent point. With
    // maxChars 8 and 5 drawn, quads 5 to 7 are cleared, and nothing of a longer earlier text stays
    // visible.
    for (int q = drawn; q < quads; ++q) {
        const size_t v = static_cast<size_t>(offset + 4 * q);
        for (size_t k = 0; k < 4; ++k) {
            pos[v + k] = engine::Vector3();
            uv[v + k] = engine::Vector2();
            uv2[v + k] = engine::Vector2();
            color[v + k] = engine::Color32(0, 0, 0, 0);
        }
    }
    return drawn;
}
