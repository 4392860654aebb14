/*
 * Converts between texture bytes and float colours, and offers comparison, sampling and filling on
 * the result. The size checks come first in each function that indexes an array, so the loops
 * after them can index without further tests.
 */
#include "game/campaign/upgrades/livery/CustomLiveryPixels.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace custom_livery {

Pixels ReadPixels(const engine::Texture& texture) {
    const int32_t w = texture.GetWidth(), h = texture.GetHeight();
    Pixels pixels(static_cast<size_t>(std::max(0, w) * std::max(0, h)), engine::Color::Clear);
    const std::vector<uint8_t>& bytes = texture.GetPixels();
    // A byte count other than four per pixel gives back the clear image of the expected size.
    if (bytes.size() != pixels.size() * 4) return pixels;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            // Flips the rows: in an image 4 high, y = 0 reads byte row 3, the last one stored.
            // WritePixels uses the same formula, so a read followed by a write keeps the picture
            // upright.
            const uint8_t* p = &bytes[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
            pixels[static_cast<size_t>(y) * w + x] = engine::Color32(p[0], p[1], p[2], p[3]).ToColor();
        }
    return pixels;
}

void WritePixels(engine::Texture& texture, const Pixels& pixels) {
    const int32_t w = texture.GetWidth(), h = texture.GetHeight();
    if (w <= 0 || h <= 0 || pixels.size() != static_cast<size_t>(w) * h) return;
    std::vector<uint8_t> bytes(pixels.size() * 4);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const engine::Color32 c = engine::Color32::FromColor(pixels[static_cast<size_t>(y) * w + x]);
            uint8_t* p = &bytes[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    texture.SetPixels(w, h, std::move(bytes));
}

bool CompareRGB(const engine::Color& a, const engine::Color& b) {
    return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f &&
           std::fabs(a.a - b.a) < 0.25f;
}

engine::Color SampleBilinear(const Pixels& pixels, int32_t width, int32_t height, engine::Vector2 uv) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return engine::Color::Clear;
    // Pixel centres lie at half coordinates. At width 4, u = 0.375 gives exactly 1, the centre of
    // pixel 1, and u = 0.5 gives 1.5, an even mix of pixels 1 and 2.
    const float fx = uv.x * width - 0.5f, fy = uv.y * height - 0.5f;
    // Rounds down rather than towards zero: u = 0 gives -0.5, so the pair is -1 and 0, and both
    // clamp to the edge pixel.
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    auto at = [&](float x, float y) {
        const int32_t cx = std::clamp(static_cast<int32_t>(x), 0, width - 1);
        const int32_t cy = std::clamp(static_cast<int32_t>(y), 0, height - 1);
        return pixels[static_cast<size_t>(cy) * width + cx];
    };
    const engine::Color bottom = engine::Color::LerpUnclamped(at(x0f, y0f), at(x0f + 1, y0f), tx);
    const engine::Color top = engine::Color::LerpUnclamped(at(x0f, y0f + 1), at(x0f + 1, y0f + 1), tx);
    return engine::Color::LerpUnclamped(bottom, top, ty);
}

// The sample must not refer to an element of the array being filled, since it is still compared
// after pixels have been overwritten.
void FloodFill(Pixels& pixels, int32_t width, int32_t height, int32_t x, int32_t y, const engine::Color& sample,
               const engine::Color& colour) {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.size() != static_cast<size_t>(width) * height) return;
    // Span by span from a list of seeds, without recursion: every pixel is compared with the sample
    // (never with its neighbour), so the pixels filled are those a pixel-by-pixel walk would reach,
    // while runs along a row stay in order in memory. Filled pixels are marked, so a fill colour
    // alike the sample cannot loop.
    std::vector<uint8_t> filled(pixels.size(), 0);
    auto open = [&](int32_t index) { return !filled[index] && CompareRGB(pixels[index], sample); };
    std::vector<std::pair<int32_t, int32_t>> seeds;
    seeds.emplace_back(x, y);
    while (!seeds.empty()) {
        const auto [sx, sy] = seeds.back();
        seeds.pop_back();
        const int32_t row = sy * width;
        // A seed was open when it was stored, but a span reached by another route may have filled
        // it since.
        if (!open(row + sx)) continue;
        int32_t left = sx, right = sx;
        while (left > 0 && open(row + left - 1)) --left;
        while (right + 1 < width && open(row + right + 1)) ++right;
        for (int32_t i = left; i <= right; ++i) {
            pixels[row + i] = colour;
            filled[row + i] = 1;
        }
        // Looks only directly above and below the span, so the fill does not leak through diagonal
        // contacts.
        for (const int32_t ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= height) continue;
            const int32_t next = ny * width;
            for (int32_t i = left; i <= right; ++i) {
                // One seed is enough for each open run. Under a span from 2 to 8 with columns 2,
                // 3, 4 and 7 open, seeds go in at 2 and 7; a run that reaches past the span is
                // widened when its seed is taken.
                if (!open(next + i)) continue;
                seeds.emplace_back(i, ny);
                while (i + 1 <= right && open(next + i + 1)) ++i;
            }
        }
    }
}

}  // namespace custom_livery
