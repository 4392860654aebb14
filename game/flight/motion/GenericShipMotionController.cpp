/*
 * Gathers steering requests into one motion record per ship and leaves the regular movement to the
 * batch's job; the code here touches the transform only for the intro jump and for reparenting.
 * Awake has to run before OnEnable, because it caches the transform, fills the constant record and
 * sets the flags that decide whether the ship asks for a fixed tick. Accelerate, RotateTowards and
 * Kick add to the velocities already in the record, while the blend request overwrites its fields.
 * Parented mode is a flag in the constant record, which also changes what the velocity queries
 * answer.
 */
#include "game/flight/motion/GenericShipMotionController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/TrailRenderer.h"
#include "game/crew/boarders/IEffectEngineExhaust.h"
#include "game/flight/motion/IDecayingAudioParameter.h"
#include "game/flight/motion/ShipMotionBatch.h"
#include "game/flight/motion/ShipMotionServices.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"

VX_REGISTER_COMPONENT(GenericShipMotionController);

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr const char* kEngineSpeedParameter = "ENGINE_SPEED";
constexpr const char* kAvoidanceLayer = "CollisionBasedDamage";

float Clamp01(float x) { return engine::Mathf::Clamp01(x); }

}  // namespace

// Only design fields are visited. The two motion records are left out, since Awake builds them
// afresh.
void GenericShipMotionController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_maxSpeed", m_maxSpeed);
    engine::Field(v, "m_slowdown", m_slowdown);
    engine::Field(v, "m_acceleration", m_acceleration);
    engine::Field(v, "m_rotateAcceleration", m_rotateAcceleration);
    engine::Field(v, "m_rotateSlowdown", m_rotateSlowdown);
    engine::Field(v, "m_maxRotateVel", m_maxRotateVel);
    engine::Field(v, "m_returnToUpSpeed", m_returnToUpSpeed);
    engine::Field(v, "m_angRotMaxNorm", m_angRotMaxNorm);
    engine::Field(v, "m_engineVoice", m_engineVoice);
    engine::Field(v, "m_leftEngine", m_leftEngine);
    engine::Field(v, "m_rightEngine", m_rightEngine);
    engine::Field(v, "m_reactorSettingOptional", m_reactorSettingOptional);
    engine::Field(v, "m_parentedModeLerpSpeedMax", m_parentedModeLerpSpeedMax);
    engine::Field(v, "m_parentedModeLerpSpeedIncreaseRate", m_parentedModeLerpSpeedIncreaseRate);
    engine::Field(v, "m_angularVelocityKickMultiplier", m_angularVelocityKickMultiplier);
    engine::Field(v, "m_velocityKickMultiplier", m_velocityKickMultiplier);
    engine::Field(v, "m_velocityOrAngularDistance", m_velocityOrAngularDistance);
    engine::Field(v, "m_engineChangeDegrade", m_engineChangeDegrade);
    engine::Field(v, "m_rcsMovementMaxSpeed", m_rcsMovementMaxSpeed);
    engine::Field(v, "m_rcsMovementAcceleration", m_rcsMovementAcceleration);
    engine::Field(v, "m_canDoIntroMovement", m_canDoIntroMovement);
    engine::Field(v, "m_shipArriveFXScale", m_shipArriveFXScale);
    engine::Field(v, "m_trailRenderers", m_trailRenderers);
}

void GenericShipMotionController::Awake() {
    m_transform = &engine::Component::GetTransform();
    // Remembered once, so that a reactor setting lost later can be told from one that was never
    // assigned: the first means no power, the second full power.
    m_useReactorSettingForMotion = m_reactorSettingOptional.IsAlive();
    // The job sees this snapshot, so a later change to one of these design fields does not reach
    // it. The values are matched by position to ShipInfoConstant, where the parented increase rate
    // comes before the maximum; swapping two floats would still compile.
    m_shipInfoConstant = ShipInfoConstant{m_slowdown,
                                          m_rotateSlowdown,
                                          m_maxRotateVel,
                                          m_returnToUpSpeed,
                                          m_parentedModeLerpSpeedIncreaseRate,
                                          m_parentedModeLerpSpeedMax,
                                          m_rcsMovementMaxSpeed,
                                          m_rcsMovementAcceleration,
                                          0};
    m_shipInfo = ShipInfo{};
    m_hasEngineEffect = m_leftEngine.IsAlive();
    m_hasEngineVoice = m_engineVoice.IsAlive();
}

