#include "game/control/tagging/HoldToConfirmButton.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(HoldToConfirmButton);

using Press = UIInteractionStack::ButtonPressType;

UIInteractionFilter::EventResponse HoldToConfirmButton::SendButtonEvent(ButtonInputEvent& event) {
    if (event.m_buttonPressed != m_holdButton) return EventResponse::PassEventThrough;
    HandleButton(event.m_actionType, UnscaledHoldTime());
    return EventResponse::BlockEventPass;
}

void HoldToConfirmButton::HandleButton(UIInteractionStack::ButtonPressType type, float dt) {
    if (type == Press::PressDown)
        PressStep(true);
    else if (type == Press::Held)
        HeldStep(dt, true);
    else
        ReleaseStep();
}
