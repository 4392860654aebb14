// The motion of the swarm drones: where a drone goes is apart from where it points. Its velocity
// follows a commanded heading and a speed that eases toward a commanded value (which decays
// unless renewed each step), while the body turns toward its facing at a fixed rate and spins
// slowly about its own forward axis. It can blend toward another moving object, and be parented
// to its carrier and eased onto a local offset. It steps on the main thread in the fixed tick set.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/flight/motion/ShipMotionControllerBase.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class FieldVisitor;
}

class NonDirectionalShipMotionController : public ShipMotionControllerBase, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    // The commanded speed, kept within 0..m_maxSpeed.
    void Accelerate(float delta) override;
    // The heading turns at once; the multiplier is of no use to a drone.
    void RotateTowards(const engine::Quaternion& towards) override { m_activeAngle = towards; }
    void RotateTowards(const engine::Quaternion& towards, float maneuverMultiply) override { m_activeAngle = towards; }
    float GetMaxSpeed() const override { return m_maxSpeed; }
    engine::Vector3 GetVelocity() const override { return m_lastVelocity; }
    engine::Vector3 GetPredictVelocity() const override { return m_lastVelocity; }
    void SetBlendStateForFrame(const IBlendableMotionTarget& toBlendWith, float blendAmt, float regularMotionAmount,
                               const engine::Vector3& blendTargetLocalSpacePosition,
                               const engine::Quaternion& targetRotation, float alignStrength) override;

    void ForceCurrentSpeedAndDirection(const engine::Vector3& speedDirection);
    void ForceCurrentSpeedAndDirectionFromLast() { ForceCurrentSpeedAndDirection(m_lastVelocity); }
    void SetFacingDirectionForFrame(const engine::Vector3& fd);

    void EnterParentedMode(engine::Transform* parent, const engine::Vector3& targetLocalOffset);
    // Unlike the ships' model, a new offset keeps the ease speed reached so far.
    void SetParentedModeOffset(const engine::Vector3& offset) { m_parentedModeLocalPositionTarget = offset; }
    float GetParentedModeDelta() const;
    void ExitParentedMode();
    bool IsParented() const { return m_inParentedMode; }

    float GetCurrentSpeed() const { return m_currentSpeed; }
    float GetCurrentSpeedTracker() const { return m_currentSpeedTracker; }
    const engine::Quaternion& GetActiveAngle() const { return m_activeAngle; }

    // Design fields.
    float m_maxSpeed = 0.0f;
    float m_idleRotationMaxSpeed = 90.0f;
    float m_parentedModeLerpSpeedMax = 10.0f;
    float m_parentedModeLerpSpeedIncreaseRate = 2.0f;
    float m_accelerationRate = 0.0f;

private:
    void ClearStepInputs();

    engine::Quaternion m_activeAngle;
    engine::Vector3 m_currentVelocity;
    float m_currentSpeed = 0.0f;
    float m_currentSpeedTracker = 0.0f;
    const IBlendableMotionTarget* m_alignTo = nullptr;
    // A blend target whose object died within the step is not blended with.
    engine::Handle<engine::Transform> m_alignToTransform;
    float m_alignBlendFactor = 0.0f;
    float m_regularMotionAmount = 1.0f;
    engine::Vector3 m_alignBlendOffsetting;
    engine::Quaternion m_targetBlendRotation;
    engine::Vector3 m_lastVelocity;
    bool m_inParentedMode = false;
    float m_parentedModeLerpSpeed = 0.0f;
    engine::Vector3 m_lastPosition;
    engine::Vector3 m_parentedModeLocalPositionTarget;
    engine::Vector3 m_facingDirection;
    bool m_hasFacingDirection = false;
};
