// The common progress bar: its node's local scale on one axis (x, or y when chosen) is the value
// times the scale at full; the other axes are left alone. A value equal to the last one applied
// leaves the transform untouched, so bars may be fed every frame.
#pragma once

#include <limits>

#include "game/interface/widgets/IProgressBar.h"

class ScalingProgressBar : public IProgressBar {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void SetValue(float value) override;

    // Scene values, for code-built bars and tests.
    void SetAxis(bool yAxis) { m_yAxis = yAxis; }
    void SetMaxScale(float maxScale) { m_maxScale = maxScale; }
    void SetClamp(bool clamp) { m_clamp = clamp; }
    // The value last given (unclamped); the largest float before the first.
    float GetCurrentValue() const { return m_currentValue; }

private:
    bool m_yAxis = false;
    float m_maxScale = 1.0f;
    bool m_clamp = true;
    float m_currentValue = std::numeric_limits<float>::max();
};
