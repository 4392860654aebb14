/*
 * Loads a font in two stages. OnLoaded gathers the wanted codes, picks a font file and reads which
 * codes it covers; the slow rendering waits until a query needs glyphs. While m_pendingBake is
 * set, HasGlyph answers from that coverage, whereas FindGlyph, GetKerning and GetGlyphCount call
 * EnsureBaked first. Glyphs are kept in a map and, unless m_keyedTable is set, also in an array
 * indexed by code; SetGlyph keeps the two in step.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/text/FontBaker.h"
#include "engine/text/Utf16.h"

namespace engine {

VX_REGISTER_ASSET(Font);

struct Font::PendingBake {
    FontBaker::Request request;
    bool coverageKnown = false;
    std::vector<char16_t> coverage;  // the codes the bake gives a glyph, sorted
};

namespace {
// Puts the first code in the high half, so the order of a pair counts: 0x0041 then 0x0056 gives
// 0x00410056, and the reverse gives 0x00560041.
uint32_t PairKey(char16_t first, char16_t second) { return (static_cast<uint32_t>(first) << 16) | second; }
}  // namespace

void Font::CharacterRange::VisitFields(FieldVisitor& v) {
    Field(v, "m_first", m_first);
    Field(v, "m_last", m_last);
}

void Font::GlyphRemap::VisitFields(FieldVisitor& v) {
    Field(v, "m_code", m_code);
    Field(v, "m_sourceCode", m_sourceCode);
}

Font::Font() : m_atlasTexture(std::make_unique<Texture>()), m_material(std::make_unique<Material>()) {
    // SetAtlas resizes this same texture instead of replacing it, so the link made here stays good
    // after a bake.
    m_material->SetMainTexture(m_atlasTexture.get());
}

Font::~Font() = default;

void Font::VisitFields(FieldVisitor& v) {
    Field(v, "m_sourceFiles", m_sourceFiles);
    Field(v, "m_pixelSize", m_pixelSize);
    Field(v, "m_characterRanges", m_characterRanges);
    Field(v, "m_characterFiles", m_characterFiles);
    Field(v, "m_glyphRemaps", m_glyphRemaps);
    Field(v, "m_keyedTable", m_keyedTable);
    Field(v, "m_kerning", m_kerning);
}

void Font::OnLoaded() {
    m_atlasTexture->SetName(GetName() + " atlas");
    m_material->SetName(GetName());
    m_pendingBake = std::make_unique<PendingBake>();
    FontBaker::Request& request = m_pendingBake->request;
    request.pixelSize = m_pixelSize;
    request.kerning = m_kerning;
    for (const CharacterRange& range : m_characterRanges)
        for (int32_t code = range.m_first; code <= range.m_last && code <= 0xFFFF; ++code)
            if (code > 0) request.codes.push_back(static_cast<char16_t>(code));
    if (!m_characterFiles.empty()) {
        std::vector<bool> listed(0x10000, false);
        // Seeded with the codes from the ranges, so a file does not add them a second time.
        for (char16_t code : request.codes) listed[code] = true;
        ContentLibrary* content = ContentLibrary::Current();
        for (const std::string& file : m_characterFiles) {
            std::ifstream in(content ? content->GetRoot() / file : std::filesystem::path(file), std::ios::binary);
            if (!in) {
                Log::Warning("Font " + GetName() + ": cannot read the character file " + file);
                // An unreadable file costs only its own characters; the font still loads.
                continue;
            }
            // Units below 32, such as line breaks, are dropped, and so are surrogates, since one
            // 16-bit code cannot hold a character above 0xFFFF.
            std::stringstream text;
            text << in.rdbuf();
            // Whole texts: each code is kept once, so the baker sorts a few thousand codes rather
            // than every character of every line.
            for (char16_t unit : Utf16::FromUtf8(text.str()))
                if (unit >= 32 && (unit < 0xD800 || unit > 0xDFFF) && !listed[unit]) {
                    listed[unit] = true;
                    request.codes.push_back(unit);
                }
        }
    }
    // Entries out of range are passed over without a message. The code must fit 16 bits, while the
    // source code may lie above 0xFFFF.
    for (const GlyphRemap& remap : m_glyphRemaps)
        if (remap.m_code > 0 && remap.m_code <= 0xFFFF && remap.m_sourceCode > 0)
            request.remaps.emplace_back(static_cast<char16_t>(remap.m_code), static_cast<char32_t>(remap.m_sourceCode));

    // With an error code, a path that cannot be checked counts as absent instead of throwing. The
    // list is in order of preference: the first file that exists wins.
    std::error_code ec;
    for (const std::string& candidate : m_sourceFiles)
        if (std::filesystem::exists(candidate, ec)) {
            request.file = candidate;
            break;
        }
    // Reading the face's character map is cheap and finds an unreadable file at load, where
    // content checks look for errors; only the rendering waits for the first query.
    std::string error;
    if (!request.file.empty())
        m_pendingBake->coverageKnown = FontBaker::Coverage(request, m_pendingBake->coverage, error);
    // Without a file or a coverage the bake runs at once and logs its failure, so a bake left
    // pending here has a coverage for HasGlyph to search.
    if (!m_pendingBake->coverageKnown) BakeNow();
}

void Font::BakeNow() const {
    // Baking fills the glyph tables behind the queries; fonts are never const objects.
    Font& self = const_cast<Font&>(*this);
    // The request is taken out before any work. A failed bake reaches FindGlyph, which calls
    // EnsureBaked again; with m_pendingBake already empty, a nested call returns at the check
    // below. It also means a failed bake is not tried again.
    std::unique_ptr<PendingBake> pending = std::move(self.m_pendingBake);
    if (!pending) return;
    const FontBaker::Request& request = pending->request;
    std::string error;
    if (request.file.empty()) {
        error = "none of its font files exists";
    } else if (FontBaker::Bake(request, self, error)) {
        return;
    }
    self.FailedBake(error);
}

void Font::FailedBake(const std::string& error) {
    Log::Error("Font " + GetName() + " could not be baked: " + error);
    // Gives text a usable line height, the pixel size, when no metrics were set.
    if (m_lineHeight <= 0.0f) SetMetrics(static_cast<float>(m_pixelSize), 0.0f);
    EnsureControlGlyphs();
}

bool Font::HasGlyph(char16_t code) const {
    // Needs the coverage sorted, and answers without setting off the bake.
    if (const PendingBake* pending = m_pendingBake.get())
        return std::binary_search(pending->coverage.begin(), pending->coverage.end(), code);
    return FindGlyph(code) != nullptr;
}

const FontGlyph* Font::FindGlyph(char16_t code) const {
    EnsureBaked();
    if (m_keyedTable) {
        auto it = m_keyedGlyphs.find(code);
        return it == m_keyedGlyphs.end() ? nullptr : &it->second;
    }
    // The size check must come first to keep the index in range. Gaps need the second check: with
    // glyphs for 10 and 65 only, the array has 66 entries, and 32 is inside it but not present.
    if (code >= m_indexedGlyphs.size() || !m_indexedPresent[code]) return nullptr;
    // The pointer is good only until SetGlyph grows the array or SetKeyedTable clears it.
    return &m_indexedGlyphs[code];
}

const FontGlyph& Font::GetGlyphOrFallback(char16_t code) const {
    // Static, so the reference returned at the end outlives the call.
    static const FontGlyph empty;
    if (const FontGlyph* own = FindGlyph(code)) return *own;
    if (const FontGlyph* fallback = FindGlyph(0)) return *fallback;
    return empty;
}

// When the pair is unknown, amount is left as the caller set it.
bool Font::GetKerning(char16_t first, char16_t second, float& amount) const {
    EnsureBaked();
    auto it = m_kerningLookup.find(PairKey(first, second));
    if (it == m_kerningLookup.end()) return false;
    amount = it->second;
    return true;
}

size_t Font::GetGlyphCount() const {
    EnsureBaked();
    // SetGlyph fills the map in both modes, so this count does not depend on m_keyedTable.
    return m_keyedGlyphs.size();
}

void Font::SetKeyedTable(bool keyed) {
    EnsureBaked();
    // Set before the loop below, because SetGlyph skips the array while this is true.
    m_keyedTable = keyed;
    m_indexedGlyphs.clear();
    m_indexedPresent.clear();
    // SetGlyph writes back to the map being walked, but only to keys it already has, so nothing is
    // inserted and the iteration stays valid.
    if (!keyed)
        for (const auto& [code, glyph] : m_keyedGlyphs) SetGlyph(code, glyph);
}

void Font::SetMetrics(float lineHeight, float baselineOffset, Vector2 texelSize, int32_t version) {
    m_lineHeight = lineHeight;
    m_baselineOffset = baselineOffset;
    m_texelSize = texelSize;
    m_version = version;
}

void Font::SetGlyph(char16_t code, const FontGlyph& glyph) {
    m_keyedGlyphs[code] = glyph;
    if (m_keyedTable) return;
    // Grows just far enough for this code: 65 needs 66 entries, and the new ones start as not
    // present.
    if (code >= m_indexedGlyphs.size()) {
        m_indexedGlyphs.resize(static_cast<size_t>(code) + 1);
        m_indexedPresent.resize(static_cast<size_t>(code) + 1, false);
    }
    m_indexedGlyphs[code] = glyph;
    m_indexedPresent[code] = true;
}

void Font::AddKerningPair(char16_t first, char16_t second, float amount) {
    m_kerningPairs.push_back({first, second, amount});
    // For a repeated pair the lookup keeps the first amount, while the list above holds both
    // entries.
    m_kerningLookup.emplace(PairKey(first, second), amount);
}

void Font::SetAtlas(int32_t width, int32_t height, std::vector<uint8_t> pixels) {
    m_atlasWidth = width;
    m_atlasHeight = height;
    m_atlasPixels = std::move(pixels);
    m_atlasTexture->SetSize(width, height);
}

void Font::EnsureControlGlyphs() {
    // The line feed gets an empty glyph even if the font has one; code 0, the fallback of
    // GetGlyphOrFallback, is filled only when absent.
    SetGlyph(10, FontGlyph{});
    if (!FindGlyph(0)) SetGlyph(0, FontGlyph{});
}

}  // namespace engine
