/*
 * Turns a ship's motion into an on or off thruster with particles and sound. While enabled, the
 * component is registered for fixed updates; Tick works out an amount from 0 to 1 from the ship's
 * turn or its movement, Advance compares it with a limit that depends on the current state, and
 * SetEmission applies the result. The on-state and the countdown carry over between steps.
 */
#include "game/frontend/effects/RCSEffectEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/SameBits.h"
#include "engine/particles/ParticleSystem.h"
#include "game/flight/motion/GenericShipMotionController.h"

VX_REGISTER_COMPONENT(RCSEffectEmitter);

namespace {
// Start and keep-going amounts: a running thruster needs less to stay on than a cold one to start,
// so it does not flicker at the edge.
constexpr float kTurnKeep = 0.175f, kTurnStart = 0.275f;
constexpr float kMoveKeep = 0.3f, kMoveStart = 0.35f;
constexpr float kStill = 0.00001f;

// fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350 becomes
// -10, and -190 becomes 170.
float Wrap180(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
}  // namespace

void RCSEffectEmitter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_angularEmit", m_angularEmit);
    engine::Field(v, "m_angularMultiplier", m_angularMultiplier);
    engine::Field(v, "m_directionMultiplier", m_directionMultiplier);
    engine::Field(v, "m_particleSystems", m_particleSystems);
    engine::Field(v, "m_shipMotion", m_shipMotion);
    engine::Field(v, "m_maxRate", m_maxRate);
    engine::Field(v, "m_angularThreshold", m_angularThreshold);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_minimumTimeOn", m_minimumTimeOn);
}

void RCSEffectEmitter::OnEnable() { UpdateList::RegisterFixedUpdateSyncOnly(this); }
void RCSEffectEmitter::OnDisable() { UpdateList::DeregisterFixedUpdateSyncOnly(this); }

void RCSEffectEmitter::OnDestroy() {
    // A thruster sound left running would hiss on after its ship is gone.
    if (m_isOn && engine::AudioLayer::Current()) engine::Audio::PostEvent("SHIP_RCS_STOP", m_audioVoice.Get());
}

engine::Vector3 RCSEffectEmitter::CleanEuler(engine::Vector3 euler) const {
    return {Wrap180(euler.x) / m_angularThreshold, Wrap180(euler.y) / m_angularThreshold,
            Wrap180(euler.z) / m_angularThreshold};
}

float RCSEffectEmitter::TurningAmount(const engine::Vector3& angularEuler) const {
    const engine::Vector3 e = CleanEuler(angularEuler);
    // The multipliers' signs choose which way of turning counts; a sum of 4 gives the full amount,
    // and a negative one clamps to 0.
    const float sum = e.x * m_angularMultiplier.x + e.y * m_angularMultiplier.y + e.z * m_angularMultiplier.z;
    return engine::Mathf::Clamp01(0.25f * sum);
}

float RCSEffectEmitter::MovingAmount(const engine::Vector3& worldDirection, const engine::Vector3& velocity,
                                     const engine::Vector3& previousVelocity, float stepSeconds) const {
    const engine::Vector3 change = velocity - previousVelocity;
    float amount = 0.0f;
    // Only the directions of the velocity and of its change count, not their size. Steady flight
    // along a unit direction gives 0.15, under both move limits, so it takes a change of velocity
    // to light the thruster. kStill keeps near-zero vectors from being normalized.
    if (velocity.Magnitude() > kStill) amount += 0.15f * engine::Vector3::Dot(worldDirection, velocity.Normalized());
    if (change.Magnitude() > kStill && stepSeconds > 0.0f)
        amount += engine::Vector3::Dot(worldDirection, change.Normalized()) * (1.0f / 30.0f) / stepSeconds;
    return engine::Mathf::Clamp01(amount);
}

void RCSEffectEmitter::Tick() {
    const float step = static_cast<float>(engine::Time::FixedDeltaTime());
    GenericShipMotionController* ship = m_shipMotion.Get();
    if (!ship) {
        // Zero still has to be fed in, so that a thruster that is on runs out its minimum time and
        // stops.
        Advance(0.0f, step);
        return;
    }
    if (m_angularEmit) {
        const engine::Quaternion angular = ship->GetAngularVelocity();
        // m_hasEuler covers the first tick, when m_eulerOf holds no rotation read from the ship
        // and a chance match would skip the conversion.
        if (!m_hasEuler || !engine::SameBits(angular, m_eulerOf)) {
            m_hasEuler = true;
            m_eulerOf = angular;
            m_euler = angular.EulerAngles();
        }
        Advance(TurningAmount(m_euler), step);
        return;
    }
    const engine::Vector3 velocity = ship->GetVelocity();
    const engine::Vector3 d = ship->GetTransform().TransformDirection(m_directionMultiplier);
    const float amount = MovingAmount(d, velocity, m_previousVelocity, step);
    // Stored after the amount is taken, since storing it first would make the change zero.
    m_previousVelocity = velocity;
    Advance(amount, step);
}

void RCSEffectEmitter::Advance(float amount, float stepSeconds) {
    m_countdownToOff -= stepSeconds;
    const bool turning = m_angularEmit;
    const float needed = m_isOn ? (turning ? kTurnKeep : kMoveKeep) : (turning ? kTurnStart : kMoveStart);
    const bool on = amount > needed;
    SetEmission(on, on ? amount : 0.0f);
}

void RCSEffectEmitter::SetEmission(bool on, float amt) {
    const bool counting = m_countdownToOff > 0.0f;
    // Each step above the limit refills the countdown, so the minimum time runs from the last such
    // step, not from the start.
    if (on) m_countdownToOff = m_minimumTimeOn;
    const bool nowOn = on || counting;
    if (nowOn == m_isOn) return;
    m_isOn = nowOn;
    // The larger of the remaining seconds and the amount sets the rate: with 0.3 s left, an amount
    // of 0.51 and a maximum of 40 it is floor(20.4) = 20, while an amount of 0.28 would count as
    // 0.3.
    const float level = m_countdownToOff > 0.0f && m_countdownToOff > amt ? m_countdownToOff : amt;
    const float rate = std::floor(level * static_cast<float>(m_maxRate));
    for (const auto& handle : m_particleSystems) {
        engine::ParticleSystem* ps = handle.Get();
        if (!ps) continue;
        ps->SetEmissionEnabled(nowOn);
        ps->SetRateOverTime(rate);
        if (nowOn && !ps->IsPlaying()) ps->Play(false);
    }
    engine::Audio::PostEvent(nowOn ? "SHIP_RCS_START" : "SHIP_RCS_STOP", m_audioVoice.Get());
}
