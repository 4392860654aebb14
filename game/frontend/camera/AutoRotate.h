// Spins its object at a steady rate about the axes it is allowed to turn on.
#pragma once

#include "engine/core/Component.h"

class AutoRotate : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void Turn(float seconds);

    // Degrees per second.
    float Speed = 5.0f;
    bool RotateOnX = true;
    bool RotateOnY = true;
    bool RotateOnZ = true;
};
