/*
 * Converts colours between sRGB and linear light, between RGB and HSV, and from float channels to
 * bytes. The two curve functions handle one channel at a time for Linear and Gamma, which pass
 * alpha through. HSVToRGB and RGBToHSV cut the hue circle into the same six sectors, so a change
 * to one must be matched in the other.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

float Color::GammaToLinearSpace(float value) {
    // Negative input also takes the straight segment, so pow never gets a negative base.
    if (value <= 0.04045f) return value / 12.92f;
    return static_cast<float>(std::pow((value + 0.055) / 1.055, 2.4));
}

float Color::LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return static_cast<float>(1.055 * std::pow(static_cast<double>(value), 1.0 / 2.4) - 0.055);
}

Color Color::Linear() const { return {GammaToLinearSpace(r), GammaToLinearSpace(g), GammaToLinearSpace(b), a}; }

Color Color::Gamma() const { return {LinearToGammaSpace(r), LinearToGammaSpace(g), LinearToGammaSpace(b), a}; }

Color Color::HSVToRGB(float h, float s, float v) {
    // Wraps any finite hue by its fraction: -0.25 becomes 0.75.
    const float hue = h - std::floor(h);
    const float sector = hue * 6.0f;
    // floor can reach 6 when hue is a hair below 1 and the product rounds up.
    const int index = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    // p is the lowest channel, q falls and t rises across the sector. For (0.25, 0.5, 0.8), sector
    // is 1.5, p 0.4 and q 0.6, giving (0.6, 0.8, 0.4).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (index) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float max = std::fmax(rgb.r, std::fmax(rgb.g, rgb.b));
    const float min = std::fmin(rgb.r, std::fmin(rgb.g, rgb.b));
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue and would divide by zero below; the negated test also stops a NaN delta.
    if (!(delta > 0.0f)) {
        h = 0.0f;
        return;
    }
    float sixths;
    if (max == rgb.r) {
        sixths = (rgb.g - rgb.b) / delta;
        // Reds leaning to blue come out negative and belong at the top end of the circle.
        if (sixths < 0.0f) sixths += 6.0f;
    } else if (max == rgb.g) {
        sixths = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sixths = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = sixths / 6.0f;
    // Adding 6 to a tiny negative can round to 6, which would break the [0, 1) range.
    if (h >= 1.0f) h = 0.0f;
}

bool Color::ApproximatelyEqual(const Color& x, const Color& y, float tolerance) {
    return std::fabs(x.r - y.r) <= tolerance && std::fabs(x.g - y.g) <= tolerance &&
           std::fabs(x.b - y.b) <= tolerance && std::fabs(x.a - y.a) <= tolerance;
}

uint8_t Color32::ToByte(float channel) {
    // The product is taken in float, as the content's colours were converted.
    const float scaled = Mathf::Clamp01(channel) * 255.0f;
    // NaN passes through the clamp but rounds to 0, so the cast gets 0..255 for every input.
    return static_cast<uint8_t>(Mathf::RoundToIntHalfEven(scaled));
}

Color32 Color32::FromColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace engine
