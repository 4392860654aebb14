/*
 * Flies a pooled meteor along a straight line and settles its hit through the shared projectile
 * batch. Setup must come first on each launch: it aims, fills in the damage and registers with the
 * batch. After that DoPreUpdate works out the step and the ray to cast, and DoPostUpdate takes the
 * ray's hits and either deals damage and returns the object or moves it by that same step.
 * OnDisable takes the meteor off the batch again, so the next launch can register anew.
 */
#include "game/missions/hazards/RandomEventMeteor.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/frame/pools/PoolManager.h"
#include "game/frame/util/AimingUtils.h"

VX_REGISTER_COMPONENT(RandomEventMeteor);

void RandomEventMeteor::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damage", m_damage);
    engine::Field(v, "m_movementSpeed", m_movementSpeed);
    engine::Field(v, "m_travelDistanceBeforeRepool", m_travelDistanceBeforeRepool);
    engine::Field(v, "m_size", m_size);
    engine::Field(v, "m_minAngularVelocity", m_minAngularVelocity);
    engine::Field(v, "m_maxAngularVelocity", m_maxAngularVelocity);
}

// 3000 units at 150 a second give 20 s. A speed of zero gives infinity, so such a meteor does not
// time out.
float RandomEventMeteor::GetTravelTime() const {
    return m_movementSpeed > 0.0f ? m_travelDistanceBeforeRepool / m_movementSpeed : engine::Mathf::Infinity;
}

// Pooled objects come back with the values of their last flight, so the clock, tumble, aim and
// damage are all set anew here.
void RandomEventMeteor::Setup(TargetIdentifier* target, const engine::Vector3& spawnPos,
                              const engine::Vector3& targetPos) {
    m_target = target;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(spawnPos);
    m_currentTime = 0.0f;
    m_tumbleTime = engine::SharedRandom::Range(0.1f, 1.5f);
    m_angularVelocityAxis1 = engine::SharedRandom::InsideUnitSphere();
    m_angularVelocityAxis2 = engine::SharedRandom::InsideUnitSphere();
    m_angularVelocityAngle = engine::SharedRandom::Range(m_minAngularVelocity, m_maxAngularVelocity);

    // Without a target the lead is worked out from a velocity of zero.
    const engine::Vector3 velocity = target ? target->GetVelocity() : engine::Vector3{};
    const engine::Vector3 aim =
        OstervaineCommon::AimingUtils::GetAimAheadTarget(spawnPos, targetPos, velocity, m_movementSpeed, false);
    const engine::Vector3 toAim = aim - spawnPos;
    // An aim point on top of the start gives no direction. The meteor then stays where it is until
    // its travel time runs out.
    m_movementDir = toAim.Magnitude() > 1e-6f ? toAim.Normalized() : engine::Vector3{};

    const bool atEnemy = target && target->m_targetType == TargetIdentifier::TargetType::EnemyTeam;
    // With m_damage at 20 an enemy is dealt up to 200 and anything else launched at up to 20; the
    // minimum set below is half of that.
    const float damage = atEnemy ? m_damage * c_enemyDamageFactor : m_damage;
    m_damageInformation = DamageInformation{};
    m_damageInformation.m_damageType = DamageType::InitialDoSplash;
    m_damageInformation.m_damageSource = DamageSource::ShipWeaponStandard;
    m_damageInformation.m_damageTeam = DamageTeam::All;
    m_damageInformation.m_effectHintType = EffectHintType::ProjectileType;
    m_damageInformation.m_splashSize = c_splashSize;
    m_damageInformation.m_maxDamage = damage;
    m_damageInformation.m_minDamage = 0.5f * damage;
    m_damageInformation.m_shieldMultiplier = 1.0f;
    m_damageInformation.m_hullMultiplier = 0.4f;
    m_damageInformation.m_armourMultiplier = 1.0f;

    m_rayInformation.m_layerMask = ShipProjectileBatch::LayerMaskFor(DamageTeam::All);
    m_rayInformation.m_direction = m_movementDir;
    // The batch is given this pointer, so each registration needs its removal in OnDisable. The
    // flag keeps a second Setup during a flight from registering twice.
    if (ShipProjectileBatch* batch = ShipProjectileBatch::Instance(); batch && !m_registered) {
        batch->RegisterProjectile(this);
        m_registered = true;
    }
}

