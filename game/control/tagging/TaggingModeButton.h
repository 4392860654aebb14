// An on-screen switch for tagging mode, for players without the middle mouse button, the space key
// or a trigger: a press enters the mode when no lock holds it, or leaves it.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UISelectable;

class TaggingModeButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    engine::Handle<UISelectable> m_button;

private:
    void OnPressed();

    engine::SubscriptionId m_subscription = 0;
    engine::Handle<UISelectable> m_subscribed;
};
