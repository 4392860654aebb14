// Confirms an action by holding the left mouse button, on the game's time without its scale. It
// takes every mouse event, and does not ask whether its pressable is enabled.
#pragma once

#include "game/control/tagging/HoldToConfirmHold.h"

class HoldToConfirmMouseClick : public HoldToConfirmHold {
public:
    EventResponse SendMouseEvent(MouseStatusEvent& event) override;
    void HandleMouse(UIInteractionStack::MouseButtonType left, float dt);
};
