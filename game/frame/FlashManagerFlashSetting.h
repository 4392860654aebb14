// A flash as design data: the settings a FlashManager starts a flash with, either a pulse of one
// colour or a gradient run through a curve.
#pragma once

#include <cstdint>

#include "engine/animation/AnimationCurve.h"
#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "game/frame/util/ColorGradient.h"

class FlashManagerFlashSetting : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    bool m_useGradientAndCurve = false;
    ColorGradient m_gradient;
    engine::AnimationCurve m_animationCurve;
    float m_curveTimeLength = 1.0f;  // seconds the gradient takes once
    float m_duration = 0.0f;         // seconds; 0: endless
    float m_flashFrequency = 0.0f;
    float m_fadeEffect = 0.0f;
    float m_phaseAmt = 1.0f;
    int32_t m_levels = 255;
    engine::Color m_maxColor{1, 1, 1, 1};
};
