/*
 * Sends a broken-off piece drifting, ages it and destroys it at the end of its life. Either
 * DoDetach leads to Launch, which sets velocity, spin and lifetime once; until then the updates do
 * nothing. With a rigid body, physics moves the piece, and without one Update integrates
 * m_velocity and m_angularVelocity itself. End and OnDisable both finish it, and m_destroying
 * keeps the two from destroying it twice.
 */
#include "game/combat/debris/DetachableDestroyableObject.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/debris/DetachableParticleSystem.h"
#include "game/combat/services/SpaceCombatServices.h"
#include "game/flight/softcollider/SoftCollider.h"

VX_REGISTER_COMPONENT(DetachableDestroyableObject);

namespace {
constexpr float c_maxSpin = 7.0f;  // radians per second, as a rigid body caps its spin
// Below this distance there is no usable direction, and dividing by the length would blow up.
constexpr float c_sameSpot = 1e-5f;
}  // namespace

void DetachableDestroyableObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rigidBody", m_rigidBody);
    engine::Field(v, "m_softCollider", m_softCollider);
    engine::Field(v, "m_detachVelocity", m_detachVelocity);
    engine::Field(v, "m_detachAngularVelocity", m_detachAngularVelocity);
    engine::Field(v, "m_lifetimeMin", m_lifetimeMin);
    engine::Field(v, "m_lifetimeMax", m_lifetimeMax);
    engine::Field(v, "m_doMedExplodeAtEnd", m_doMedExplodeAtEnd);
    engine::Field(v, "m_particleSystemDetach", m_particleSystemDetach);
    engine::Field(v, "m_doScaleAtEnd", m_doScaleAtEnd);
    engine::Field(v, "m_destroyAudioEvent", m_destroyAudioEvent);
}

// Halves round to the even number, so a bias of 0.5 gives Medium while 1.5 already gives Huge.
CommonObjectPoolReferences::ExplosionType DetachableDestroyableObject::ExplosionTypeForBias(float bias) {
    const int32_t b = engine::Mathf::RoundToIntHalfEven(bias);
    if (b <= 0) return CommonObjectPoolReferences::ExplosionType::Medium;
    if (b == 1) return CommonObjectPoolReferences::ExplosionType::Large;
    return CommonObjectPoolReferences::ExplosionType::Huge;
}

engine::Vector3 DetachableDestroyableObject::GetVelocity() const {
    if (const engine::RigidBody* body = m_rigidBody.Get()) return body->GetVelocity();
    return m_velocity;
}

// A simulated body takes the change as a mass-independent force, a body outside the simulation has
// its velocity written directly, and a piece without a body keeps its own.
void DetachableDestroyableObject::AddVelocityChange(const engine::Vector3& change) {
    if (engine::RigidBody* body = m_rigidBody.Get()) {
        if (body->IsSimulated())
            body->AddForce(change, engine::ForceMode::VelocityChange);
        else
            body->SetVelocity(body->GetVelocity() + change);
    } else
        m_velocity = m_velocity + change;
}

// Makes this object the carrier of a separate part. It moves to the part's centre first and adopts
// the part afterwards with its world pose kept; the other way round, the move would drag the part
// along. For an unrotated, unscaled part at (10,0,0) with centre (0,2,0), the carrier goes to
// (10,2,0) and the part stays put, turning about its centre from then on.
void DetachableDestroyableObject::DoDetach(engine::Transform& part, const engine::Vector3& centreLocal,
                                           const engine::Transform* fromPoint, const engine::Vector3& inheritVelocity,
                                           float detachVelocityMultiplier) {
    if (m_hasDetached) return;
    m_explosionBias = 0.0f;
    engine::Transform& self = GetTransform();
    const engine::Vector3 centre = part.TransformPoint(centreLocal);
    self.SetPositionAndRotation(centre, part.GetRotation());
    part.SetParent(&self, true);
    if (DetachableParticleSystem* trail = m_particleSystemDetach.Get())
        trail->GetTransform().SetLocalPosition(centreLocal);
    Launch(centre, fromPoint, inheritVelocity, detachVelocityMultiplier);
}

// Here the object itself is the debris, so it keeps its pose and parent, and the centre only sets
// the direction of the push.
void DetachableDestroyableObject::DoDetach(const engine::Vector3& centreLocal, const engine::Transform* fromPoint,
                                           const engine::Vector3& inheritVelocity, float detachVelocityMultiplier,
                                           float explosionBias) {
    if (m_hasDetached) return;
    m_explosionBias = explosionBias;
    Launch(GetTransform().TransformPoint(centreLocal), fromPoint, inheritVelocity, detachVelocityMultiplier);
}

