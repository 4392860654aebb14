// The mission screen's map button: a tap opens the sector map (it closes itself).
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class InMissionMapDisplay;
class UISelectable;

class InMissionMapOpenButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void OpenMap();

    engine::Handle<UISelectable> m_button;
    engine::Handle<InMissionMapDisplay> m_mapDisplay;

private:
    engine::Handle<UISelectable> m_subscribedTo;
    engine::SubscriptionId m_subscription = 0;
};
