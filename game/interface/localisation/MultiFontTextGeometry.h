// Turns a laid-out text into the vertex arrays of one mesh: one quad per drawn character, with
// the character's font slot in the second texture coordinates (so one shader picks its atlas
// among "_Font0" to "_Font5") and its colour in the vertex colours; measures texts and gives the
// anchor offsets. Static and without allocation: it fills the mesh's own arrays.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/interface/localisation/FormattedString.h"
#include "game/interface/localisation/MultiFontTextMeshData.h"

namespace engine {
class Font;
struct FontGlyph;
}  // namespace engine

class MultiFontTextGeometry {
public:
    struct GeomDataMulti {
        const MultiFontTextMeshData* textMeshData = nullptr;
        const std::vector<engine::Font*>* fontInst = nullptr;
        const FormattedString* formattedText = nullptr;
    };

    // A character's glyph: in the font of its slot (the first font when that slot has none), its
    // own glyph when the font has one (a no-break space is looked up as a space), else glyph 0.
    // `code` is the code found: the looked-up character, or 0.
    struct GlyphLookup {
        const engine::Font* font = nullptr;
        const engine::FontGlyph* glyph = nullptr;
        char16_t code = 0;
    };
    static GlyphLookup FindGlyph(const std::vector<engine::Font*>& fonts, int slot, char16_t character);

    // Fills and answers the shared record (valid until the next call).
    static const GeomDataMulti& Data(const MultiFontTextMeshData& textMeshData,
                                     const std::vector<engine::Font*>& fontData, const FormattedString& formattedText);

    static void GetTextMeshGeomDesc(int& numVertices, int& numIndices, const GeomDataMulti& geomData);
    static void SetTextMeshIndices(std::vector<int32_t>& indices, int offset, int vStart, const GeomDataMulti& geomData,
                                   int target);
    // (width, height); the height is negative: minus the number of lines times the line height.
    static engine::Vector2 GetMeshDimensionsForString(const FormattedString& str, const GeomDataMulti& geomData);
    static float GetYAnchorForHeight(float textHeight, const GeomDataMulti& geomData);
    static float GetXAnchorForWidth(float lineWidth, const GeomDataMulti& geomData);
    static void PostAlignTextData(std::vector<engine::Vector3>& pos, int offset, int targetStart, int targetEnd,
                                  float offsetX);
    // Answers the number of characters drawn; quads beyond them are zeroed.
    static int SetTextMeshGeom(std::vector<engine::Vector3>& pos, std::vector<engine::Vector2>& uv,
                               std::vector<engine::Vector2>& uv2, std::vector<engine::Color32>& color, int offset,
                               const GeomDataMulti& geomData, engine::Color32 defaultColor);

private:
    static float LineHeight(const GeomDataMulti& geomData);
};
