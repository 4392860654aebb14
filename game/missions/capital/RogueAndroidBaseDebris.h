// A piece of the rogue android base's wreck: the base's explosion throws it outward and spins it,
// and its soft colliders come on once it has cleared the others.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
class RigidBody;
}  // namespace engine

class RogueAndroidBaseDebris : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // The radius is the base's to report; the push is the same at any distance.
    void DoExplosionPush(float explosionForce, const engine::Vector3& explosionPosition, float explosionRadius);

    engine::Handle<engine::RigidBody> m_mainRigidbody;
    engine::Handle<engine::GameObject> m_softColliderHierarchy;
    float m_minTorque = 25.0f;
    float m_maxTorque = 50.0f;

private:
    engine::Routine ShowSoftColliders();
};