void GenericShipMotionController::OnEnable() {
    if (ShipMotionBatch* batch = ShipMotionBatch::Instance()) batch->RegisterShip(this);
    // Tick serves only exhaust and sound, so a ship with neither is not put on the fixed update
    // list. Its motion does not depend on this, as the batch registration above is separate.
    if (m_hasEngineEffect || m_hasEngineVoice) UpdateList::RegisterFixedUpdate(this);
}

void GenericShipMotionController::OnDisable() {
    if (ShipMotionBatch* batch = ShipMotionBatch::Instance()) batch->RemoveShip(this);
    UpdateList::DeregisterFixedUpdate(this);
}

// Without a current runtime the step is zero long, so thrust and turn requests add nothing.
float GenericShipMotionController::StepTime() {
    return engine::Runtime::TryCurrent() ? static_cast<float>(engine::Time::DeltaTime()) : 0.0f;
}

Vector3 GenericShipMotionController::Facing() const { return GetTransform().GetRotation() * Vector3::Forward; }

// Power is all or nothing: one functional unit gives the same 1 as three, and none gives 0.
float GenericShipMotionController::IsFunctionalMultiplier() const {
    if (!m_useReactorSettingForMotion) return 1.0f;
    // A reactor setting that was there and is gone leaves the engines without power.
    const ReactorDrivenSystem* reactor = m_reactorSettingOptional.Get();
    return reactor && reactor->GetCurrentFunctionalPowerUnits() > 0 ? 1.0f : 0.0f;
}

void GenericShipMotionController::Accelerate(float delta) {
    Vector3& velocity = m_shipInfo.m_currentVelocity;
    const float thrust = StepTime() * IsFunctionalMultiplier() * m_acceleration;
    if (delta > 0.0f) {
        velocity += Facing() * std::clamp(thrust, 0.0f, std::fabs(delta));
    } else {
        // Braking works at an eighth of the thrust and stops at standstill.
        const float speed = velocity.Magnitude();
        // At speed 10 and thrust 1 this takes off 0.125. Once the speed is below the thrust, each
        // request removes an eighth of what is left.
        velocity -= velocity.Normalized() * (std::clamp(thrust, 0.0f, speed) * 0.125f);
    }
    // The cap keeps the direction: with a maximum of 40, (30, 0, 40) becomes (24, 0, 32). It
    // applies when braking too, so speed built up by AccelerateBeyond is cut back by the next
    // Accelerate.
    if (velocity.Magnitude() > m_maxSpeed) velocity = velocity.Normalized() * m_maxSpeed;
}

void GenericShipMotionController::AccelerateBeyond() {
    m_shipInfo.m_currentVelocity += Facing() * (StepTime() * m_acceleration * 10.0f);
}

void GenericShipMotionController::RotateTowards(const Quaternion& towards) { RotateTowards(towards, 1.0f); }

void GenericShipMotionController::RotateTowards(const Quaternion& towards, float maneuverMultiply) {
    // The inverse stands on the right, which makes this the remaining turn in world space, the
    // same space the angular velocity is kept in.
    const Quaternion delta = towards * Quaternion::Inverse(GetTransform().GetRotation());
    float angle = 0.0f;
    Vector3 axis;
    delta.ToAngleAxis(angle, axis);
    // Takes the short way round: 270 degrees becomes -90.
    if (angle > 180.0f) angle -= 360.0f;
    if (angle < -180.0f) angle += 360.0f;
    if (angle == 0.0f) return;
    // The turn eases off near the goal. With an acceleration of 90, a step of 0.02 s,
    // m_angRotMaxNorm 30 and 15 degrees to go, s is 90 * 0.02 * 0.5 = 0.9; from 30 degrees up it
    // stays at 1.8.
    float s = IsFunctionalMultiplier() * m_rotateAcceleration * StepTime() *
              std::clamp(angle / m_angRotMaxNorm, -1.0f, 1.0f) * maneuverMultiply;
    // Never more turn in one request than the angle still to go.
    s = std::clamp(s, -std::fabs(angle), std::fabs(angle));
    m_shipInfo.m_currentAngularVelocity = Quaternion::AngleAxis(s, axis) * m_shipInfo.m_currentAngularVelocity;
}

