// An up/down stepper: the root and up buttons step up, the down button steps down; each step
// raises OnChange with +1 or -1, then OnChangeUp or OnChangeDown.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class StandardButton;

class CycleButtons : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void ChangeUp();
    void ChangeDown();

    engine::Event<int> OnChange;
    engine::Event<> OnChangeUp;
    engine::Event<> OnChangeDown;

    engine::Handle<StandardButton> m_rootButton;
    engine::Handle<StandardButton> m_upButton;
    engine::Handle<StandardButton> m_downButton;

private:
    engine::SubscriptionId m_subscriptions[3] = {0, 0, 0};
};
