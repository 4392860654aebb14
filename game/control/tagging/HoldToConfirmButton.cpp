/*
 * Feeds events of m_holdButton to the shared hold with unscaled frame time, and blocks them even
 * when the hold ignores the step.
 */
#include "game/control/tagging/HoldToConfirmButton.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(HoldToConfirmButton);

UIInteractionFilter::EventResponse HoldToConfirmButton::SendButtonEvent(ButtonInputEvent& event) {
    if (event.m_buttonPressed != m_holdButton) return EventResponse::PassEventThrough;
    HandleButton(event.m_actionType, UnscaledHoldTime());
    return EventResponse::BlockEventPass;
}
