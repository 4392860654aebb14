// A probe the tractor beam carries to its target area: released outside the ship there, it flies
// to its target point over a set time, and then it has done its probing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class AreaData;
class MissionObjectLocator;
class TractorBeamGrabbableObject;

class GenericProbe : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    MissionObjectLocator* GetObjectLocator() const;
    bool GetStartedProbing() const { return m_startedProbe; }
    bool GetFinishedProbing() const { return m_didProbe; }
    void ReleaseProbe(bool isOnShip);

    engine::Handle<MissionObjectLocator> m_objectLocator;
    engine::Handle<TractorBeamGrabbableObject> m_grabbableObject;
    AreaData* m_targetArea = nullptr;
    float m_timeToTarget = 10.0f;
    engine::Handle<engine::Transform> m_targetTransform;
    engine::Handle<engine::GameObject> m_ejectedHierarchy;

private:
    engine::Routine Fly();

    bool m_startedProbe = false;
    bool m_didProbe = false;
};
