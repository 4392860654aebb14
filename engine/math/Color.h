// Colours: Color holds float channels (may exceed 1 for HDR), Color32 the 8-bit form
// used by meshes and textures. Converting to 8 bits clamps each channel to 0..1,
// scales by 255 and rounds to the nearest byte, an exact half to the even one.
#pragma once

#include <cstdint>

#include "engine/math/Mathf.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static const Color White;
    static const Color Black;
    static const Color Clear;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;
    static const Color Cyan;
    static const Color Magenta;
    static const Color Grey;

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Channel-wise product, as a tint.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }

    // sRGB transfer curve on r, g and b; alpha is left as it is.
    Color Linear() const;
    Color Gamma() const;
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);

    // Hue, saturation and value each in 0..1 (hue 0 and 1 are red). Hue wraps; value
    // above 1 gives an HDR colour. The result is opaque.
    static Color HSVToRGB(float h, float s, float v);
    // Inverse of HSVToRGB; alpha is ignored. Hue is in [0, 1), and 0 for greys.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);

    // True when every channel is within tolerance.
    static bool ApproximatelyEqual(const Color& x, const Color& y, float tolerance = 1e-5f);
};

constexpr Color operator*(float s, const Color& c) { return c * s; }

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}

    constexpr bool operator==(const Color32&) const = default;

    static Color32 FromColor(const Color& c);
    // Clamped to 0..1, times 255, to the nearest byte with ties to even (0.5 -> 128).
    static uint8_t ToByte(float channel);
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f, 1.0f};
// Not pure yellow: content was authored against (255, 235, 4).
inline constexpr Color Color::Yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace engine
