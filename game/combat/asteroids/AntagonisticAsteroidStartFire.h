// On a damaging impact on the player ship's hull (never its shields): a fire may start aboard
// where the asteroid struck.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/RigidBody.h"

class AsteroidDamageCollider;
class DamageReceiver;

class AntagonisticAsteroidStartFire : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnDamageCollision(const engine::Collision& collision, DamageReceiver* receiver);

    engine::Handle<AsteroidDamageCollider> m_damageCollider;
};
