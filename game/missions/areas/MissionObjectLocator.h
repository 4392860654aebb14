// The area tag of a mission object: which area it belongs to, so that spawners, routes and
// freighters know where it is. Optionally the object leaves its parent once its area is known.
#pragma once

#include "engine/core/Component.h"

class AreaData;

class MissionObjectLocator : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void SetCurrentAreaData(AreaData* area);
    AreaData* GetCurrentAreaData() const { return m_currentAreaData; }

    bool m_reparentOnSet = false;
    AreaData* m_currentAreaData = nullptr;
};
