/*
 * Deals its damage with one long ray on its first step and then lingers as a drawn beam until a
 * timer runs out. m_doneInitial splits the two phases: while it is false the pre-step casts and
 * the post-step applies the hit and places the beam; afterwards the shot stays registered just to
 * drift and count down.
 */
#include "game/combat/weapons/ShipProjectileInstant.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/frame/SimpleBeamDisplay.h"

VX_REGISTER_COMPONENT(ShipProjectileInstant);

void ShipProjectileInstant::VisitFields(engine::FieldVisitor& v) {
    ShipProjectile::VisitFields(v);
    engine::Field(v, "m_beamDisplay", m_beamDisplay);
    engine::Field(v, "m_timeToRemove", m_timeToRemove);
}

void ShipProjectileInstant::SetUp(const WeaponDefinition& wd, const engine::Vector3& startPos,
                                  const engine::Vector3& direction, const engine::Vector3& inheritedVelocity,
                                  float damageMultiplier, DamageTeam damageTeam, CharacterAvatar* fromCharacter,
                                  float powerScaleNormalised, TargetIdentifier* fromTarget, float targetDistance) {
    ShipProjectile::SetUp(wd, startPos, direction, inheritedVelocity, damageMultiplier, damageTeam, fromCharacter,
                          powerScaleNormalised, fromTarget, targetDistance);
    m_removeTimer = m_timeToRemove;
    m_damageInformation.m_maxDamage = damageMultiplier * wd.GetDamage();
    m_damageInformation.m_minDamage = 0.0f;
    // Without this a shot reused from the pool would never cast its ray.
    m_doneInitial = false;
}

const ShipProjectileBatch::RayInformation& ShipProjectileInstant::DoPreUpdate() {
    if (m_doneInitial) {
        // The ray is kept between steps, so its length has to be set to 0 or the beam would hit
        // again each step.
        m_rayInformation.m_maxLength = 0.0f;
        return m_rayInformation;
    }
    m_rayInformation.m_startPos = GetGameObject().GetTransform().GetPosition();
    m_rayInformation.m_direction = m_direction;
    m_rayInformation.m_maxLength = c_range;
    return m_rayInformation;
}

void ShipProjectileInstant::DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) {
    engine::Transform& transform = GetGameObject().GetTransform();
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (!m_doneInitial) {
        engine::Vector3 hitPoint;
        DamageReceiver* receiver = nullptr;
        const engine::Vector3 start = transform.GetPosition();
        const bool hit = DamageUtils::DoRaycastDamageExternalFromList(hits, startIndex, max, m_damageInformation,
                                                                      hitPoint, receiver);
        // A miss draws the beam at full range, which needs m_direction to have length 1.
        const engine::Vector3 end = hit ? hitPoint : start + m_direction * c_range;
        if (SimpleBeamDisplay* display = m_beamDisplay.Get()) display->SetUp(start, end, 1.0f);
        m_doneInitial = true;
        return;
    }
    transform.SetLocalPosition(transform.GetLocalPosition() + m_inheritedVelocity * dt);
    // The drift fades: at 1/16 s a step, 32 becomes 30 and then 28.125.
    m_inheritedVelocity -= m_inheritedVelocity * dt;
    m_removeTimer -= dt;
    // The firing step returns early and is not counted. A time of 0.25 s reaches 0 after four more
    // steps, and the shot goes on the fifth.
    if (m_removeTimer < 0.0f) ReturnToPool();
}
