/*
 * Flies a pooled shot in steps driven by the projectile batch. SetUp fills in everything the
 * flight needs and registers the shot; from then on the batch calls DoPreUpdate for a ray, casts
 * it with the others and hands the results to DoPostUpdate. The movement worked out in the
 * pre-step is kept in m_movementDir and applied only in the post-step, so the two must run in that
 * order. A hit or the end of the flight time returns the object to its pool, and OnDisable takes
 * the shot off the batch's list.
 */
#include "game/combat/weapons/ShipProjectile.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "game/combat/weapons/ProjectileEffectScaler.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/frame/pools/PoolManager.h"

VX_REGISTER_COMPONENT(ShipProjectile);

void ShipProjectile::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_effectScaler", m_effectScaler); }

void ShipProjectile::SetUp(const WeaponDefinition& wd, const engine::Vector3& startPos,
                           const engine::Vector3& direction, const engine::Vector3& inheritedVelocity,
                           float damageMultiplier, DamageTeam damageTeam, CharacterAvatar* fromCharacter,
                           float powerScaleNormalised, TargetIdentifier* fromTarget, float targetDistance) {
    (void)fromTarget;
    (void)targetDistance;  // the standard shot bursts on contact only
    m_currentTime = 0.0f;
    m_damageMultiplier = damageMultiplier;
    // A direction of almost no length is replaced by the default vector instead of being
    // normalised.
    m_direction = direction.Magnitude() > 1e-5f ? direction.Normalized() : engine::Vector3{};
    // Only the address is kept and it is read on each step, so the definition must outlive the
    // flight.
    m_weaponDefinition = &wd;
    m_inheritedVelocity = inheritedVelocity;
    m_transform = &GetGameObject().GetTransform();
    // The batch prefetches these two blocks shortly before it calls this shot's pre-step.
    m_readsAlso = {m_transform, &GetGameObject()};
    engine::Transform& transform = *m_transform;
    transform.SetPosition(startPos);
    transform.SetRotation(engine::Quaternion::LookRotation(m_direction));

    const float damage = wd.GetDamage() * damageMultiplier;
    // Starts from a blank record, so that nothing from the shot's last use out of the pool is
    // carried over.
    m_damageInformation = DamageInformation{};
    m_damageInformation.m_damageType = DamageType::InitialDoSplash;
    m_damageInformation.m_damageSource = DamageSource::ShipWeaponStandard;
    m_damageInformation.m_splashSize = c_splashSize;
    m_damageInformation.m_maxDamage = damage;
    // A weapon damage of 20 with a multiplier of 1.5 gives a range from 15 to 30.
    m_damageInformation.m_minDamage = 0.5f * damage;
    m_damageInformation.m_damageTeam = damageTeam;
    m_damageInformation.m_effectHintType = wd.GetEffectHintType();
    m_damageInformation.m_fromCharacter = fromCharacter;
    m_damageInformation.m_shieldMultiplier = wd.GetDamageMultiplierShield();
    m_damageInformation.m_hullMultiplier = wd.GetDamageMultiplierHull();
    m_damageInformation.m_armourMultiplier = wd.GetDamageMultiplierArmour();

    if (ProjectileEffectScaler* scaler = m_effectScaler.Get()) scaler->SetEffectScale(powerScaleNormalised);
    if (ShipProjectileBatch* batch = ShipProjectileBatch::Instance()) batch->RegisterProjectile(this);
    m_rayInformation.m_direction = m_direction;
    m_rayInformation.m_layerMask = ShipProjectileBatch::LayerMaskFor(damageTeam);
}

const ShipProjectileBatch::RayInformation& ShipProjectile::DoPreUpdate() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    const float speed = m_weaponDefinition ? m_weaponDefinition->GetMovementSpeed() : 0.0f;
    m_movementDir = m_inheritedVelocity * dt + m_direction * (dt * speed);
    const engine::Transform& transform = m_transform ? *m_transform : GetGameObject().GetTransform();
    // At speed 160, a step of 1/16 s and no inherited velocity, the shot moves 10: the ray starts
    // 7.5 behind it and is 17.5 long, so it ends 10 ahead. Each ray thus covers again part of the
    // ground of the step before.
    m_rayInformation.m_startPos = transform.GetPosition() - m_movementDir * 0.75f;
    m_rayInformation.m_maxLength = 1.75f * m_movementDir.Magnitude();
    return m_rayInformation;
}

void ShipProjectile::DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) {
    engine::Vector3 hitPoint;
    DamageReceiver* receiver = nullptr;
    // Most steps hit nothing: an empty first hit ends the list, so no receiver need be looked for.
    const bool mayHit = max > 0 && startIndex >= 0 && static_cast<size_t>(startIndex) < hits.size() &&
                        hits[static_cast<size_t>(startIndex)].collider.GetSlotIndex() != 0;
    if (mayHit &&
        DamageUtils::DoRaycastDamageExternalFromList(hits, startIndex, max, m_damageInformation, hitPoint, receiver)) {
        // The shot returns before it is moved, so m_movementDir is not applied in the step that
        // hits. When the list yields no damage, the code falls through and the shot flies on.
        ReturnToPool();
        return;
    }
    engine::Transform& transform = m_transform ? *m_transform : GetGameObject().GetTransform();
    transform.SetLocalPosition(transform.GetLocalPosition() + m_movementDir);
    m_currentTime += static_cast<float>(engine::Time::DeltaTime());
    // A shot of speed 0 never times out (it leaves on a hit only).
    const float speed = m_weaponDefinition ? m_weaponDefinition->GetMovementSpeed() : 0.0f;
    // At speed 500 the shot ends once it has flown for more than 2 s. Inherited velocity does not
    // count, so the distance covered in the world can differ from 1000.
    if (speed > 0.0f && m_currentTime > c_flightDistance / speed) ReturnToPool();
}

void ShipProjectile::OnDisable() {
    // Removing a shot that is not on the list does nothing, so being disabled twice does no harm
    // here.
    if (ShipProjectileBatch* batch = ShipProjectileBatch::InstanceDontFetch()) batch->RemoveProjectile(this);
    // Switched off on its own while its object flies on: the object goes back too.
    if (GetGameObject().IsActiveInHierarchy())
        if (PoolManager* pools = PoolManager::Instance()) pools->ReturnToPool(&GetGameObject());
}

// Without a pool manager the object is just switched off, so a finished shot still stops showing.
void ShipProjectile::ReturnToPool() {
    if (PoolManager* pools = PoolManager::Instance())
        pools->ReturnToPool(&GetGameObject());
    else
        GetGameObject().SetActive(false);
}
