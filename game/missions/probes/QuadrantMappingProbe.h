// A mapping probe: released outside the ship in its target area it launches, travels to a point
// held relative to the ship and reports its scan; released in any other area it can be grabbed
// again.
#pragma once

#include "engine/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine
class AreaData;
class TractorBeamGrabbableObject;

class QuadrantMappingProbe : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void CheckDeploy(bool onBoardShip);
    bool IsScanning() const { return m_scanning; }

    engine::Event<> OnScanComplete;

    AreaData* m_targetArea = nullptr;
    engine::Handle<TractorBeamGrabbableObject> m_grabbable;
    engine::Handle<engine::GameObject> m_scanInitiateHierarchy;
    engine::Handle<engine::GameObject> m_ejectedHierarchy;
    engine::Vector3 m_positionToTravelRelativeToShip{0.0f, 0.0f, 200.0f};
    float m_launchDelay = 1.0f;
    float m_travelTime = 5.0f;
    engine::AnimationCurve m_accelerationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

private:
    engine::Routine Scan();

    bool m_scanning = false;
};
