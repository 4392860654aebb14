// A button that opens the difficulty screen through the screen manager.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UIScreen;
class UISelectable;

class GoToDifficultyOptionsButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    engine::Handle<UISelectable> m_button;
    engine::Handle<UIScreen> m_screenToShow;

private:
    engine::SubscriptionId m_clickSubscription = 0;
    bool m_started = false;
};
