// The motion model of every ship in space but the swarm drones: a world velocity and a rotation per
// second, changed by the steering requests of a step and integrated once per fixed step by the
// motion batch's parallel job (DoRegularUpdateJob), which also runs the arrival slide and the
// parented ease. The records the job reads are plain values, copied in and out by the batch on
// the main thread. Its own fixed tick only drives the exhaust and the engine sound.
//
// Steering inputs of a step (blend, strafe, RCS move, realign skip) act for one regular step and
// are then reset; velocity and angular velocity persist. Requests and queries run on the main
// thread, never while the job runs.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/flight/motion/ShipMotionControllerBase.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class FieldVisitor;
class GameObject;
class TrailRenderer;
class Transform;
class TransformAccess;
}  // namespace engine
class IDecayingAudioParameter;
class IEffectEngineExhaust;
class ReactorDrivenSystem;

class GenericShipMotionController : public ShipMotionControllerBase, public UpdateList::ManualUpdateable {
public:
    // The per-ship motion record the job reads and writes.
    struct ShipInfo {
        engine::Vector3 m_currentVelocity;
        engine::Quaternion m_currentAngularVelocity;
        int32_t m_ignoreRealignThisFrame = 0;
        float m_alignBlendFactor = 0.0f;
        float m_regularMotionAmount = 0.0f;
        float m_strafeSpeed = 0.0f;
        float m_alignStrength = 0.0f;
        engine::Vector3 m_lastFrameVelocity;
        engine::Vector3 m_alignToVelocity;
        engine::Vector3 m_alignToBlendTargetPosition;
        engine::Quaternion m_targetBlendRotation;
        float m_introMovementLength = 0.0f;
        float m_parentedModeLerpSpeed = 0.0f;
        engine::Vector3 m_parentedModeLocalPositionTarget;
        engine::Vector3 m_lastPosition;
        engine::Vector3 m_rcsMovementTarget;
        float m_currentRcsSpeed = 0.0f;
        int32_t m_blendedLastFrame = 0;
    };

    // The per-ship constants the job reads.
    struct ShipInfoConstant {
        float m_slowdown = 0.0f;
        float m_rotateSlowdown = 0.0f;
        float m_maxRotateVel = 0.0f;
        float m_returnToUpSpeed = 0.0f;
        float m_parentedModeLerpSpeedIncreaseRate = 0.0f;
        float m_parentedModeLerpSpeedMax = 0.0f;
        float m_rcsSpeedMax = 0.0f;
        float m_rcsSpeedAcceleration = 0.0f;
        int32_t m_inParentedMode = 0;
    };

    // One fixed step of every ship in the arrays, one index per ship and its transform.
    struct DoRegularUpdateJob {
        ShipInfo* m_shipInfo = nullptr;
        const ShipInfoConstant* m_shipInfoConstant = nullptr;
        float m_deltaTime = 0.0f;

        void Execute(size_t index, engine::TransformAccess& transform) const;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Engine presentation: exhaust amount and the "ENGINE_SPEED" voice parameter.
    void Tick() override;

    // Steering requests.
    void Accelerate(float delta) override;
    // Hyperspace run-up: ten times the thrust, no cap, no power check.
    void AccelerateBeyond();
    void RotateTowards(const engine::Quaternion& towards) override;
    void RotateTowards(const engine::Quaternion& towards, float maneuverMultiply) override;
    void IgnoreRealign() { m_shipInfo.m_ignoreRealignThisFrame = 1; }
    void SetStrafeSpeedForFrame(float sA) { m_shipInfo.m_strafeSpeed = sA; }
    void SetRCSMove(const engine::Vector3& dirNorm) {
        m_shipInfo.m_rcsMovementTarget = dirNorm * m_rcsMovementMaxSpeed;
    }
    void SetBlendStateForFrame(const IBlendableMotionTarget& toBlendWith, float blendAmt, float regularMotionAmount,
                               const engine::Vector3& blendTargetLocalSpacePosition,
                               const engine::Quaternion& targetRotation, float alignStrength) override;
    // A push at a world point: a weak one mostly moves the ship, one at or above
    // m_velocityOrAngularDistance only spins it.
    void Kick(const engine::Vector3& forceWorldDirection, const engine::Vector3& forceWorldPos);
    // Probes ahead on "CollisionBasedDamage"; with an obstacle, turns away from it at full thrust
    // and answers true.
    bool DoAvoidIfNecessary(float evasiveness);
    // Moves the ship back by dist and lets it slide in along its facing.
    void DoIntroMovement(float dist);
    void SetManeuverValues(float maxSpeed, float rotateAcceleration);
    void SetEngine(bool right, IEffectEngineExhaust* engineEffect);

