#include "engine/text/FontBaker.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/text/Font.h"

namespace engine {
namespace {

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

struct RenderedGlyph {
    char16_t code = 0;
    FT_UInt index = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    float advance = 0.0f;
    std::vector<uint8_t> pixels;
    int atlasX = 0;
    int atlasY = 0;
};

// Empty pixels between glyphs. The renderer samples small text from reduced atlas levels, down to
// a quarter, where one texel averages a 4-pixel block and filtering reads the next block too: a
// glyph's quad margin plus two such blocks must stay short of its neighbour.
constexpr int kPadding = 8;
// What each glyph's quad takes in of that padding on every side.
constexpr int kQuadMargin = 2;

uint16_t ReadU16(const std::vector<FT_Byte>& bytes, size_t at) {
    return static_cast<uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

// The glyph pairs the face's kerning table lists, as (left, right) glyph indices: the only pairs
// the face can give a kerning for, so asking for them alone gives what asking for every pair
// gives. False when the table is not one read here; then every pair is asked for.
bool ListedKerningPairs(FT_Face face, std::vector<std::pair<FT_UInt, FT_UInt>>& pairs) {
    // Later FreeType releases can also kern from a face's positioning table, which this list
    // does not cover.
    if (FREETYPE_MAJOR != 2 || FREETYPE_MINOR > 12) return false;
    if (!FT_IS_SFNT(face)) return false;
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_kern, 0, nullptr, &length) != 0 || length < 4) return false;
    std::vector<FT_Byte> table(length);
    if (FT_Load_Sfnt_Table(face, TTAG_kern, 0, table.data(), &length) != 0) return false;
    if (ReadU16(table, 0) != 0) return false;  // only the first version's layout
    const size_t subtables = ReadU16(table, 2);
    size_t at = 4;
    for (size_t t = 0; t < subtables; ++t) {
        if (at + 14 > length) return false;
        const size_t subtableLength = ReadU16(table, at + 2);
        const uint16_t coverage = ReadU16(table, at + 4);
        if (subtableLength < 14) return false;
        // Only the pair list format carries kerning the face reads; every other is left out by it too.
        if ((coverage >> 8) == 0) {
            // The count is trusted only as far as the table reaches (long lists overflow the
            // 16-bit length, so the table's own end is the limit, not the subtable's).
            const size_t count = std::min<size_t>(ReadU16(table, at + 6), (length - (at + 14)) / 6);
            for (size_t i = 0; i < count; ++i) {
                const size_t pair = at + 14 + 6 * i;
                pairs.emplace_back(ReadU16(table, pair), ReadU16(table, pair + 2));
            }
        }
        at += subtableLength;
    }
    return true;
}

int NextPowerOfTwo(int value) {
    int p = 1;
    while (p < value) p <<= 1;
    return p;
}

bool Render(FT_Face face, FT_UInt index, RenderedGlyph& out) {
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.index = index;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.advance = static_cast<float>(slot->advance.x) / 64.0f;
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < out.width; ++x) {
            uint8_t value =
                bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
            out.pixels[static_cast<size_t>(y) * out.width + x] = value;
        }
    }
    return true;
}

// Shelf packing in rows of the atlas width; answers the height used.
int Pack(std::vector<RenderedGlyph>& glyphs, int atlasWidth) {
    std::vector<RenderedGlyph*> order;
    for (auto& g : glyphs) order.push_back(&g);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->height > b->height; });
    int x = kPadding;
    int y = kPadding;
    int rowHeight = 0;
    for (RenderedGlyph* g : order) {
        if (x + g->width + kPadding > atlasWidth) {
            x = kPadding;
            y += rowHeight + kPadding;
            rowHeight = 0;
        }
        g->atlasX = x;
        g->atlasY = y;
        x += g->width + kPadding;
        rowHeight = std::max(rowHeight, g->height);
    }
    return y + rowHeight + kPadding;
}

bool Open(const std::filesystem::path& file, LibraryPtr& library, FacePtr& face, std::string& error) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        error = "the font library could not start";
        return false;
    }
    library.reset(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), file.string().c_str(), 0, &rawFace) != 0) {
        error = "cannot read " + file.string() + " as a font";
        return false;
    }
    face.reset(rawFace);
    return true;
}

}  // namespace

bool FontBaker::Coverage(const Request& request, std::vector<char16_t>& codes, std::string& error) {
    LibraryPtr library;
    FacePtr face;
    if (!Open(request.file, library, face, error)) return false;
    // The same choices as Bake below, by character map alone.
    codes = request.codes;
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    std::erase_if(codes,
                  [&](char16_t code) { return code == 0 || code == 10 || FT_Get_Char_Index(face.get(), code) == 0; });
    for (const auto& [code, source] : request.remaps) {
        if (code == 0 || code == 10) continue;
        std::erase(codes, code);
        if (FT_Get_Char_Index(face.get(), source) != 0) codes.push_back(code);
    }
    codes.push_back(0);
    codes.push_back(10);
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return true;
}

