/*
 * Turns a missile towards its finder's best target, then flies it along its new heading. Steering
 * belongs to the pre-step, which derives the movement and the ray length from the turned
 * transform. The post-step applies the hits, and moves the missile if there was none. The target
 * is looked up anew each step, so GetTarget tells what the last steering settled on, or null.
 */
#include "game/combat/weapons/ShipProjectileHoming.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/combat/finders/TargetFinderTurret.h"
#include "game/combat/weapons/WeaponDefinition.h"

VX_REGISTER_COMPONENT(ShipProjectileHoming);

void ShipProjectileHoming::VisitFields(engine::FieldVisitor& v) {
    ShipProjectile::VisitFields(v);
    engine::Field(v, "m_targetFinder", m_targetFinder);
    engine::Field(v, "m_maxRotateSpeed", m_maxRotateSpeed);
    engine::Field(v, "m_trailRenderer", m_trailRenderer);
    engine::Field(v, "m_doHitEffect", m_doHitEffect);
    engine::Field(v, "m_hitEffectType", m_hitEffectType);
    engine::Field(v, "m_effectScale", m_effectScale);
}

void ShipProjectileHoming::SetUp(const WeaponDefinition& wd, const engine::Vector3& startPos,
                                 const engine::Vector3& direction, const engine::Vector3& inheritedVelocity,
                                 float damageMultiplier, DamageTeam damageTeam, CharacterAvatar* fromCharacter,
                                 float powerScaleNormalised, TargetIdentifier* fromTarget, float targetDistance) {
    ShipProjectile::SetUp(wd, startPos, direction, inheritedVelocity, damageMultiplier, damageTeam, fromCharacter,
                          powerScaleNormalised, fromTarget, targetDistance);
    // A reused missile would otherwise report the target of its last flight until its first
    // pre-step.
    m_target.Reset();
    // A pooled missile must not draw a streak from where it last flew.
    if (engine::TrailRenderer* trail = m_trailRenderer.Get()) trail->Clear();
}

void ShipProjectileHoming::Steer(float dt) {
    const TargetFinderTurret* finder = m_targetFinder.Get();
    TargetIdentifier* target = finder ? finder->GetBestTarget() : nullptr;
    m_target = engine::Handle<TargetIdentifier>(target);
    if (!target) return;
    engine::Transform& transform = GetGameObject().GetTransform();
    const engine::Vector3 toTarget = target->GetPosition() - transform.GetPosition();
    // On top of the target there is no direction to turn to. The missile keeps its heading and the
    // target stays set.
    if (toTarget.Magnitude() < 1e-5f) return;
    const engine::Vector3 d = toTarget.Normalized();
    // Both vectors have length 1, so 0.1 means about 84 degrees off the nose: nearly the whole
    // front half counts as ahead. At the default 90 a second, a step of 1/16 s turns the missile
    // by at most 5.625 degrees.
    if (engine::Vector3::Dot(d, transform.GetForward()) > c_aheadDot) {
        transform.SetRotation(engine::Quaternion::RotateTowards(
            transform.GetRotation(), engine::Quaternion::LookRotation(d), m_maxRotateSpeed * dt));
    } else {
        m_target.Reset();
    }
}

const ShipProjectileBatch::RayInformation& ShipProjectileHoming::DoPreUpdate() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    // Must come before the movement is worked out, or the missile would fly this step along its
    // old heading.
    Steer(dt);
    const float speed = m_weaponDefinition ? m_weaponDefinition->GetMovementSpeed() : 0.0f;
    m_movementDir = GetGameObject().GetTransform().GetForward() * (speed * dt) + m_inheritedVelocity * dt;
    m_rayInformation.m_startPos = GetGameObject().GetTransform().GetPosition() - m_movementDir * 0.5f;
    // With no speed and no inherited velocity the length is 0, and nothing is cast.
    m_rayInformation.m_maxLength = 1.5f * m_movementDir.Magnitude();
    m_rayInformation.m_direction = m_direction;
    return m_rayInformation;
}

void ShipProjectileHoming::DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) {
    engine::Vector3 hitPoint;
    DamageReceiver* receiver = nullptr;
    if (DamageUtils::DoRaycastDamageExternalFromList(hits, startIndex, max, m_damageInformation, hitPoint, receiver)) {
        if (m_doHitEffect)
            if (CommonObjectPoolReferences* fx = CommonObjectPoolReferences::InstanceDontFetch())
                fx->DoFxExplosion(m_hitEffectType, GetGameObject().GetTransform().GetPosition(), m_effectScale);
        ReturnToPool();
        return;
    }
    engine::Transform& transform = GetGameObject().GetTransform();
    // m_movementDir is built from the world forward but added to the local position. The two agree
    // as long as a parent, if there is one, is neither rotated nor scaled.
    transform.SetLocalPosition(transform.GetLocalPosition() + m_movementDir);
    m_currentTime += static_cast<float>(engine::Time::DeltaTime());
    const float speed = m_weaponDefinition ? m_weaponDefinition->GetMovementSpeed() : 0.0f;
    // At speed 300 the flight ends after 1200 / 300 = 4 s, without the hit effect. Inherited
    // velocity does not shorten it.
    if (speed > 0.0f && m_currentTime > c_maxFlightDistance / speed) ReturnToPool();
}
