// The part of an escape pod's tag marker that names the pod after the crew member in it; an empty
// pod keeps the label it had. Left empty, the item and pod are found through the marker's item.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class EscapePodStation;
class TaggableItem;

class EscapePodTagMarker : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    engine::Handle<TaggableItem> m_item;
    engine::Handle<EscapePodStation> m_station;

private:
    std::string m_labelShown;
};
