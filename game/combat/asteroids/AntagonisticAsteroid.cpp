/*
 * Gives a launched asteroid its speed, size and lifespan. Either SetUp starts the life and then
 * launches the body; from then on Update passes the ship's position to Step each frame. One
 * counter, m_lifetimeCounter, drives both the shrinking and the end. SetUp has to come before the
 * first Update: the counter starts at 0, so an asteroid not yet set up would be destroyed in its
 * first distant frame.
 */
#include "game/combat/asteroids/AntagonisticAsteroid.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/model/Model.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshFilter.h"
#include "game/combat/asteroids/AsteroidDamageCollider.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frame/util/AimingUtils.h"

using engine::SharedRandom;
using engine::Vector3;

VX_REGISTER_COMPONENT(AntagonisticAsteroid);

void AntagonisticAsteroid::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_meshes", m_meshes);
    engine::Field(v, "m_meshRenderer", m_meshRenderer);
    engine::Field(v, "m_meshCount", m_meshCount);
    engine::Field(v, "m_rigidBody", m_rigidBody);
    engine::Field(v, "m_lifetimeDistant", m_lifetimeDistant);
    engine::Field(v, "m_velocity", m_velocity);
    engine::Field(v, "m_velocityInfront", m_velocityInfront);
    engine::Field(v, "m_angVel", m_angVel);
    engine::Field(v, "m_damageCollider", m_damageCollider);
    engine::Field(v, "m_scaleNode", m_scaleNode);
}

void AntagonisticAsteroid::ApplyScale() {
    const float s = std::clamp(m_scale, 0.0f, 1.0f);
    if (engine::Transform* node = m_scaleNode.Get()) node->SetLocalScale({s, s, s});
}

// Picks one look for the whole asteroid. m_meshes holds the sets one after another, each as long
// as the filter list, so with 2 filters set 1 takes entries 2 and 3. An entry past the end, or a
// model without meshes, leaves that filter's mesh as it was.
void AntagonisticAsteroid::StartLife(float lifetime) {
    m_lifetimeCounter = lifetime;
    m_scale = 0.0f;
    ApplyScale();
    if (m_meshCount > 0) {
        const int32_t set = SharedRandom::Range(0, m_meshCount);
        const size_t filters = m_meshRenderer.size();
        for (size_t i = 0; i < filters; ++i) {
            const size_t entry = i + static_cast<size_t>(set) * filters;
            engine::Model* model = entry < m_meshes.size() ? m_meshes[entry] : nullptr;
            engine::MeshFilter* filter = m_meshRenderer[i].Get();
            if (filter && model && !model->GetMeshes().empty()) filter->SetSharedMesh(model->GetEngineMesh(0));
        }
    }
}

void AntagonisticAsteroid::Launch(const Vector3& velocity) {
    m_launchVelocity = velocity;
    if (engine::RigidBody* body = m_rigidBody.Get()) {
        body->SetVelocity(velocity);
        body->SetAngularVelocity(SharedRandom::InsideUnitSphere() * m_angVel);
    }
}

void AntagonisticAsteroid::SetUp(const Vector3& dir) {
    StartLife(m_lifetimeDistant * 1.5f);
    // The length of dir multiplies the speed, so a unit vector is needed to stay within the two
    // velocities, 20 to 80 by default.
    Launch(dir * SharedRandom::Range(m_velocityInfront, m_velocity));
}

void AntagonisticAsteroid::SetUp(bool shouldMiss, bool infront, const Vector3& shipPosition,
                                 const Vector3& shipVelocity) {
    StartLife(m_lifetimeDistant);
    const float speed = infront ? m_velocityInfront : m_velocity;
    const Vector3 from = GetTransform().GetPosition();
    Vector3 aim = OstervaineCommon::AimingUtils::GetAimAheadTarget(from, shipPosition, shipVelocity, speed, false);
    if (shouldMiss) aim = aim + SharedRandom::OnUnitSphere() * c_missSpread;
    Vector3 direction = aim - from;
    const float length = direction.Magnitude();
    // With the aim point on the asteroid itself, or a length that is NaN or infinite, there is no
    // direction to divide out, so a random one keeps bad values out of the body's velocity.
    direction = length > 0.0f && std::isfinite(length) ? direction / length : SharedRandom::OnUnitSphere();
    Launch(direction * speed);
}

void AntagonisticAsteroid::Step(float deltaTime, const Vector3* shipPosition) {
    // Growth adds 1 per second up to full size. In the last second the size is the time left, so
    // 0.4 seconds left gives scale 0.4; if the ship comes near then, the counter stops and the
    // size holds.
    if (m_lifetimeCounter > 1.0f)
        m_scale = std::min(1.0f, m_scale + deltaTime);
    else
        m_scale = m_lifetimeCounter;
    ApplyScale();
    const bool distant = !shipPosition || (GetTransform().GetPosition() - *shipPosition).SqrMagnitude() > c_distantSqr;
    if (!distant) return;
    m_lifetimeCounter -= deltaTime;
    // Destroyed rather than pooled: its reactions fire once per life.
    if (m_lifetimeCounter < 0.0f)
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(&GetGameObject());
}

void AntagonisticAsteroid::Update() {
    const TargetManager* targets = TargetManager::Instance();
    const TargetIdentifier* ship = targets ? targets->GetPlayerShip() : nullptr;
    const Vector3 position = ship ? ship->GetPosition() : Vector3{};
    Step(static_cast<float>(engine::Time::DeltaTime()), ship ? &position : nullptr);
}
