// Colour comparisons for code that must tell any change apart, however small.
#pragma once

#include "engine/math/Color.h"

class ColorExtensions {
public:
    // All four channels exactly equal (Color::ApproximatelyEqual allows a tolerance).
    static constexpr bool FastEquals(const engine::Color& a, const engine::Color& b) { return a == b; }
};
