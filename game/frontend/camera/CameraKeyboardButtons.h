// The camera's keys on the interaction stack: Z, W or Up and S or Down go out as the stack's
// keyboard buttons, pressed, held (repeating at a steady pace, so a held zoom key steps rather
// than racing through every view) and released, for the camera input filters to answer.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "game/interface/interaction/UIInteractionStack.h"

class CameraKeyboardButtons : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    float m_repeatSeconds = 0.3f;

private:
    std::array<float, 3> m_heldTime{};
};