const ShipProjectileBatch::RayInformation& RandomEventMeteor::DoPreUpdate() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    // Kept in a member because DoPostUpdate moves by it; the two must run as a pair, this one
    // first.
    m_distanceTraveledThisFrame = m_movementDir * (m_movementSpeed * dt);
    // The ray starts 0.75 units behind the meteor and is longer than the step to make up for it. A
    // step of 2.4 units gives a ray of 4.2, reaching 3.45 units ahead.
    m_rayInformation.m_startPos = GetTransform().GetPosition() - m_movementDir * 0.75f;
    m_rayInformation.m_maxLength = 1.75f * m_distanceTraveledThisFrame.Magnitude();
    return m_rayInformation;
}

void RandomEventMeteor::DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) {
    // hits is shared by the batch: this meteor's share starts at startIndex and holds up to max
    // entries. A first entry whose collider slot is 0 counts as no hit.
    const bool mayHit = max > 0 && startIndex >= 0 && static_cast<size_t>(startIndex) < hits.size() &&
                        hits[static_cast<size_t>(startIndex)].collider.GetSlotIndex() != 0;
    engine::Vector3 hitPoint;
    DamageReceiver* receiver = nullptr;
    if (mayHit &&
        DamageUtils::DoRaycastDamageExternalFromList(hits, startIndex, max, m_damageInformation, hitPoint, receiver)) {
        const engine::RaycastHit& hit = hits[static_cast<size_t>(startIndex)];
        // The handle is resolved at impact, as the target may have gone during the flight; the
        // effect then gets no transform.
        TargetIdentifier* target = m_target.Get();
        if (CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance())
            effects->DoMeteorImpact(m_size, hitPoint, hit.normal, target ? &target->GetMainTransform() : nullptr);
        ReturnToPool();
        // Leaves before the move and the clock, so a meteor just returned is not touched again.
        return;
    }
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    engine::Transform& transform = GetTransform();
    // The tumble axis swings from the first axis to the second and back every two tumble times.
    const float t = m_tumbleTime;
    if (t > 0.0f) {
        // x runs through one swing and the weight rises and falls with it. With t = 0.5 the weight
        // is 0.5 at 0.25 s, 1 at 0.5 s, 0.5 at 0.75 s and 0 again at 1 s.
        const float x = engine::Mathf::Clamp(std::fmod(m_currentTime, 2.0f * t), 0.0f, 2.0f * t);
        const float weight = engine::Mathf::Clamp01((t - std::fabs(x - t)) / t);
        const engine::Vector3 axis = m_angularVelocityAxis1 * (1.0f - weight) + m_angularVelocityAxis2 * weight;
        // Two opposed axes can cancel out near the middle of the swing; that step goes without a
        // turn, as a zero axis cannot be normalised.
        if (axis.Magnitude() > 1e-6f)
            transform.SetLocalRotation(transform.GetLocalRotation() *
                                       engine::Quaternion::AngleAxis(dt * m_angularVelocityAngle, axis.Normalized()));
    }
    transform.SetLocalPosition(transform.GetLocalPosition() + m_distanceTraveledThisFrame);
    m_currentTime += dt;
    if (m_currentTime > GetTravelTime()) ReturnToPool();
}

void RandomEventMeteor::OnDisable() {
    if (m_registered)
        if (ShipProjectileBatch* batch = ShipProjectileBatch::InstanceDontFetch()) batch->RemoveProjectile(this);
    // Cleared even when there is no batch left, so that the next Setup registers again.
    m_registered = false;
    // Switched off on its own while its object flies on: the object goes back too.
    if (GetGameObject().IsActiveInHierarchy())
        if (PoolManager* pools = PoolManager::Instance()) pools->ReturnToPool(&GetGameObject());
}

// Without a pool manager the object is only switched off, which still brings OnDisable and the
// removal from the batch.
void RandomEventMeteor::ReturnToPool() {
    if (PoolManager* pools = PoolManager::Instance())
        pools->ReturnToPool(&GetGameObject());
    else
        GetGameObject().SetActive(false);
}
