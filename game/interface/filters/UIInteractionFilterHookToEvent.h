// Raises OnAction for a click of one mouse button (optionally not when the pointer was dragged
// between press and release, and by the alternate mouse scheme) or a release of one gamepad
// button. Mission controls, shortcuts and many screens hook their actions to it.
#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "game/interface/filters/UIInteractionFilter.h"

class UIInteractionFilterHookToEvent : public UIInteractionFilter {
public:
    enum class AltModeHandling : int32_t { None = 0, IgnoreInAlt = 1, OnlyRunInAlt = 2 };

    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendMouseEvent(MouseStatusEvent& event) override;
    void SendMouseBlank() override { m_mouseIsDown = false; }
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    void OnEnterInputStack() override { ClearDown(); }
    void OnLeaveInputStack() override { ClearDown(); }

    engine::Event<> OnAction;

    // Scene values, for code-built screens and tests.
    struct Settings {
        bool m_useGamepadButton = false;
        UIInteractionStack::PressedButton m_gamepadButton = UIInteractionStack::PressedButton::ConfirmButton;
        bool m_blockThisButton = false;
        bool m_useMouseButton = false;
        bool m_ignoreIfDragged = false;
        float m_dragMax = 0.0f;
        int32_t m_mouseButtonIndex = 0;
        AltModeHandling m_altModeHandling = AltModeHandling::None;
    };
    void Configure(const Settings& settings) { m_settings = settings; }

private:
    void ClearDown() {
        m_gamepadIsDown = false;
        m_mouseIsDown = false;
    }

    Settings m_settings;
    bool m_gamepadIsDown = false;
    bool m_mouseIsDown = false;
    float m_mouseMoveDelta = 0.0f;
};
