// A colour ramp over 0..1 as designers set it: colour keys and alpha keys, each at a time, blended
// linearly between neighbouring keys and held flat beyond the outermost ones. Channels may exceed
// 1 (HDR). Keys need not be in time order.
#pragma once

#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class FieldVisitor;
}

class ColorGradient {
public:
    struct ColorKey {
        engine::Color m_color;  // its alpha is not used
        float m_time = 0.0f;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct AlphaKey {
        float m_alpha = 1.0f;
        float m_time = 0.0f;
        void VisitFields(engine::FieldVisitor& v);
    };

    ColorGradient() = default;
    ColorGradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
        : m_colorKeys(std::move(colorKeys)), m_alphaKeys(std::move(alphaKeys)) {}

    // t is clamped to 0..1. Without colour keys the colour is white, without alpha keys opaque.
    engine::Color Evaluate(float t) const;

    const std::vector<ColorKey>& GetColorKeys() const { return m_colorKeys; }
    const std::vector<AlphaKey>& GetAlphaKeys() const { return m_alphaKeys; }

    void VisitFields(engine::FieldVisitor& v);

private:
    std::vector<ColorKey> m_colorKeys;
    std::vector<AlphaKey> m_alphaKeys;
};
