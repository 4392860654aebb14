// One look of a room's light (normal, stealth, the alerts): colour ramps evaluated along a pulse
// that runs up and back over 2 x pulseRate seconds, shaped by a curve; steady when pulseRate is 0.
#pragma once

#include "engine/content/Asset.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "game/frame/util/ColorGradient.h"

class ShipRoomLightingConfiguration : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    ColorGradient emissive;
    ColorGradient characterRim;
    ColorGradient highlights;
    ColorGradient shadow;
    // Half the pulse period, in seconds; 0 or less for a steady colour.
    float pulseRate = 0.0f;
    engine::AnimationCurve m_curve;
    int m_priority = 0;
    engine::Color m_controllerColor{1, 1, 1, 1};
};
