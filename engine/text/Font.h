// The font data of the text toolkit: per font a line height, texel size, version, base-line
// offset, kerning pairs and glyph records (quad and texture corners, advance, flipped flag), kept
// either as a table indexed by character code or as a keyed table, and a material whose main
// texture is the glyph atlas.
//
// Units: one font unit is one atlas texel (texel size 1 x 1). A glyph's quad corners are relative
// to the pen on the base line, y up: p0 is the top-left corner, p1 the bottom-right one. The
// base-line offset raises the base line from the bottom of the line box (it is the descent), so a
// line of height H drawn at y spans y .. y + H. Texture coordinates have v up (v = 1 is the top
// row of the atlas image). Every font holds a line-feed glyph (code 10: no quad, no advance) and a
// fallback glyph 0 (the face's missing-glyph box) drawn for codes it lacks.
//
// Content bakes a font from a TrueType file (FontBaker) when it is first asked for glyphs,
// metrics or its atlas, from the characters of its ranges and of the files it names; code builds
// fonts glyph by glyph.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Vector2.h"

namespace engine {

class Material;
class Texture;

struct FontGlyph {
    Vector2 p0;
    Vector2 p1;
    Vector2 uv0;
    Vector2 uv1;
    float advance = 0.0f;
    bool flipped = false;
};

struct FontKerningPair {
    char16_t first = 0;
    char16_t second = 0;
    float amount = 0.0f;
};

class Font final : public Asset {
public:
    // Content: one inclusive range of character codes to bake.
    struct CharacterRange {
        int32_t m_first = 0;
        int32_t m_last = 0;
        void VisitFields(FieldVisitor& v);
    };
    // Content: bake the source code's glyph under another code (icon fonts).
    struct GlyphRemap {
        int32_t m_code = 0;
        int32_t m_sourceCode = 0;
        void VisitFields(FieldVisitor& v);
    };

    Font();
    ~Font() override;

    void VisitFields(FieldVisitor& v) override;
    // Finds the font's source file, its characters and which of them the face has; the glyphs
    // are rendered on the first query that needs them (runs that lay out no text never render).
    // A font whose file is missing or unreadable keeps only its line-feed and fallback glyphs,
    // with the error logged at load.
    void OnLoaded() override;

    // --- Queries -----------------------------------------------------------------------------
    float GetLineHeight() const { return EnsureBaked(), m_lineHeight; }
    Vector2 GetTexelSize() const { return EnsureBaked(), m_texelSize; }
    int32_t GetVersion() const { return EnsureBaked(), m_version; }
    float GetBaselineOffset() const { return EnsureBaked(), m_baselineOffset; }
    bool UsesKeyedTable() const { return m_keyedTable; }

    // Whether this font has its own glyph for the code (by its table kind).
    // Before the glyphs are rendered it answers from the face's character map.
    bool HasGlyph(char16_t code) const;
    // The code's own glyph, or nullptr.
    const FontGlyph* FindGlyph(char16_t code) const;
    // The code's own glyph, else glyph 0, else an empty glyph.
    const FontGlyph& GetGlyphOrFallback(char16_t code) const;
    // The first listed pair for (first, second); false when there is none.
    bool GetKerning(char16_t first, char16_t second, float& amount) const;
    const std::vector<FontKerningPair>& GetKerningPairs() const { return EnsureBaked(), m_kerningPairs; }
    size_t GetGlyphCount() const;

    // The atlas: one 8-bit coverage value per texel, rows from the top.
    int32_t GetAtlasWidth() const { return EnsureBaked(), m_atlasWidth; }
    int32_t GetAtlasHeight() const { return EnsureBaked(), m_atlasHeight; }
    const std::vector<uint8_t>& GetAtlasPixels() const { return EnsureBaked(), m_atlasPixels; }
    // The atlas texture and the font's material (its main texture is the atlas) are the same
    // objects before and after the bake: asking for them bakes nothing.
    Texture* GetAtlasTexture() const { return m_atlasTexture.get(); }
    Material* GetMaterial() const { return m_material.get(); }

    // --- Building (the baker and tests) ---------------------------------------------------------
    void SetKeyedTable(bool keyed);
    void SetMetrics(float lineHeight, float baselineOffset, Vector2 texelSize = {1.0f, 1.0f}, int32_t version = 2);
    void SetGlyph(char16_t code, const FontGlyph& glyph);
    void AddKerningPair(char16_t first, char16_t second, float amount);
    void SetAtlas(int32_t width, int32_t height, std::vector<uint8_t> pixels);
    // The line-feed glyph and, when the font has none yet, an empty fallback glyph 0.
    void EnsureControlGlyphs();

    static constexpr int32_t kCurrentVersion = 2;

private:
    struct PendingBake;
    void EnsureBaked() const {
        if (m_pendingBake) BakeNow();
    }
    void BakeNow() const;
    void FailedBake(const std::string& error);

    // Content fields.
    std::vector<std::string> m_sourceFiles;  // candidate font files; the first that exists is used
    int32_t m_pixelSize = 32;
    std::vector<CharacterRange> m_characterRanges;
    std::vector<std::string> m_characterFiles;  // content files whose characters are baked too
    std::vector<GlyphRemap> m_glyphRemaps;
    bool m_keyedTable = true;
    bool m_kerning = true;

    // Baked data.
    float m_lineHeight = 0.0f;
    float m_baselineOffset = 0.0f;
    Vector2 m_texelSize{1.0f, 1.0f};
    int32_t m_version = kCurrentVersion;
    std::vector<FontGlyph> m_indexedGlyphs;
    std::vector<bool> m_indexedPresent;
    std::unordered_map<char16_t, FontGlyph> m_keyedGlyphs;
    std::vector<FontKerningPair> m_kerningPairs;
    std::unordered_map<uint32_t, float> m_kerningLookup;  // first pair listed wins
    int32_t m_atlasWidth = 0;
    int32_t m_atlasHeight = 0;
    std::vector<uint8_t> m_atlasPixels;
    std::unique_ptr<Texture> m_atlasTexture;
    std::unique_ptr<Material> m_material;
    std::unique_ptr<PendingBake> m_pendingBake;  // set from loading to the first query
};

}  // namespace engine
