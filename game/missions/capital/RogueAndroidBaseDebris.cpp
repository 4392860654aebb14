/*
 * Throws one wreck piece away from the blast with a straight push and an added spin, then brings
 * on its soft colliders after a fixed delay. The delay starts with the push, whether or not the
 * piece has a body to move.
 */
#include "game/missions/capital/RogueAndroidBaseDebris.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/RigidBody.h"
#include "engine/routines/RoutineAwaitables.h"

VX_REGISTER_COMPONENT(RogueAndroidBaseDebris);

void RogueAndroidBaseDebris::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mainRigidbody", m_mainRigidbody);
    engine::Field(v, "m_softColliderHierarchy", m_softColliderHierarchy);
    engine::Field(v, "m_minTorque", m_minTorque);
    engine::Field(v, "m_maxTorque", m_maxTorque);
}

void RogueAndroidBaseDebris::DoExplosionPush(float explosionForce, const engine::Vector3& explosionPosition, float) {
    engine::Vector3 away = GetTransform().GetPosition() - explosionPosition;
    // An offset of (3, 0, 4) has length 5 and gives direction (0.6, 0, 0.8), so a force of 500
    // becomes (300, 0, 400). A piece at the blast's centre has no direction and gets neither push
    // nor spin.
    away = away.Magnitude() > 0.00001f ? away.Normalized() : engine::Vector3{};
    if (engine::RigidBody* body = m_mainRigidbody.Get()) {
        body->AddForce(away * explosionForce, engine::ForceMode::Force);
        // One frame of torque on a body of unit inertia per unit mass.
        const float torque = engine::SharedRandom::Range(m_minTorque, m_maxTorque);
        // Torque 50 over a 0.02 second step on mass 2 adds 0.5 to the spin; a mass of zero or less
        // counts as 1.
        const float mass = body->GetMass() > 0.0f ? body->GetMass() : 1.0f;
        const float dt = static_cast<float>(engine::Time::FixedDeltaTime());
        body->SetAngularVelocity(body->GetAngularVelocity() + away * (torque * dt / mass));
    }
    StartRoutine(ShowSoftColliders());
}

engine::Routine RogueAndroidBaseDebris::ShowSoftColliders() {
    co_await engine::WaitSeconds(3.0f);
    if (engine::GameObject* soft = m_softColliderHierarchy.Get()) soft->SetActive(true);
}
