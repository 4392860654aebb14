#include "game/interface/input/TextEditKeyboardInputMask.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

VX_REGISTER_COMPONENT(TextEditKeyboardInputMask);

using MouseButtonType = UIInteractionStack::MouseButtonType;
using PressedButton = UIInteractionStack::PressedButton;
using ButtonPressType = UIInteractionStack::ButtonPressType;

// A click anywhere accepts; both buttons released in one event still accept once.
UIInteractionFilter::EventResponse TextEditKeyboardInputMask::SendMouseEvent(MouseStatusEvent& event) {
    if (event.m_leftMouseButton == MouseButtonType::ReleasedThisFrame ||
        event.m_rightMouseButton == MouseButtonType::ReleasedThisFrame)
        OnTypingFinished.Invoke(false);
    return EventResponse::BlockEventPass;
}

UIInteractionFilter::EventResponse TextEditKeyboardInputMask::SendButtonEvent(ButtonInputEvent& event) {
    if (event.m_actionType == ButtonPressType::Release) {
        if (event.m_buttonPressed == PressedButton::ConfirmButton)
            OnTypingFinished.Invoke(false);
        else if (event.m_buttonPressed == PressedButton::BackButton)
            OnTypingFinished.Invoke(true);
    }
    return EventResponse::BlockEventPass;
}

UIInteractionFilter::EventResponse TextEditKeyboardInputMask::SendHighlightPass() {
    if (OnKeyPress.Empty()) return EventResponse::BlockEventPass;
    // The characters after an Enter belong to whatever has the keyboard next, not to this text.
    for (const char32_t c : engine::Input::GetInputString()) {
        if (c == U'\n' || c == U'\r') {
            OnTypingFinished.Invoke(false);
            return EventResponse::BlockEventPass;
        }
        // Field lengths and glyph lookups count UTF-16 code units; a character beyond them has no
        // glyph in any text font, so it is dropped rather than split into halves.
        if (c <= 0xFFFF) OnKeyPress.Invoke(static_cast<char16_t>(c));
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnTypingFinished.Invoke(true);
    return EventResponse::BlockEventPass;
}
