// A 2D integer vector: grid cells, pixel coordinates and digital stick directions.
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t xValue, int32_t yValue) : x(xValue), y(yValue) {}

    static const Vector2Int Zero;
    static const Vector2Int One;

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator*(int32_t s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2Int&) const = default;

    constexpr explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Each component to the nearest integer, an exact half to the even neighbour.
    static Vector2Int RoundHalfEven(Vector2 v) {
        return {Mathf::RoundToIntHalfEven(v.x), Mathf::RoundToIntHalfEven(v.y)};
    }
};

inline constexpr Vector2Int Vector2Int::Zero{0, 0};
inline constexpr Vector2Int Vector2Int::One{1, 1};

}  // namespace engine