void GenericShipMotionController::SetBlendStateForFrame(const IBlendableMotionTarget& toBlendWith, float blendAmt,
                                                        float regularMotionAmount,
                                                        const Vector3& blendTargetLocalSpacePosition,
                                                        const Quaternion& targetRotation, float alignStrength) {
    m_shipInfo.m_alignStrength = alignStrength;
    m_shipInfo.m_alignToVelocity = toBlendWith.GetVelocity();
    // The local point is turned into a world position now, so the record holds plain values and no
    // reference to the target. A second call before the step replaces the first.
    m_shipInfo.m_alignToBlendTargetPosition = toBlendWith.GetTransform().TransformPoint(blendTargetLocalSpacePosition);
    m_shipInfo.m_targetBlendRotation = targetRotation;
    m_shipInfo.m_alignBlendFactor = blendAmt;
    m_shipInfo.m_regularMotionAmount = regularMotionAmount;
}

void GenericShipMotionController::Kick(const Vector3& forceWorldDirection, const Vector3& forceWorldPos) {
    const engine::Transform& transform = GetTransform();
    // Normalizing drops the distance from the ship's origin, so only the direction of the lever
    // counts and not its length.
    const Vector3 p = transform.InverseTransformPoint(forceWorldPos).Normalized();
    const Vector3 d = transform.InverseTransformDirection(forceWorldDirection).Normalized();
    const float f = forceWorldDirection.Magnitude();
    // Splits the push between spin and movement. With both multipliers at 4 and the distance at
    // 20, a force of 5 gives t = 0.25, a spin of 5 degrees per second and a speed change of 15; a
    // force of 20 gives a spin of 80 and no speed change.
    const float t = Clamp01(f / m_velocityOrAngularDistance);
    // The spin is kept in world space, so the local lever's axis is turned there; a push along
    // the lever (or at the ship's origin) has no axis and no spin.
    const Vector3 axis = transform.GetRotation() * Vector3::Cross(p, d);
    if (axis.Magnitude() >= 1e-5f) {
        m_shipInfo.m_currentAngularVelocity =
            Quaternion::AngleAxis(f * m_angularVelocityKickMultiplier * t, axis) * m_shipInfo.m_currentAngularVelocity;
    }
    m_shipInfo.m_currentVelocity += forceWorldDirection * ((1.0f - t) * m_velocityKickMultiplier);
}

bool GenericShipMotionController::DoAvoidIfNecessary(float evasiveness) {
    const int32_t mask = engine::LayerMask::GetMask({kAvoidanceLayer});
    // Evasiveness widens the probe as well as lengthening it: at 2 the reach is 200 and the sphere
    // radius 25.
    const float reach = 100.0f + 50.0f * evasiveness;
    const Vector3 position = GetTransform().GetPosition();
    const Quaternion rotation = GetTransform().GetRotation();
    const Vector3 facing = rotation * Vector3::Forward;
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(engine::Ray(position, facing), 15.0f + 5.0f * evasiveness, hit, reach, mask))
        return false;

    // The order is the preference, as the first clear direction wins. These turns are about world
    // axes, because they are applied from the left to the world facing and rotation.
    const Quaternion candidates[] = {
        Quaternion::AngleAxis(30.0f, Vector3::Up), Quaternion::AngleAxis(-30.0f, Vector3::Up),
        Quaternion::AngleAxis(-30.0f, Vector3::Forward), Quaternion::AngleAxis(30.0f, Vector3::Forward)};
    // The last way out is taken unprobed.
    Quaternion chosen = candidates[3];
    for (int i = 0; i < 3; ++i) {
        if (!engine::Physics::Raycast(engine::Ray(position, candidates[i] * facing), hit, reach, mask)) {
            chosen = candidates[i];
            break;
        }
    }
    RotateTowards(chosen * rotation);
    Accelerate(m_maxSpeed);
    return true;
}

void GenericShipMotionController::DoIntroMovement(float dist) {
    if (!m_canDoIntroMovement) return;
    engine::Transform& transform = GetTransform();
    // From z = 100 facing along +z, a dist of 30 puts the ship at z = 70 and leaves 30 in
    // m_introMovementLength for the job to slide. The trails are cleared after the move so that
    // the jump back leaves no streak, and the arrival effect gets the transform already moved.
    transform.SetPosition(transform.GetPosition() - Facing() * dist);
    for (const auto& trail : m_trailRenderers)
        if (engine::TrailRenderer* renderer = trail.Get()) renderer->Clear();
    m_shipInfo.m_introMovementLength = dist;
    ShipMotionServices::Get().DoFxShipArrive(transform, m_shipArriveFXScale);
}

// Both values are read afresh by each request and are not part of the constant record, so they
// take effect from the next request on.
void GenericShipMotionController::SetManeuverValues(float maxSpeed, float rotateAcceleration) {
    m_maxSpeed = maxSpeed;
    m_rotateAcceleration = rotateAcceleration;
}

