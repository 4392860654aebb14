// Where a screen that shows the crew lines them up: where each member may appear from, where each
// stands, and where the selected one stands in front of the camera.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class BattleStationCrewMovementArea : public engine::Component {
public:
    using Nodes = std::vector<engine::Handle<engine::Transform>>;
    void VisitFields(engine::FieldVisitor& v) override;

    const Nodes& GetStartingPositions() const { return m_startingPositions; }
    const Nodes& GetWalkPositions() const { return m_walkPositions; }
    bool IsFreeWalk() const { return m_freeWalk; }
    engine::Transform* GetFocusPosition() const { return m_focusPosition.Get(); }

    Nodes m_startingPositions;
    Nodes m_walkPositions;
    bool m_freeWalk = false;
    engine::Handle<engine::Transform> m_focusPosition;
};
