// The pair of buttons that switches the interface between the controller and the mouse stacks of
// interaction filters. Its own object is hidden from the start; the buttons work wherever they are.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UISelectable;

class SwitchControlMethod : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void SetButtons(UISelectable* toGamepad, UISelectable* toMouse) {
        m_switchToGamepadButton = toGamepad;
        m_switchToMouseButton = toMouse;
    }

private:
    void SwitchToGamepad();
    void SwitchToMouse();

    engine::Handle<UISelectable> m_switchToGamepadButton;
    engine::Handle<UISelectable> m_switchToMouseButton;
};
