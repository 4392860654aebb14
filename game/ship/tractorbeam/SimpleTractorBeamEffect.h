// A plain beam visual for mission events: from its start node to a tracked transform, shown
// exactly while something is tracked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SimpleTractorBeamEffect : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void TrackTransform(engine::Transform* toTrack);
    void StopTracking() { TrackTransform(nullptr); }

    engine::Handle<engine::GameObject> m_enableHierachy;
    engine::Handle<engine::Transform> m_startNode;
    engine::Handle<engine::Transform> m_midNode;
    engine::Handle<engine::Transform> m_endNode;
    engine::Handle<engine::Transform> m_tracking;
};
