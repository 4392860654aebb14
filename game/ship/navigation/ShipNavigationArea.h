// Authored layout data of a walkable patch; nothing reads it during play.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class ShipOpenableDoor;

class ShipNavigationArea : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    float m_zWidth = 0.0f;
    float m_xHeight = 0.0f;
    std::vector<engine::Handle<ShipNavigationArea>> m_connectedAreas;
    engine::Handle<ShipOpenableDoor> m_doorArea;
    std::vector<engine::Vector3> m_triPoints;
};
