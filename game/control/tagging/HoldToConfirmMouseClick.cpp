/*
 * Turns the left button's state in a mouse event into a step of the shared hold, and blocks the
 * event whatever that state is.
 */
#include "game/control/tagging/HoldToConfirmMouseClick.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(HoldToConfirmMouseClick);

using MouseButtonType = UIInteractionStack::MouseButtonType;

UIInteractionFilter::EventResponse HoldToConfirmMouseClick::SendMouseEvent(MouseStatusEvent& event) {
    HandleMouse(event.m_leftMouseButton, UnscaledHoldTime());
    return EventResponse::BlockEventPass;
}

// Other states make no step, whereas HandleButton treats anything but down and held as a release.
void HoldToConfirmMouseClick::HandleMouse(MouseButtonType left, float dt) {
    if (left == MouseButtonType::PressedDownThisFrame)
        PressStep(false);
    else if (left == MouseButtonType::Held)
        HeldStep(dt, false);
    else if (left == MouseButtonType::ReleasedThisFrame)
        ReleaseStep();
}
