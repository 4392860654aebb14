// The take-off and landing rig's animation events. The ship's thrusters and landing legs have no
// animated parts to drive yet, so each hook only takes its event.
#pragma once

#include "engine/core/Component.h"

class TakeOffAndLandingRigTriggers : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void EnableDownwardsThrusters() {}
    void DisableDownwardsThrusters() {}
    void SetMainThrustersValue(float value) { (void)value; }
    void RetractLandingLegs() {}
    void ExtendLandingLegs() {}

    float m_mainThrustersValue = 0.0f;
};
