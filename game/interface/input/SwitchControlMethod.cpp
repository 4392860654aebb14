/*
 * Connects two buttons to the interaction stack for the life of the component. Awake subscribes
 * and OnDestroy undoes it; in between, a click goes straight to ChangeStack. No state is kept here
 * about which stack is current.
 */
#include "game/interface/input/SwitchControlMethod.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UISelectable.h"

VX_REGISTER_COMPONENT(SwitchControlMethod);

void SwitchControlMethod::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_switchToGamepadButton", m_switchToGamepadButton);
    engine::Field(v, "m_switchToMouseButton", m_switchToMouseButton);
}

void SwitchControlMethod::Awake() {
    // Hides this component's object, yet the subscriptions below still happen in the same call.
    GetGameObject().SetActive(false);
    if (UISelectable* b = m_switchToGamepadButton.Get())
        b->OnClick.Subscribe(this, &SwitchControlMethod::SwitchToGamepad);
    if (UISelectable* b = m_switchToMouseButton.Get()) b->OnClick.Subscribe(this, &SwitchControlMethod::SwitchToMouse);
}

void SwitchControlMethod::OnDestroy() {
    // A button can outlive this component, so it must not keep a subscription that calls into it.
    if (UISelectable* b = m_switchToGamepadButton.Get())
        b->OnClick.Unsubscribe(this, &SwitchControlMethod::SwitchToGamepad);
    if (UISelectable* b = m_switchToMouseButton.Get())
        b->OnClick.Unsubscribe(this, &SwitchControlMethod::SwitchToMouse);
}

void SwitchControlMethod::SwitchToGamepad() {
    // False asks for the controller stack, true for the mouse stack.
    if (UIInteractionStack* stack = UIInteractionStack::Instance()) stack->ChangeStack(false);
}

void SwitchControlMethod::SwitchToMouse() {
    if (UIInteractionStack* stack = UIInteractionStack::Instance()) stack->ChangeStack(true);
}
