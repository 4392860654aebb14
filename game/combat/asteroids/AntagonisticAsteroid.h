// An asteroid broken away from a belt towards the player ship: it grows in, flies at the ship (or
// just past it when the ship evades well) or tumbles out of a distant dense square, and shrinks
// away once it has spent its lifetime far from the ship. Its impacts are its damage collider's.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class MeshFilter;
class Model;
class RigidBody;
class Transform;
}  // namespace engine
class AsteroidDamageCollider;

class AntagonisticAsteroid : public engine::Component {
public:
    // Beyond this squared distance from the ship the lifetime runs down.
    static constexpr float c_distantSqr = 300.0f * 300.0f;
    static constexpr float c_missSpread = 50.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // Launch from a distant square along `dir`.
    void SetUp(const engine::Vector3& dir);
    // Launch at the ship, aimed ahead of its motion, or past it when it should miss.
    void SetUp(bool shouldMiss, bool infront, const engine::Vector3& shipPosition, const engine::Vector3& shipVelocity);
    // One frame of life; `shipPosition` none when there is no ship.
    void Step(float deltaTime, const engine::Vector3* shipPosition);

    float GetLifetimeCounter() const { return m_lifetimeCounter; }
    float GetScale() const { return m_scale; }
    const engine::Vector3& GetLaunchVelocity() const { return m_launchVelocity; }

    std::vector<engine::Model*> m_meshes;  // sets of one model per filter
    std::vector<engine::Handle<engine::MeshFilter>> m_meshRenderer;
    int32_t m_meshCount = 0;
    engine::Handle<engine::RigidBody> m_rigidBody;
    float m_lifetimeDistant = 5.0f;
    float m_velocity = 80.0f;
    float m_velocityInfront = 20.0f;
    float m_angVel = 10.0f;
    engine::Handle<AsteroidDamageCollider> m_damageCollider;
    engine::Handle<engine::Transform> m_scaleNode;

private:
    void StartLife(float lifetime);
    void Launch(const engine::Vector3& velocity);
    void ApplyScale();

    float m_lifetimeCounter = 0.0f;
    float m_scale = 0.0f;
    engine::Vector3 m_launchVelocity;
};
