// The comms station's sector map: the area cards of its popup, the ship's current area first and
// then the running mission's other areas. Cards without an area hide.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CommsStationPanelAreaInfo;

class CommsSectorMap : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override { Refresh(); }
    void Refresh();

    std::vector<engine::Handle<CommsStationPanelAreaInfo>> m_areaInfos;
};