void DetachableDestroyableObject::Launch(const engine::Vector3& centre, const engine::Transform* fromPoint,
                                         const engine::Vector3& inheritVelocity, float detachVelocityMultiplier) {
    m_hasDetached = true;
    // Kept as the reference for the final shrink, so each frame scales from the full size instead
    // of from the last result.
    m_startScale = GetTransform().GetLocalScale();
    m_velocity = {};
    AddVelocityChange(inheritVelocity);
    if (fromPoint) {
        const engine::Vector3 away = centre - fromPoint->GetPosition();
        const float length = away.Magnitude();
        // One factor both normalises and scales: for an offset 4 long and a detach velocity of 8,
        // it is 8 / 4 = 2, giving a speed of 8. Without a fromPoint the piece only inherits
        // velocity.
        if (length > c_sameSpot) AddVelocityChange(away * (m_detachVelocity * detachVelocityMultiplier / length));
    }
    m_angularVelocity = engine::SharedRandom::InsideUnitSphere() * m_detachAngularVelocity;
    const float spin = m_angularVelocity.Magnitude();
    // Scaling the whole vector keeps the spin axis: a spin of 14 is halved to 7.
    if (spin > c_maxSpin) m_angularVelocity = m_angularVelocity * (c_maxSpin / spin);
    if (engine::RigidBody* body = m_rigidBody.Get())
        body->SetAngularVelocity(body->GetAngularVelocity() + m_angularVelocity);

    engine::Audio::PostEvent(m_destroyAudioEvent, &GetGameObject());
    m_lifetime = engine::SharedRandom::Range(m_lifetimeMin, m_lifetimeMax);
    m_age = 0.0f;
    // Negative means that the shrink has not begun.
    m_shrink = -1.0f;
    m_softColliderOn = false;
}

void DetachableDestroyableObject::FixedUpdate() {
    if (!m_hasDetached || m_destroying) return;
    engine::Vector3 hole;
    float pull = 0.0f;
    // Without a black hole there is no pull, and the drift continues unchanged.
    if (!SpaceCombatServices::Get().GetBlackHole(hole, pull)) return;
    const engine::Vector3 towards = hole - GetTransform().GetPosition();
    const float length = towards.Magnitude();
    if (length <= c_sameSpot) return;
    const engine::Vector3 direction = towards * (1.0f / length);
    if (engine::RigidBody* body = m_rigidBody.Get())
        body->AddForce(direction * pull, engine::ForceMode::Acceleration);
    else
        m_velocity = m_velocity + direction * (pull * static_cast<float>(engine::Time::FixedDeltaTime()));
}

void DetachableDestroyableObject::Update() {
    if (!m_hasDetached || m_destroying) return;
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    engine::Transform& self = GetTransform();
    if (!m_rigidBody) {
        self.SetPosition(self.GetPosition() + m_velocity * dt);
        const float spin = m_angularVelocity.Magnitude();
        // A zero spin has no axis, and the division below needs a length. Spin is in radians while
        // AngleAxis takes degrees: 2 rad/s over 0.05 s is 0.1 rad, about 5.7 degrees.
        if (spin > 0.0f) {
            const engine::Quaternion turn =
                engine::Quaternion::AngleAxis(spin * dt * engine::Mathf::Rad2Deg, m_angularVelocity * (1.0f / spin));
            self.SetRotation(turn * self.GetRotation());
        }
    }
    m_age += dt;
    if (!m_softColliderOn && m_age >= c_softColliderDelay) {
        m_softColliderOn = true;
        if (SoftCollider* soft = m_softCollider.Get()) soft->SetSoftColliderEnabled(true);
    }
    if (!m_doScaleAtEnd) {
        if (m_age >= m_lifetime) End();
        return;
    }
    if (m_shrink < 0.0f) {
        // The shrink starts c_shrinkTime before the lifetime is up, or at once when the lifetime
        // is shorter than that.
        if (m_age < std::max(m_lifetime - c_shrinkTime, 0.0f)) return;
        m_shrink = 1.0f;
    }
    // About half a second from full size to nothing.
    m_shrink -= 2.0f * dt;
    // The last step can overshoot below zero, and the clamp keeps the piece from turning inside
    // out for a frame.
    self.SetLocalScale(m_startScale * engine::Mathf::Clamp01(m_shrink));
    // From here the shrink decides the end, not m_lifetime.
    if (m_shrink <= 0.0f) End();
}

void DetachableDestroyableObject::End() {
    // Set first, because destroying the object can switch it off and so reach OnDisable, which
    // must then do nothing.
    m_destroying = true;
    if (m_doMedExplodeAtEnd)
        if (CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance())
            effects->DoFxExplosion(ExplosionTypeForBias(m_explosionBias), GetTransform().GetPosition(), 1.0f);
    if (DetachableParticleSystem* trail = m_particleSystemDetach.Get()) trail->DetachParticleSystem();
    engine::Runtime::Current().Destroy(&GetGameObject());
}

void DetachableDestroyableObject::OnDisable() {
    // A piece switched off once it is drifting (its area left behind) is gone for good.
    if (m_hasDetached && !m_destroying) {
        m_destroying = true;
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(&GetGameObject());
    }
}
