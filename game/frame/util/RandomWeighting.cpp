/*
 * Draws a uniform number from the shared source and bends it by a power that depends on luck.
 */
#include "game/frame/util/RandomWeighting.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

VX_REGISTER_COMPONENT(BiasedRandom);

float BiasedRandom::GetPower(float currentLuck, float powMax) {
    float t = engine::Mathf::Clamp01(currentLuck);
    // With powMax 4 and luck 0.25 this is 1.75 / 3.25, about 0.54, so results lean towards 1.
    return ((powMax - 1.0f) * t + 1.0f) / ((1.0f - powMax) * t + powMax);
}

float BiasedRandom::GetRandom01_OneIsGood(float currentLuck, float powMax) {
    return std::pow(engine::SharedRandom::Value(), GetPower(currentLuck, powMax));
}

float BiasedRandom::GetRandom01_ZeroIsGood(float currentLuck, float powMax) {
    return 1.0f - std::pow(engine::SharedRandom::Value(), GetPower(currentLuck, powMax));
}