bool FontBaker::Bake(const Request& request, Font& font, std::string& error) {
    LibraryPtr library;
    FacePtr face;
    if (!Open(request.file, library, face, error)) return false;
    if (FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(std::max(1, request.pixelSize))) != 0) {
        error = "cannot size " + request.file.string() + " to " + std::to_string(request.pixelSize) + " pixels";
        return false;
    }

    std::vector<RenderedGlyph> glyphs;
    auto add = [&](char16_t code, char32_t source) {
        FT_UInt index = source == 0 ? 0 : FT_Get_Char_Index(face.get(), source);
        if (index == 0 && source != 0) return;
        RenderedGlyph g;
        g.code = code;
        if (Render(face.get(), index, g)) glyphs.push_back(std::move(g));
    };
    add(0, 0);  // the face's missing-glyph box
    std::vector<char16_t> codes = request.codes;
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    for (char16_t code : codes)
        if (code != 0 && code != 10) add(code, code);
    for (const auto& [remapped, source] : request.remaps)
        if (const auto code = remapped; code != 0 && code != 10) {
            // A plain copy: clang 14 refuses to capture a structured binding in a lambda.
            glyphs.erase(std::remove_if(glyphs.begin(), glyphs.end(), [&](auto& g) { return g.code == code; }),
                         glyphs.end());
            add(code, source);
        }

    size_t area = 0;
    for (const auto& g : glyphs) area += static_cast<size_t>(g.width + kPadding) * (g.height + kPadding);
    int atlasWidth = 256;
    while (static_cast<size_t>(atlasWidth) * atlasWidth < area * 2 && atlasWidth < 4096) atlasWidth *= 2;
    int atlasHeight = NextPowerOfTwo(Pack(glyphs, atlasWidth));

    std::vector<uint8_t> atlas(static_cast<size_t>(atlasWidth) * atlasHeight, 0);
    for (const auto& g : glyphs)
        for (int y = 0; y < g.height; ++y)
            std::copy_n(g.pixels.begin() + static_cast<ptrdiff_t>(y) * g.width, g.width,
                        atlas.begin() + static_cast<ptrdiff_t>(g.atlasY + y) * atlasWidth + g.atlasX);

    const FT_Size_Metrics& metrics = face->size->metrics;
    font.SetMetrics(static_cast<float>(metrics.height) / 64.0f, -static_cast<float>(metrics.descender) / 64.0f);
    const float w = static_cast<float>(atlasWidth);
    const float h = static_cast<float>(atlasHeight);
    for (const auto& g : glyphs) {
        FontGlyph glyph;
        // The quad takes in a margin of the empty padding around the glyph: drawn small, a thin
        // glyph's bare quad ("i", "l") can be narrower than a pixel and fall between the pixel
        // centres, so that no fragment of it is drawn at all.
        const float m = g.width > 0 && g.height > 0 ? static_cast<float>(kQuadMargin) : 0.0f;
        glyph.p0 = {static_cast<float>(g.left) - m, static_cast<float>(g.top) + m};
        glyph.p1 = {static_cast<float>(g.left + g.width) + m, static_cast<float>(g.top - g.height) - m};
        glyph.uv0 = {(g.atlasX - m) / w, 1.0f - (g.atlasY - m) / h};
        glyph.uv1 = {(g.atlasX + g.width + m) / w, 1.0f - (g.atlasY + g.height + m) / h};
        glyph.advance = g.advance;
        font.SetGlyph(g.code, glyph);
    }
    font.SetAtlas(atlasWidth, atlasHeight, std::move(atlas));
    font.EnsureControlGlyphs();

    if (request.kerning && FT_HAS_KERNING(face.get())) {
        auto add = [&](const RenderedGlyph& a, const RenderedGlyph& b) {
            FT_Vector delta{0, 0};
            if (FT_Get_Kerning(face.get(), a.index, b.index, FT_KERNING_DEFAULT, &delta) == 0 && delta.x != 0)
                font.AddKerningPair(a.code, b.code, static_cast<float>(delta.x) / 64.0f);
        };
        std::vector<std::pair<FT_UInt, FT_UInt>> listed;
        if (ListedKerningPairs(face.get(), listed)) {
            // The baked glyphs by face glyph (a remapped code can share another's), then the
            // listed pairs between them in the order of the glyph list, as a walk of every pair
            // would add them.
            std::vector<std::pair<FT_UInt, size_t>> byIndex;
            for (size_t i = 0; i < glyphs.size(); ++i)
                if (glyphs[i].code != 0) byIndex.emplace_back(glyphs[i].index, i);
            std::sort(byIndex.begin(), byIndex.end());
            auto of = [&](FT_UInt index) {
                return std::equal_range(byIndex.begin(), byIndex.end(), std::pair<FT_UInt, size_t>(index, 0),
                                        [](const auto& x, const auto& y) { return x.first < y.first; });
            };
            std::vector<std::pair<size_t, size_t>> found;
            for (const auto& [left, right] : listed) {
                const auto lefts = of(left);
                if (lefts.first == lefts.second) continue;
                const auto rights = of(right);
                for (auto a = lefts.first; a != lefts.second; ++a)
                    for (auto b = rights.first; b != rights.second; ++b) found.emplace_back(a->second, b->second);
            }
            std::sort(found.begin(), found.end());
            found.erase(std::unique(found.begin(), found.end()), found.end());
            for (const auto& [a, b] : found) add(glyphs[a], glyphs[b]);
        } else {
            for (const auto& a : glyphs) {
                if (a.code == 0) continue;
                for (const auto& b : glyphs)
                    if (b.code != 0) add(a, b);
            }
        }
    }
    return true;
}

}  // namespace engine
