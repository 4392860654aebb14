#include "tools/modelgen/TilingTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/window/PngWriter.h"

namespace modelgen {
namespace {

// A bold chevron pointing along -u (the line starts at the walk's target, and the scroll carries the
// chevrons there), its edges softened over a pixel so the scrolling does not shimmer.
std::string PathChevrons() {
    constexpr int kWidth = 64;
    constexpr int kHeight = 32;
    constexpr float kBase = 0.55f;
    std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float v = std::fabs((y + 0.5f) / kHeight - 0.5f) * 2.0f;  // 0 on the middle line, 1 at the edges
            const float u = (x + 0.5f) / kWidth;
            // The chevron's arms: a band running back from the tip as it leaves the middle.
            const float arm = u - 0.35f * v;
            const float distance = std::fabs(arm - 0.6f) * kWidth;  // pixels from the band's centre
            const float chevron = std::clamp(12.0f - distance, 0.0f, 1.0f);
            // The line itself stays visible between the chevrons, at a little over half strength.
            const float coverage = std::max(chevron, kBase);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(coverage * 255.0f));
        }
    const std::vector<uint8_t> png = engine::PngWriter::Encode(kWidth, kHeight, rgba).value();
    return std::string(png.begin(), png.end());
}

}  // namespace

std::vector<GeneratedFile> TilingTextures::Build() { return {{"textures/tiling/PathChevrons.png", PathChevrons()}}; }

}  // namespace modelgen
