// Bakes glyphs of a TrueType or OpenType file into a font: renders each requested character at
// one pixel size, packs the coverage bitmaps into one atlas, and fills the font's glyph records,
// metrics and (for faces with a kerning table) kerning pairs between the baked characters.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Font;

class FontBaker {
public:
    struct Request {
        std::filesystem::path file;
        int pixelSize = 32;
        // Codes to bake from the glyph of the same code; codes the face lacks are left out.
        std::vector<char16_t> codes;
        // (code, source code): the glyph of the source code baked under the code.
        std::vector<std::pair<char16_t, char32_t>> remaps;
        bool kerning = true;
    };

    // Fills `font` (its table kind is kept); false with `error` set when the file cannot be read
    // as a font. Code 10 and the fallback glyph 0 are always added.
    static bool Bake(const Request& request, Font& font, std::string& error);
    // The codes a bake of `request` gives its own glyph (0 and 10 included), sorted, found from
    // the face's character map without rendering anything; false with `error` set when the file
    // cannot be read as a font.
    static bool Coverage(const Request& request, std::vector<char16_t>& codes, std::string& error);
};

}  // namespace engine
