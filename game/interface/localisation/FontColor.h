// A character's colour command in a processed text: no command (the character continues the
// colour before it), a colour, or a return to the text mesh's own colour.
#pragma once

#include "engine/math/Color.h"

class FontColor {
public:
    FontColor() = default;
    FontColor(float r, float g, float b, float a) : m_override(true), m_color(r, g, b, a) {}
    explicit FontColor(bool returnToDefault) : m_override(true), m_returnToDefault(returnToDefault) {}

    static const FontColor& Default() {
        static const FontColor none;
        return none;
    }

    engine::Color GetColor() const { return m_color; }
    bool IsReturnToDefault() const { return m_returnToDefault; }
    bool HasOverrideColor() const { return m_override; }

    bool operator==(const FontColor&) const = default;

private:
    bool m_override = false;
    engine::Color m_color;
    bool m_returnToDefault = false;
};
