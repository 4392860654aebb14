// The runtime's shadow quality: whether shadows are cast, hard or soft, and the cascades'
// count, splits, resolution and reach. The game switches it with the live view (close views of
// the interior want sharp near shadows, far exterior views long ones). The renderer casts no
// shadows yet; it keeps these for when it does.
#pragma once

#include <array>
#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/math/Vector3.h"

namespace engine {

class Runtime;

enum class ShadowResolution : int32_t { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct EnumNames<ShadowResolution> {
    static constexpr std::array<const char*, 4> names{"Low", "Medium", "High", "VeryHigh"};
};

struct ShadowQuality {
    bool enabled = true;
    bool soft = true;
    int32_t cascadeCount = 4;
    // The near cascade's share of the distance with two cascades.
    float twoCascadeSplit = 1.0f / 3.0f;
    // The first three cascades' shares with four.
    Vector3 fourCascadeSplit{0.067f, 0.2f, 0.467f};
    ShadowResolution resolution = ShadowResolution::VeryHigh;
    float distance = 150.0f;

    // The current runtime's quality, or null when no runtime runs.
    static ShadowQuality* Current();
    static ShadowQuality& Of(Runtime& runtime);
};

}  // namespace engine
