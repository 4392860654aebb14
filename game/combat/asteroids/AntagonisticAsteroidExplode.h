// On the asteroid's first damaging impact: a crystal-asteroid explosion where it is, and the
// asteroid is gone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/RigidBody.h"

class AsteroidDamageCollider;
class DamageReceiver;

class AntagonisticAsteroidExplode : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnDamageCollision(const engine::Collision& collision, DamageReceiver* receiver);

    bool HasExploded() const { return m_hasExploded; }

    engine::Handle<AsteroidDamageCollider> m_damageCollider;

private:
    bool m_hasExploded = false;
};
