/*
 * Turns the first damage event from the collider into an explosion, a number of pooled shots and
 * the end of the object. Awake subscribes and OnDestroy unsubscribes, and m_hasDoneSpawn lets only
 * one event through. The shots depend on the pool manager and a usable weapon, while the
 * destruction does not.
 */
#include "game/combat/asteroids/AntagonisticAsteroidExplodeSpawnProjectiles.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/asteroids/AsteroidDamageCollider.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/combat/services/SpaceCombatServices.h"
#include "game/combat/weapons/ShipProjectile.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/frame/pools/PoolManager.h"

VX_REGISTER_COMPONENT(AntagonisticAsteroidExplodeSpawnProjectiles);

void AntagonisticAsteroidExplodeSpawnProjectiles::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damageCollider", m_damageCollider);
    engine::Field(v, "m_weaponProjectile", m_weaponProjectile);
    engine::Field(v, "m_numToSpawn", m_numToSpawn);
}

void AntagonisticAsteroidExplodeSpawnProjectiles::Awake() {
    if (AsteroidDamageCollider* collider = m_damageCollider.Get())
        collider->OnDamageCollision.Subscribe(this, &AntagonisticAsteroidExplodeSpawnProjectiles::OnDamageCollision);
}

void AntagonisticAsteroidExplodeSpawnProjectiles::OnDestroy() {
    if (AsteroidDamageCollider* collider = m_damageCollider.Get())
        collider->OnDamageCollision.Unsubscribe(this, &AntagonisticAsteroidExplodeSpawnProjectiles::OnDamageCollision);
}

void AntagonisticAsteroidExplodeSpawnProjectiles::OnDamageCollision(const engine::Collision&, DamageReceiver*) {
    if (m_hasDoneSpawn) return;
    m_hasDoneSpawn = true;
    // Read once, so the explosion and every shot start from the same point.
    const engine::Vector3 position = GetTransform().GetPosition();
    if (CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance())
        effects->DoFxExplosion(CommonObjectPoolReferences::ExplosionType::Medium, position, 1.0f);
    PoolManager* pools = PoolManager::Instance();
    const WeaponDefinition* weapon = m_weaponProjectile;
    // If any of these is missing, or the weapon cannot fire, the burst is skipped and the asteroid
    // still explodes and goes. An m_numToSpawn of 0 or less has the same result, as the loop never
    // runs.
    if (pools && weapon && weapon->CanFire() && weapon->GetProjectile().IsSet()) {
        engine::Transform* hierarchy = SpaceCombatServices::Get().GetCurrentSpawningHierarchy(false);
        for (int32_t i = 0; i < m_numToSpawn; ++i) {
            engine::GameObject* shot =
                pools->GetFromPoolNoReparent(weapon->GetProjectile(), weapon->GetProjectileObjectId());
            // A pool that yields nothing costs this one shot; the loop still tries the rest.
            if (!shot) continue;
            // Each shot draws its own random direction, so the burst has no pattern and two shots
            // may fly close together.
            if (auto* projectile = shot->GetComponent<ShipProjectile>())
                projectile->SetUp(*weapon, position, engine::SharedRandom::OnUnitSphere(), {}, 1.0f,
                                  DamageTeam::EnemySource, nullptr, 1.0f, nullptr, c_targetDistance);
            if (hierarchy) shot->GetTransform().SetParent(hierarchy);
        }
    }
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(&GetGameObject());
}
