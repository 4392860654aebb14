/*
 * Draws four pictures in memory and hands them back as PNG bytes, each paired with its path. Build
 * calls Logo three times and Loading once. Both start from a filled canvas, paint the emblem and
 * then the words onto it, and encode it last. Emblem and Text reach the pixels only through Put,
 * which clips and overwrites, so where shapes overlap the later call wins.
 */
#include "tools/modelgen/SplashPictures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "engine/window/PngWriter.h"

namespace modelgen {
namespace {

struct Rgba {
    uint8_t r, g, b, a;
};

// Rows of five columns, the top row first; '#' is ink.
const std::map<char, std::array<const char*, 7>>& Glyphs() {
    // Built once, on the first call. Text reads seven rows of five characters from an entry
    // without checking, so a new letter needs seven strings, each five characters long.
    static const std::map<char, std::array<const char*, 7>> glyphs = {
        {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
        {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
        {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
        {'G', {" ####", "#    ", "#    ", "# ###", "#   #", "#   #", " ### "}},
        {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
        {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
        {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
        {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
        {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
        {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
        {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
        {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
        {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
        {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
        {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
        {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
        {' ', {"     ", "     ", "     ", "     ", "     ", "     ", "     "}},
    };
    return glyphs;
}

class Picture {
public:
    // The buffer holds four bytes a pixel, row after row with no padding: 1024 by 512 takes
    // 2097152 bytes.
    Picture(int width, int height, Rgba background)
        : m_width(width), m_height(height), m_rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) Put(x, y, background);
    }

    // (x, y) from the top left.
    void Put(int x, int y, Rgba c) {
        // Pixels outside the picture are dropped, so shapes may hang over an edge without wrapping
        // into the next row or writing past the buffer.
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
        m_rgba[i] = c.r;
        m_rgba[i + 1] = c.g;
        m_rgba[i + 2] = c.b;
        m_rgba[i + 3] = c.a;
    }

    // A ring round (cx, cy) with an arrowhead pointing up inside it: the ship on its way out.
    void Emblem(int cx, int cy, int radius, Rgba ring, Rgba ship) {
        for (int y = cy - radius; y <= cy + radius; ++y)
            for (int x = cx - radius; x <= cx + radius; ++x) {
                const double d = std::hypot(x - cx, y - cy);
                // The ring is the outer 18 percent of the radius: for 105, the pixels from 86.1 to
                // 105 away from the centre.
                if (d <= radius && d >= radius * 0.82) Put(x, y, ring);
                // The arrowhead: a triangle from the ring's top inside to a notched base.
                const double u = static_cast<double>(x - cx) / radius;
                const double v = static_cast<double>(y - cy) / radius;  // down is positive
                // u and v are offsets in radii. The half-width grows from 0 at v = -0.62 to 0.56
                // at v = 0.5; those base corners lie about 0.75 from the centre, so the ship stays
                // clear of the ring at 0.82.
                const bool inTriangle = v >= -0.62 && v <= 0.5 && std::abs(u) <= (v + 0.62) * 0.5;
                // The notch opens downwards from v = 0.2 to a half-width of 0.18 at the base,
                // which leaves two swept tails.
                const bool notch = v >= 0.2 && std::abs(u) <= (v - 0.2) * 0.6;
                if (inTriangle && !notch) Put(x, y, ship);
            }
    }

    // The text centred on column `cx`, its top at `top`, each font pixel `scale` pixels square.
    void Text(const std::string& text, int cx, int top, int scale, Rgba ink) {
        const int advance = 6 * scale;
        // The last letter's trailing gap is not counted, or the text would sit left of centre.
        // Nine letters at scale 12 give 9 * 72 - 12 = 636, so around column 512 they start at 194.
        const int width = static_cast<int>(text.size()) * advance - scale;
        int left = cx - width / 2;
        for (const char c : text) {
            const auto found = Glyphs().find(c);
            if (found != Glyphs().end())
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col)
                        if (found->second[static_cast<size_t>(row)][col] == '#')
                            for (int dy = 0; dy < scale; ++dy)
                                for (int dx = 0; dx < scale; ++dx)
                                    Put(left + col * scale + dx, top + row * scale + dy, ink);
            // Advances for a character without a glyph too, which leaves a blank cell and keeps
            // the centring right.
            left += advance;
        }
    }

    std::string Png() const {
        const std::vector<uint8_t> png = engine::PngWriter::Encode(m_width, m_height, m_rgba).value();
        return std::string(png.begin(), png.end());
    }

private:
    int m_width;
    int m_height;
    std::vector<uint8_t> m_rgba;
};

// All five colours have full alpha, so the finished pictures are opaque throughout.
constexpr Rgba kSpace{8, 12, 24, 255};
constexpr Rgba kRing{90, 170, 230, 255};
constexpr Rgba kShip{235, 240, 250, 255};
constexpr Rgba kName{235, 240, 250, 255};
constexpr Rgba kLine{120, 140, 170, 255};

std::string Logo(const std::string& line) {
    Picture picture(1024, 512, kSpace);
    picture.Emblem(512, 150, 105, kRing, kShip);
    picture.Text("VELTRANIX", 512, 300, 12, kName);
    // An empty line leaves the space under the name bare.
    if (!line.empty()) picture.Text(line, 512, 420, 6, kLine);
    return picture.Png();
}

// The loading screen's sign: the emblem small, beside the word.
std::string Loading() {
    Picture picture(512, 128, kSpace);
    picture.Emblem(70, 64, 44, kRing, kShip);
    // Letters 42 pixels high from row 43 are centred on row 64, level with the emblem. The word
    // starts at column 177, clear of the ring's edge at 114.
    picture.Text("LOADING", 300, 43, 6, kName);
    return picture.Png();
}

}  // namespace

std::vector<GeneratedFile> SplashPictures::Build() {
    return {
        {"textures/splash/Logo_Studio.png", Logo("")},
        {"textures/splash/Logo_Engine.png", Logo("DESKTOP EDITION")},
        {"textures/splash/Logo_Demo.png", Logo("DEMO")},
        {"textures/splash/Loading.png", Loading()},
    };
}

}  // namespace modelgen
