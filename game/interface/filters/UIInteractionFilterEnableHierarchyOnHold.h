// Shows a hierarchy while one mouse or gamepad button is held (a hold-to-show overlay).
#pragma once

#include "engine/core/GameObject.h"
#include "game/interface/filters/UIInteractionFilter.h"
#include "game/interface/filters/UIInteractionFilterButtonHoldEvent.h"

// The two down flags are runtime state, not visited fields, and are kept apart so that a release
// on one device is matched only with a press on the same device.
class UIInteractionFilterEnableHierarchyOnHold : public UIInteractionFilter {
public:
    using Settings = UIInteractionFilterButtonHoldEvent::Settings;

    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendMouseEvent(MouseStatusEvent& event) override;
    void SendMouseBlank() override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    void OnLeaveInputStack() override;
    void OnEnterInputStack() override;
    void SendHighlightBlock() override;

    // Replaces the settings only: the down flags and the hierarchy's current state stay as they
    // are.
    void Configure(const Settings& settings) { m_settings = settings; }
    void SetHierarchyToEnable(engine::GameObject* hierarchy) { m_hierarchyToEnable = hierarchy; }

private:
    void Show(bool show);

    Settings m_settings;
    // May resolve to null, in which case Show does nothing.
    engine::Handle<engine::GameObject> m_hierarchyToEnable;
    bool m_gamepadIsDown = false;
    bool m_mouseIsDown = false;
    float m_mouseMoveDelta = 0.0f;
};
