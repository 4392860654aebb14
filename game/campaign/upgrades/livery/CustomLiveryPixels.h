// Pixel work of the livery editor on float colours. Pixels are indexed x + y * width with y counted
// from the bottom row, and texture coordinates run 0..1 from the bottom-left, while a texture keeps
// its bytes top row first: ReadPixels and WritePixels turn one into the other.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Texture;
}

namespace custom_livery {

using Pixels = std::vector<engine::Color>;

Pixels ReadPixels(const engine::Texture& texture);
// Nothing when the array does not hold width x height colours.
void WritePixels(engine::Texture& texture, const Pixels& pixels);

// Alike colours: red, green and blue each within 0.01, alpha within 0.25.
bool CompareRGB(const engine::Color& a, const engine::Color& b);
// Bilinear between the four nearest pixel centres, clamped at the edges.
engine::Color SampleBilinear(const Pixels& pixels, int32_t width, int32_t height, engine::Vector2 uv);
// From (x, y) over the pixels alike `sample` that touch it across edges (each compared with the
// sample, not with its neighbour), without recursion; they become `colour`. Nothing for a start
// outside the image.
void FloodFill(Pixels& pixels, int32_t width, int32_t height, int32_t x, int32_t y, const engine::Color& sample,
               const engine::Color& colour);

}  // namespace custom_livery
