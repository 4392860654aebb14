// Shows a screen's controller or mouse-and-keyboard hierarchy by the current interaction stack, or
// its touch hierarchy when forced. Applies its whole state when enabled and only changes after.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ShowBasedOnControlMethod : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override { Apply(true); }
    void Update() override { Apply(false); }

    void SetHierarchies(engine::GameObject* controller, engine::GameObject* mouseKeyboard, engine::GameObject* touch) {
        m_controllerHierarchy = controller;
        m_mouseKeyboardHierarchy = mouseKeyboard;
        m_touchHierarchy = touch;
    }
    void SetForceTouch(bool force) { m_shouldForceTouchHierarchy = force; }

private:
    void Apply(bool initial);

    engine::Handle<engine::GameObject> m_controllerHierarchy;
    engine::Handle<engine::GameObject> m_mouseKeyboardHierarchy;
    engine::Handle<engine::GameObject> m_touchHierarchy;
    bool m_shouldForceTouchHierarchy = false;
    bool m_shouldDebugForceTouchHierarchy = false;
    bool m_currentlyShowingController = false;
    bool m_currentlyShowingMouse = false;
};
