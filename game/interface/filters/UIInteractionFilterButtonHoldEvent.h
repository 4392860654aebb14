// Raises OnPress when one mouse or gamepad button goes down and exactly one OnRelease after it:
// when the button comes up, or when the filter loses the input (a blank, leaving the stack, losing
// the highlight). Subscribers that count held inputs rely on that pairing.
#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "game/interface/filters/UIInteractionFilter.h"

class UIInteractionFilterButtonHoldEvent : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendMouseEvent(MouseStatusEvent& event) override;
    void SendMouseBlank() override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    void OnEnterInputStack() override { ReleaseHeld(); }
    void OnLeaveInputStack() override { ReleaseHeld(); }
    void SendHighlightBlock() override { ReleaseHeld(); }

    engine::Event<> OnPress;
    engine::Event<> OnRelease;

    // Scene values, for code-built screens and tests. The drag fields are kept for content; they
    // have no effect here.
    struct Settings {
        bool m_useGamepadButton = false;
        UIInteractionStack::PressedButton m_gamepadButton = UIInteractionStack::PressedButton::ConfirmButton;
        bool m_blockThisButton = false;
        bool m_useMouseButton = false;
        bool m_ignoreIfDragged = false;
        float m_dragMax = 0.0f;
        int32_t m_mouseButtonIndex = 0;
        void VisitFields(engine::FieldVisitor& v);
    };
    void Configure(const Settings& settings) { m_settings = settings; }

private:
    void ReleaseHeld();

    Settings m_settings;
    bool m_gamepadIsDown = false;
    bool m_mouseIsDown = false;
    float m_mouseMoveDelta = 0.0f;
};
