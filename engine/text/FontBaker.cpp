#include "engine/text/FontBaker.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <memory>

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
        for (const auto& a : glyphs) {
            if (a.code == 0) continue;
            for (const auto& b : glyphs) {
                if (b.code == 0) continue;
                FT_Vector delta{0, 0};
                if (FT_Get_Kerning(face.get(), a.index, b.index, FT_KERNING_DEFAULT, &delta) == 0 && delta.x != 0)
                    font.AddKerningPair(a.code, b.code, static_cast<float>(delta.x) / 64.0f);
            }
        }
    }
    return true;
}

}  // namespace engine
