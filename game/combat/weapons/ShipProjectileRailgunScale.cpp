/*
 * Flies a pooled slug one step per frame in two halves that must run in order. DoPreUpdate works
 * out the step in m_movementDir and the ray that covers it; DoPostUpdate takes the hits found,
 * applies that same step and sets the streak's length. A hit, or a flight past its time limit,
 * leads into FadeOut, which runs on the shared m_timer until the slug goes back to the pool.
 */
#include "game/combat/weapons/ShipProjectileRailgunScale.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/combat/weapons/WeaponDefinition.h"

VX_REGISTER_COMPONENT(ShipProjectileRailgunScale);

void ShipProjectileRailgunScale::VisitFields(engine::FieldVisitor& v) {
    ShipProjectile::VisitFields(v);
    engine::Field(v, "m_beamScalePosition", m_beamScalePosition);
    engine::Field(v, "m_maxLength", m_maxLength);
    engine::Field(v, "m_postHitCountdown", m_postHitCountdown);
    engine::Field(v, "m_scaleAdjust", m_scaleAdjust);
}

// Slugs are reused, so what the last flight left behind is reset here: hit flag, lengths, fade
// timer and streak. The streak starts at unit scale until the first SetLength.
void ShipProjectileRailgunScale::SetUp(const WeaponDefinition& wd, const engine::Vector3& startPos,
                                       const engine::Vector3& direction, const engine::Vector3& inheritedVelocity,
                                       float damageMultiplier, DamageTeam damageTeam, CharacterAvatar* fromCharacter,
                                       float powerScaleNormalised, TargetIdentifier* fromTarget, float targetDistance) {
    ShipProjectile::SetUp(wd, startPos, direction, inheritedVelocity, damageMultiplier, damageTeam, fromCharacter,
                          powerScaleNormalised, fromTarget, targetDistance);
    m_hasHit = false;
    m_currentLength = 0.0f;
    m_totalLength = 0.0f;
    m_timer = m_postHitCountdown;
    if (engine::Transform* streak = m_beamScalePosition.Get()) {
        streak->SetLocalPosition({});
        streak->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    m_hasDoneInitial = false;
    m_movementDir = engine::Vector3{};
    const engine::Vector3 flight = m_inheritedVelocity + m_direction * wd.GetMovementSpeed();
    // A flight velocity near zero has no direction to look along, so the rotation is left as it
    // was.
    if (flight.Magnitude() > 1e-5f)
        GetGameObject().GetTransform().SetRotation(engine::Quaternion::LookRotation(flight.Normalized()));
}

const ShipProjectileBatch::RayInformation& ShipProjectileRailgunScale::DoPreUpdate() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    const float speed = m_weaponDefinition ? m_weaponDefinition->GetMovementSpeed() : 0.0f;
    m_movementDir = m_inheritedVelocity * dt + m_direction * (speed * dt);
    const engine::Vector3 at = GetGameObject().GetTransform().GetPosition();
    const float step = m_movementDir.Magnitude();
    // The first step starts at the muzzle: nothing behind it may be hit.
    m_rayInformation.m_startPos = m_hasDoneInitial ? at - m_movementDir * 0.5f : at;
    // Later rays start half a step back and are one and a half steps long, so they still end where
    // the step ends. With a step of 10 the ray runs from 5 behind to 10 ahead.
    m_rayInformation.m_maxLength = m_hasDoneInitial ? 1.5f * step : step;
    // Once stopped at its hit, it casts nothing more.
    if (m_hasHit) m_rayInformation.m_maxLength = 0.0f;
    return m_rayInformation;
}

// Keeps 1 - 10 * dt of the length per call: 80% at dt 0.02, nothing from dt 0.1 upwards. The timer
// alone decides when the slug is done, not the length.
bool ShipProjectileRailgunScale::FadeOut(float dt) {
    m_timer -= dt;
    SetLength(m_currentLength * (1.0f - std::min(10.0f * dt, 1.0f)));
    return m_timer < 0.0f;
}

void ShipProjectileRailgunScale::DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    engine::Transform& transform = GetGameObject().GetTransform();
    if (m_hasHit) {
        transform.SetLocalPosition(transform.GetLocalPosition() + m_inheritedVelocity * dt);
        if (FadeOut(dt)) ReturnToPool();
        return;
    }
    engine::Vector3 hitPoint;
    DamageReceiver* receiver = nullptr;
    const bool hit =
        DamageUtils::DoRaycastDamageExternalFromList(hits, startIndex, max, m_damageInformation, hitPoint, receiver);
    transform.SetLocalPosition(transform.GetLocalPosition() + m_movementDir);
    // Takes the firer's share out of the step, so the streak grows by the slug's own speed. Flying
    // along an inherited 50 at speed 500 and dt 0.02, the step is 11 and the streak gains 10.
    m_totalLength += m_movementDir.Magnitude() - m_inheritedVelocity.Magnitude() * dt;
    float length = m_totalLength;
    if (hit) {
        m_hasHit = true;
        if (!m_hasDoneInitial) length = 0.5f * (hitPoint - transform.GetPosition()).Magnitude();
        transform.SetPosition(hitPoint);
        // It stops in the hull it hit: only the firer's drift across its line stays.
        if (m_inheritedVelocity.Magnitude() > 1e-5f)
            m_inheritedVelocity -=
                m_inheritedVelocity * engine::Vector3::Dot(m_inheritedVelocity.Normalized(), m_direction);
    } else {
        m_currentTime += dt;
        const float speed = m_weaponDefinition ? m_weaponDefinition->GetMovementSpeed() : 0.0f;
        // The distance limit is applied as time: at speed 500 the fade begins after 4 seconds. A
        // speed of zero would divide by zero, so such a slug has no limit.
        if (speed > 0.0f && m_currentTime > c_maxFlightDistance / speed) {
            if (FadeOut(dt)) {
                ReturnToPool();
                return;
            }
            // Keeps the length FadeOut has just shrunk; m_totalLength would stretch the streak out
            // again.
            length = m_currentLength;
        }
    }
    SetLength(length);
    m_hasDoneInitial = true;
}

// The full length is stored and only the drawn one is capped. With the defaults a length of 500
// draws as 0.1 * 300 = 30, set back by 15.
void ShipProjectileRailgunScale::SetLength(float lenTarget) {
    m_currentLength = lenTarget;
    const float l = m_scaleAdjust * std::min(lenTarget, m_maxLength);
    if (engine::Transform* streak = m_beamScalePosition.Get()) {
        streak->SetLocalPosition({0.0f, 0.0f, -l / 2.0f});
        streak->SetLocalScale({1.0f, 1.0f, l});
    }
}