    void EnterParentedMode(engine::Transform* parent, const engine::Vector3& targetLocalOffset);
    void SetParentedModeOffset(const engine::Vector3& targetLocalOffset);
    float GetParentedModeDelta() const;
    void ExitParentedMode();
    void ExitParentedModePlayerShip();

    // Queries.
    float GetMaxSpeed() const override { return m_maxSpeed; }
    engine::Vector3 GetVelocity() const override { return m_shipInfo.m_lastFrameVelocity; }
    engine::Vector3 GetPredictVelocity() const override;
    engine::Quaternion GetAngularVelocity() const;
    engine::Transform& GetTransform() const override {
        return m_transform ? *m_transform : engine::Component::GetTransform();
    }
    bool IsInParentedMode() const override { return m_shipInfoConstant.m_inParentedMode == 1; }
    float IsFunctionalMultiplier() const;
    float GetAcceleration() const { return IsFunctionalMultiplier() * m_acceleration; }
    float GetAngularAcceleration() const { return IsFunctionalMultiplier() * m_rotateAcceleration; }

    // Batch access.
    ShipInfo& GetShipInfo() { return m_shipInfo; }
    const ShipInfo& GetShipInfo() const { return m_shipInfo; }
    ShipInfoConstant GetConstantInfo() const { return m_shipInfoConstant; }
    void SetShipInfoPost(const ShipInfo& shipInfo) { m_shipInfo = shipInfo; }

    // Design fields.
    float m_maxSpeed = 0.0f;
    float m_slowdown = 0.0f;
    float m_acceleration = 0.0f;
    float m_rotateAcceleration = 0.0f;
    float m_rotateSlowdown = 0.0f;
    float m_maxRotateVel = 0.0f;
    float m_returnToUpSpeed = 0.0f;
    float m_angRotMaxNorm = 0.0f;
    // The object whose voices carry the engine sound.
    engine::Handle<engine::GameObject> m_engineVoice;
    engine::Handle<IEffectEngineExhaust> m_leftEngine;
    engine::Handle<IEffectEngineExhaust> m_rightEngine;
    engine::Handle<ReactorDrivenSystem> m_reactorSettingOptional;
    float m_parentedModeLerpSpeedMax = 10.0f;
    float m_parentedModeLerpSpeedIncreaseRate = 2.0f;
    float m_angularVelocityKickMultiplier = 4.0f;
    float m_velocityKickMultiplier = 4.0f;
    float m_velocityOrAngularDistance = 20.0f;
    engine::Handle<IDecayingAudioParameter> m_engineChangeDegrade;
    float m_rcsMovementMaxSpeed = 0.0f;
    float m_rcsMovementAcceleration = 0.0f;
    bool m_canDoIntroMovement = true;
    float m_shipArriveFXScale = 1.0f;
    std::vector<engine::Handle<engine::TrailRenderer>> m_trailRenderers;

private:
    // Time of the step the request is made in.
    static float StepTime();
    engine::Vector3 Facing() const;
    void ParentTo(engine::Transform* parent);

    ShipInfo m_shipInfo;
    ShipInfoConstant m_shipInfoConstant;
    bool m_useReactorSettingForMotion = false;
    bool m_hasEngineEffect = false;
    float m_previousEngineValue = 0.0f;
    bool m_hasEngineVoice = false;
    engine::Transform* m_transform = nullptr;
};
