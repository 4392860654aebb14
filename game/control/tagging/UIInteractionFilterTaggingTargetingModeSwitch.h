// Entering and leaving tagging mode: the space key and a middle-button click toggle it, the left
// trigger holds it for as long as it is down (a filter above taking the highlight ends the hold).
// The hub's locks decide whether a change happens.
#pragma once

#include "game/interface/filters/UIInteractionFilter.h"

class UIInteractionFilterTaggingTargetingModeSwitch : public UIInteractionFilter {
public:
    EventResponse SendMouseEvent(MouseStatusEvent& event) override;
    void SendMouseBlank() override { m_toggleMouseWheelDown = false; }
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    void SendHighlightBlock() override;

    bool m_toggleButtonDown = false;
    bool m_toggleMouseWheelDown = false;
    bool m_holdButtonDown = false;
};
