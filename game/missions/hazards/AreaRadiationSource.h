// Radiation everywhere in an area: while enabled with damage on, every crew member of the mission
// takes the same radiation per second wherever they are.
#pragma once

#include "engine/core/Component.h"

class AreaRadiationSource : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    // One frame of `dt` seconds.
    void Tick(float dt);

    void SetDamageEnabled(bool enabled) { m_damageEnabled = enabled; }
    void SetStrength(float strength) { m_strength = strength; }

    float m_strength = 1.0f;
    bool m_damageEnabled = true;
};
