// The text editor's companion on the interaction stacks while a physical keyboard types into it:
// it turns the frame's typed characters into key presses, Enter into accepting and Escape into
// cancelling, the confirm and back buttons and a mouse click into accepting or cancelling, and
// keeps every mouse, button, axis and highlight event from the filters below it.
#pragma once

#include "engine/Event.h"
#include "game/interface/filters/UIInteractionFilter.h"

class TextEditKeyboardInputMask : public UIInteractionFilter {
public:
    EventResponse SendMouseEvent(MouseStatusEvent& event) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    EventResponse SendAxisEvent(AxisInputEvent&) override { return EventResponse::BlockEventPass; }
    // The typing step.
    EventResponse SendHighlightPass() override;
    void OnLeaveInputStack() override {}
    void OnEnterInputStack() override {}

    // One UTF-16 code unit (8 is backspace).
    engine::Event<char16_t> OnKeyPress;
    // True when typing was cancelled.
    engine::Event<bool> OnTypingFinished;
};
