// A non-player ship's steering layer. Behaviours never move the ship: each frame they store a wish
// (a desired velocity and heading) through one of the steering operations, and once per fixed
// step Tick turns the last wish into turn and speed requests on the motion model. Two things
// override the wish: an EMP tumble (the ship rolls and coasts to a stop) and contact with a major
// obstacle (the ship turns straight away from it and keeps doing so for 5 s after contact ends).
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/flight/motion/ShipMotionControllerBase.h"
#include "game/frame/core/UpdateList.h"

class GenericShipMotionController;
class IBlendableMotionTarget;
class SoftCollider;

// Whether the ship's own target record is disabled by an EMP; the combat side answers it.
class INonPlayerShipEmpState {
public:
    virtual ~INonPlayerShipEmpState() = default;
    virtual bool IsDisabledFromEMP() const = 0;
};

// The ship another one takes up a station beside: its motion, its transform and its evasiveness.
struct NonPlayerShipAlignTarget {
    const IBlendableMotionTarget* motion = nullptr;
    float evasiveness = 0.0f;
};

class NonPlayerShipMovementBehaviour : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override { UpdateList::RegisterFixedUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterFixedUpdate(this); }
    void Tick() override;
    // One fixed step of `dt` seconds.
    void TickFor(float dt);

    // Steering wishes; each overwrites the last.
    void DoFlyTowards(const engine::Vector3& target, float speedMultiplier);
    void DoFlyAway(const engine::Vector3& awayFrom, float speedMultiplier);
    void DoFlyInDirection(const engine::Vector3& delta, float speedMultiplier);
    void DoFlyInDirectionMatchSpeed(const engine::Vector3& delta, float targetVelocity);
    void DoFace(const engine::Vector3& direction);
    void Stop() { m_targetVelocity = {}; }
    void DoFlock(const engine::Vector3& target, const engine::Vector3& targetDir, float targetVelocity,
                 float thresholdMin, float thresholdMax);
    void DoOrbit(const engine::Vector3& target, const engine::Vector3& velocityOfOrbitPoint, float orbitMin,
                 float orbitMax, float speedNormalised);
    // Takes up the station `target` beside the other ship; `toleranceAngle` has no effect.
    void DoAlign(const engine::Vector3& target, const engine::Vector3& velocityOfTarget, float toleranceDistance,
                 float toleranceAngle, float getNearDist, const engine::Vector3& fwdOfTarget,
                 const NonPlayerShipAlignTarget& other, bool noAlignCheck, float alignStrength);
    void AimInDirection(const engine::Vector3& delta);

    ShipMotionControllerBase* GetMotionController() const { return m_controller.Get(); }
    GenericShipMotionController* GetGenericMotionController() const;
    void SetEmpState(const INonPlayerShipEmpState* state) { m_selfTarget = state; }

    const engine::Vector3& GetTargetVelocity() const { return m_targetVelocity; }
    const engine::Vector3& GetTargetHeading() const { return m_targetHeading; }
    bool IsEmpTumbling() const { return m_wasEmped; }
    bool IsAvoidingObstacle() const { return m_softColliderAwayDelay > 0.0f; }

    float m_orbitYAlignDistance = 1.0f;
    engine::AnimationCurve m_orbitSatisfactionCurve;
    engine::Handle<ShipMotionControllerBase> m_controller;
    bool m_isAffectedByEMP = true;
    engine::Handle<SoftCollider> m_softCollider;
    bool m_skipSoftColliderChecks = false;

private:
    bool IsEmped() const { return m_isAffectedByEMP && m_selfTarget && m_selfTarget->IsDisabledFromEMP(); }
    float MaxSpeed() const;
    engine::Vector3 Position() const;

    // Set by the ship's hub, which outlives nothing on its own object.
    const INonPlayerShipEmpState* m_selfTarget = nullptr;
    bool m_wasEmped = false;
    float m_empRotationSpeed = 0.0f;
    float m_empTime = 0.0f;
    float m_empRandomSlowdownDuration = 1.0f;
    engine::Vector3 m_empInitialVelocity;
    engine::Vector3 m_targetVelocity;
    engine::Vector3 m_targetHeading;
    engine::Vector3 m_softColliderAway;
    float m_softColliderAwayDelay = 0.0f;
};
