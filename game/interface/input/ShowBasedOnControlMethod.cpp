/*
 * Turns the kind of the current interaction stack and two touch flags into the active state of
 * three hierarchies. The controller and mouse ones are compared with the state last written; the
 * touch one has no remembered state.
 */
#include "game/interface/input/ShowBasedOnControlMethod.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_COMPONENT(ShowBasedOnControlMethod);

void ShowBasedOnControlMethod::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_controllerHierarchy", m_controllerHierarchy);
    engine::Field(v, "m_mouseKeyboardHierarchy", m_mouseKeyboardHierarchy);
    engine::Field(v, "m_touchHierarchy", m_touchHierarchy);
    engine::Field(v, "m_shouldForceTouchHierarchy", m_shouldForceTouchHierarchy);
    engine::Field(v, "m_shouldDebugForceTouchHierarchy", m_shouldDebugForceTouchHierarchy);
}

void ShowBasedOnControlMethod::Apply(bool initial) {
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    // Without a stack this is false, which selects the mouse and keyboard hierarchy.
    const bool controller = stack && stack->IsControllerStack();
    const bool force = m_shouldForceTouchHierarchy;
    const bool showController = controller && !force;
    if (showController != m_currentlyShowingController || initial) {
        if (engine::GameObject* h = m_controllerHierarchy.Get()) h->SetActive(showController);
        m_currentlyShowingController = showController;
    }
    // Force clears both wishes; without it exactly one of the two is true.
    const bool showMouse = !controller && !force;
    if (showMouse != m_currentlyShowingMouse || initial) {
        if (engine::GameObject* h = m_mouseKeyboardHierarchy.Get()) h->SetActive(showMouse);
        m_currentlyShowingMouse = showMouse;
    }
    // The debug flag does not enter force, so it shows the touch hierarchy beside the one chosen
    // above.
    if (force || m_shouldDebugForceTouchHierarchy)
        if (engine::GameObject* h = m_touchHierarchy.Get()) h->SetActive(true);
}
