// Drives the landing gear's "IsExtended" animation parameter. The state machine is stepped at
// once on every change, and again when the gear is shown, so a gear retracted while hidden
// appears retracted rather than animating in.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

class LandingGearAnimationSetter : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;

    void SetExtended(bool extended);
    bool IsExtended() const { return m_isExtended; }

    engine::Handle<engine::Animator> m_landingGearAnimation;
    bool m_isExtended = true;
};
