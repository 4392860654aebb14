// On the asteroid's first damaging impact: a medium explosion and a burst of enemy shots flying
// off every way, and the asteroid is gone.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/RigidBody.h"

class AsteroidDamageCollider;
class DamageReceiver;
class WeaponDefinition;

class AntagonisticAsteroidExplodeSpawnProjectiles : public engine::Component {
public:
    static constexpr float c_targetDistance = 100.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnDamageCollision(const engine::Collision& collision, DamageReceiver* receiver);

    bool HasDoneSpawn() const { return m_hasDoneSpawn; }

    engine::Handle<AsteroidDamageCollider> m_damageCollider;
    const WeaponDefinition* m_weaponProjectile = nullptr;
    int32_t m_numToSpawn = 2;

private:
    bool m_hasDoneSpawn = false;
};
