// Turns the mouse and the first touch into the stack's mouse and touch events once per frame, late,
// and applies the cursor visibility the stack asks for. It switches itself off when created; a
// scene that wants the pointer road switches it on. While it is on it claims the mouse for the
// pointer road, so the platform does not also turn mouse presses into touches: one press never
// reaches both the filters and the selectables' own touch reading.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "game/interface/interaction/UIInteractionStack.h"

class MouseEventGenerator : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static UIInteractionStack::MouseButtonType GetPressType(bool heldNow, bool heldLastFrame);

private:
    std::array<bool, 3> m_buttonStatesPrevious{};
    bool m_cursorVisible = true;
    bool m_cursorSet = false;
    bool m_claimedMouse = false;
};