void GenericShipMotionController::SetEngine(bool right, IEffectEngineExhaust* engineEffect) {
    if (right) {
        m_rightEngine = engineEffect;
        return;
    }
    m_leftEngine = engineEffect;
    // Turns on the exhaust part of Tick for a ship that had no left engine at Awake. The flag
    // stays set when null is passed later; Tick checks each handle anyway.
    if (engineEffect) m_hasEngineEffect = true;
}

void GenericShipMotionController::ParentTo(engine::Transform* parent) {
    // Each change of parent starts the ease with no speed left over from an earlier one.
    m_shipInfo.m_parentedModeLerpSpeed = 0.0f;
    GetTransform().SetParent(parent, true);
}

void GenericShipMotionController::EnterParentedMode(engine::Transform* parent, const Vector3& targetLocalOffset) {
    // While already parented the whole call is ignored, including a different parent or offset.
    // Use SetParentedModeOffset for a new offset, or exit first for a new parent.
    if (IsInParentedMode()) return;
    ParentTo(parent);
    m_shipInfo.m_lastPosition = GetTransform().GetPosition();
    m_shipInfo.m_parentedModeLocalPositionTarget = targetLocalOffset;
    m_shipInfoConstant.m_inParentedMode = 1;
}

void GenericShipMotionController::SetParentedModeOffset(const Vector3& targetLocalOffset) {
    // A new target restarts the ease from zero speed.
    m_shipInfo.m_parentedModeLerpSpeed = 0.0f;
    m_shipInfo.m_parentedModeLocalPositionTarget = targetLocalOffset;
}

// The distance still to go, measured in the parent's space, so it means something only while the
// ship is parented.
float GenericShipMotionController::GetParentedModeDelta() const {
    return (GetTransform().GetLocalPosition() - m_shipInfo.m_parentedModeLocalPositionTarget).Magnitude();
}

void GenericShipMotionController::ExitParentedMode() {
    if (!IsInParentedMode()) return;
    // The ship goes back under the permanent spawning hierarchy, whatever its parent was before it
    // entered.
    ParentTo(ShipMotionServices::Get().GetPermanentSpawningHierarchy());
    m_shipInfoConstant.m_inParentedMode = 0;
}

void GenericShipMotionController::ExitParentedModePlayerShip() {
    if (!IsInParentedMode()) return;
    // Unlike ExitParentedMode, this leaves the ship with no parent at all.
    ParentTo(nullptr);
    m_shipInfoConstant.m_inParentedMode = 0;
}

Vector3 GenericShipMotionController::GetPredictVelocity() const {
    const Vector3 v = m_shipInfo.m_lastFrameVelocity;
    if (IsInParentedMode() || m_shipInfo.m_blendedLastFrame == 1) return v;
    const Vector3 along = Facing() * v.Magnitude();
    // Leans the last velocity a tenth of the way towards the facing at equal speed: facing +z with
    // a velocity of (10, 0, 0) gives (9, 0, 1). While parented or just after a blend, the velocity
    // is returned unchanged.
    return along + (v - along) * 0.9f;
}

Quaternion GenericShipMotionController::GetAngularVelocity() const {
    return IsInParentedMode() ? Quaternion::Identity : m_shipInfo.m_currentAngularVelocity;
}

void GenericShipMotionController::Tick() {
    const Vector3 v = m_shipInfo.m_currentVelocity;
    // The share of top speed that points along the facing: 30 of 40 at 60 degrees off gives 0.75 *
    // 0.5 = 0.375. Flying backwards makes it negative, which the clamp turns into 0 for exhaust
    // and sound. The test for zero avoids dividing by an unset maximum.
    const float a = m_maxSpeed == 0.0f ? 0.0f : v.Magnitude() / m_maxSpeed * Vector3::Dot(v.Normalized(), Facing());
    const float amount = Clamp01(a);
    if (m_hasEngineEffect) {
        if (IEffectEngineExhaust* left = m_leftEngine.Get()) left->SetAmount(amount);
        if (IEffectEngineExhaust* right = m_rightEngine.Get()) right->SetAmount(amount);
    }
    if (!m_hasEngineVoice) return;
    if (IDecayingAudioParameter* degrade = m_engineChangeDegrade.Get();
        degrade && std::fabs(m_previousEngineValue - a) > 0.25f) {
        degrade->Refresh();
        m_previousEngineValue = a;
    }
    if (engine::GameObject* voice = m_engineVoice.Get())
        engine::Audio::SetVoiceParameter(kEngineSpeedParameter, amount, voice);
}
