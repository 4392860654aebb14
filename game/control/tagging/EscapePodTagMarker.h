// The part of an escape pod's tag marker that names the pod after the crew member in it; an empty
// pod keeps the label it had. Left empty, the item and pod are found through the marker's item when
// the marker is set up: a launched pod leaves the station's hierarchy, so it is looked for while
// still aboard.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class EscapePodStation;
class TaggableItem;
class TaggableUIMarker;

class EscapePodTagMarker : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    engine::Handle<TaggableItem> m_item;
    engine::Handle<EscapePodStation> m_station;

private:
    void FindPod();

    std::string m_labelShown;
    engine::Handle<TaggableUIMarker> m_subscribed;
    engine::SubscriptionId m_setUp = 0;
};
