// Holds its object at a fixed world rotation whatever its parents are turned to.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class AwayTeamSetWorldRotation : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;

    // Degrees.
    engine::Vector3 m_worldRotationEuler;
};
