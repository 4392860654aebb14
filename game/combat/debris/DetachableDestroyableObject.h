// One breakaway debris piece: it takes a broken-off part under itself (or already holds the parts
// a destroyed fighter dealt it) and drifts away from the point it was pushed from, spinning and
// carrying the ship's velocity. After 3 s its soft collider lets ships push it aside; in a black
// hole's area it is pulled in; at the end of its lifetime it shrinks away when asked, explodes
// when asked (the bigger the heavier its parts' bias), lets its trail go and is destroyed.
// With a rigid body the physics moves it; without one it moves itself, free of collisions.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/ship/hull/HullArmourPlatingDestroyable.h"

namespace engine {
class RigidBody;
}
class DetachableParticleSystem;
class SoftCollider;

class DetachableDestroyableObject : public engine::Component, public IDetachableDebris {
public:
    static constexpr float c_softColliderDelay = 3.0f;
    static constexpr float c_shrinkTime = 0.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

    // Breaks an existing part off (armour plating). Only the first call acts.
    void DoDetach(engine::Transform& part, const engine::Vector3& centreLocal, const engine::Transform* fromPoint,
                  const engine::Vector3& inheritVelocity, float detachVelocityMultiplier) override;
    // Sends off a piece that already holds its parts (a destroyed fighter).
    void DoDetach(const engine::Vector3& centreLocal, const engine::Transform* fromPoint,
                  const engine::Vector3& inheritVelocity, float detachVelocityMultiplier, float explosionBias);

    bool HasDetached() const { return m_hasDetached; }
    engine::Vector3 GetVelocity() const;
    float GetExplosionBias() const { return m_explosionBias; }
    // Drawn when it detached, between the two lifetimes.
    float GetLifetime() const { return m_lifetime; }
    // The explosion a bias sum ends in: Medium up to 0, Large at 1, Huge from 2 (rounded half to even).
    static CommonObjectPoolReferences::ExplosionType ExplosionTypeForBias(float bias);

    engine::Handle<engine::RigidBody> m_rigidBody;
    engine::Handle<SoftCollider> m_softCollider;
    float m_detachVelocity = 5.0f;
    // Radians per second at most, about a random axis.
    float m_detachAngularVelocity = 25.0f;
    float m_lifetimeMin = 0.0f;
    float m_lifetimeMax = 0.0f;
    bool m_doMedExplodeAtEnd = false;
    engine::Handle<DetachableParticleSystem> m_particleSystemDetach;
    bool m_doScaleAtEnd = false;
    std::string m_destroyAudioEvent = "HULL_SECTION_DESTROY";
    bool m_hasDetached = false;

private:
    void Launch(const engine::Vector3& centre, const engine::Transform* fromPoint,
                const engine::Vector3& inheritVelocity, float detachVelocityMultiplier);
    void AddVelocityChange(const engine::Vector3& change);
    void End();

    float m_explosionBias = 0.0f;
    engine::Vector3 m_velocity;
    engine::Vector3 m_angularVelocity;
    engine::Vector3 m_startScale{1.0f, 1.0f, 1.0f};
    float m_lifetime = 0.0f;
    float m_age = 0.0f;
    float m_shrink = -1.0f;  // the scale share left while shrinking
    bool m_softColliderOn = false;
    bool m_destroying = false;
};
