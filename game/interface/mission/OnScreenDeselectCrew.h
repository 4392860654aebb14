// Binds an on-screen button to clearing the mission's crew selection, while enabled.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UISelectable;

class OnScreenDeselectCrew : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void DeselectCrew();

    // Scene value, for code-built screens and tests (before enabling).
    void SetButton(UISelectable* button) { m_onScreenDeselectButton = button; }

private:
    engine::Handle<UISelectable> m_onScreenDeselectButton;
    engine::SubscriptionId m_clickSubscription = 0;
};
