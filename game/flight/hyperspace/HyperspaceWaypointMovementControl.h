// A deployable jump gate: a freighter's deploy moves it into place in two phases, up and turned
// out of its bay along its forward, then onto the target's position and rotation; a failed
// deploy blows the gate up.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

namespace engine {
class Transform;
}

class HyperspaceWaypointMovementControl : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void DoDeploy(engine::Transform* target);
    // The gate is destroyed (the explosion is the caller's effect to show).
    void DoDestroy();
    bool IsDeploying() const { return m_deploying != 0; }

    engine::Event<> OnDeployGateSuccess;
    engine::Event<> OnDeployGateFailure;

    float m_lerpUpTime = 1.0f;
    float m_lerpUpDist = 50.0f;
    float m_lerpToPointTime = 2.0f;
    engine::Vector3 m_velocity;

private:
    engine::Routine Deploy(engine::Transform* target);

    engine::RoutineId m_deploying = 0;
};
