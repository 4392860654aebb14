/*
 * Keeps overlapping objects apart by moving transforms directly. Trigger reports fill a contact
 * list, and the fixed update tick walks it, turning contacts not under truce into a direct shift,
 * a change of drift velocity, or both. The drift then moves the target transform, and both kinds
 * of displacement are summed into an offset that the optional return spring works against. Each
 * collider moves only its own target and reads the other's radii, weight and strength, so a pair
 * parts by each side ticking for itself.
 */
#include "game/flight/softcollider/SoftCollider.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

VX_REGISTER_COMPONENT(SoftCollider);

using engine::Vector3;

void SoftCollider::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_innerRadiusRatio", m_innerRadiusRatio);
    engine::Field(v, "m_sphereCollider", m_sphereCollider);
    engine::Field(v, "m_transformToMove", m_transformToMove);
    engine::Field(v, "m_fixed", m_fixed);
    engine::Field(v, "m_magnetStrengthMaxVelocity", m_magnetStrengthMaxVelocity);
    engine::Field(v, "m_magnetStrengthMinVelocity", m_magnetStrengthMinVelocity);
    engine::Field(v, "m_collisionWeighting", m_collisionWeighting);
    engine::Field(v, "m_softWeightingStandaloneMultiplier", m_softWeightingStandaloneMultiplier);
    engine::Field(v, "m_returnWhenPossible", m_returnWhenPossible);
    engine::Field(v, "m_slowdown", m_slowdown);
    engine::Field(v, "m_returnSpeed", m_returnSpeed);
    engine::Field(v, "m_damp", m_damp);
    engine::Field(v, "m_majorObstacle", m_majorObstacle);
    engine::Field(v, "m_obstacleCentre", m_obstacleCentre);
    engine::Field(v, "m_orbitRadius", m_orbitRadius);
    engine::Field(v, "m_doNotAccelerateTowards", m_doNotAccelerateTowards);
    engine::Field(v, "m_useAlternativeAvoid", m_useAlternativeAvoid);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
}

void SoftCollider::OnEnable() {
    m_enabled = true;
    UpdateList::RegisterFixedUpdate(this);
}

void SoftCollider::OnDisable() {
    m_enabled = false;
    UpdateList::DeregisterFixedUpdate(this);
}

// Switches the whole game object, not just this component; m_enabled itself changes in OnEnable
// and OnDisable. Contacts are dropped both ways, so the list starts empty again, while truces,
// drift velocity and offset are kept.
void SoftCollider::SetSoftColliderEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    GetGameObject().SetActive(enabled);
    m_currentSoftCollisions.clear();
}

// Stored once however often it is arranged, so a single EndTruce lifts it. Only this collider's
// list changes; the other side needs its own call to hold back as well.
void SoftCollider::ArrangeTruce(SoftCollider* other) {
    if (!other) return;
    if (std::find(m_currentlyArrangedTruces.begin(), m_currentlyArrangedTruces.end(), other) ==
        m_currentlyArrangedTruces.end())
        m_currentlyArrangedTruces.emplace_back(other);
}

bool SoftCollider::IsInTruceWith(const SoftCollider* other) const {
    return std::any_of(m_currentlyArrangedTruces.begin(), m_currentlyArrangedTruces.end(),
                       [&](const engine::Handle<SoftCollider>& h) { return h.Get() == other; });
}

void SoftCollider::EndTruce(SoftCollider* other) {
    auto it = std::find(m_currentlyArrangedTruces.begin(), m_currentlyArrangedTruces.end(), other);
    if (it != m_currentlyArrangedTruces.end()) m_currentlyArrangedTruces.erase(it);
}

// Fixed colliders keep no contacts, so their Tick has nobody to react to. Others still push away
// from them, since the push is worked out from the moving side's list.
void SoftCollider::AddContact(SoftCollider* other) {
    if (m_fixed || !other) return;
    m_currentSoftCollisions.emplace_back(other);
}

// Takes out one entry only, so a contact recorded twice needs two calls to disappear.
void SoftCollider::RemoveContact(SoftCollider* other) {
    if (m_fixed) return;
    auto it = std::find(m_currentSoftCollisions.begin(), m_currentSoftCollisions.end(), other);
    if (it != m_currentSoftCollisions.end()) m_currentSoftCollisions.erase(it);
}

namespace {
// Looks the soft collider up on the object that owns the rigid body, so a hit on any collider
// attached to that body leads to the same one. Colliders without a body give null and are ignored.
SoftCollider* SoftColliderOfBody(const engine::Collider& other) {
    engine::RigidBody* body = other.GetAttachedRigidBody();
    return body ? body->GetGameObject().GetComponent<SoftCollider>() : nullptr;
}
}  // namespace

void SoftCollider::OnTriggerEnter(engine::Collider& other) {
    if (SoftCollider* soft = SoftColliderOfBody(other); soft && soft != this) AddContact(soft);
}

void SoftCollider::OnTriggerExit(engine::Collider& other) {
    if (SoftCollider* soft = SoftColliderOfBody(other)) RemoveContact(soft);
}

engine::Transform& SoftCollider::GetObstacleCentreTransform() const {
    if (engine::Transform* centre = m_obstacleCentre.Get()) return *centre;
    return GetTransform();
}

float SoftCollider::GetRadius() const {
    const engine::SphereCollider* sphere = m_sphereCollider.Get();
    return sphere ? sphere->GetRadius() : 0.0f;
}

// Runs from the minimum at t = 0, the edge of the full radii, to the maximum at t = 1, the inner
// radii. With 10 and 60, t = 0.5 gives 35.
float SoftCollider::GetMagnetStrength(float t) const {
    return m_magnetStrengthMinVelocity +
           engine::Mathf::Clamp01(t) * (m_magnetStrengthMaxVelocity - m_magnetStrengthMinVelocity);
}

std::vector<SoftCollider*> SoftCollider::GetAllCurrentCollisions() const {
    std::vector<SoftCollider*> all;
    for (const auto& c : m_currentSoftCollisions)
        if (SoftCollider* s = c.Get()) all.push_back(s);
    return all;
}

// The first major obstacle in the order the contacts were recorded, not the nearest. Truces are
// not consulted.
SoftCollider* SoftCollider::GetMajorCollision() const {
    for (const auto& c : m_currentSoftCollisions)
        if (SoftCollider* s = c.Get(); s && s->IsMajorObstacle()) return s;
    return nullptr;
}

// The velocity of the target record, not the drift that Tick builds up. It is zero when the handle
// is empty or its component is not a velocity source.
Vector3 SoftCollider::GetVelocity() const {
    const auto* source = dynamic_cast<const ISoftColliderVelocitySource*>(m_targetIdentifier.Get());
    return source ? source->GetVelocity() : Vector3::Zero;
}

void SoftCollider::Tick() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    c_toRemove.clear();
    // Handles to destroyed colliders go first, from both lists, so that the empty test for the
    // return spring below does not count them.
    auto gone = [](const engine::Handle<SoftCollider>& h) { return !h.IsAlive(); };
    m_currentSoftCollisions.erase(std::remove_if(m_currentSoftCollisions.begin(), m_currentSoftCollisions.end(), gone),
                                  m_currentSoftCollisions.end());
    m_currentlyArrangedTruces.erase(
        std::remove_if(m_currentlyArrangedTruces.begin(), m_currentlyArrangedTruces.end(), gone),
        m_currentlyArrangedTruces.end());

    // Walks a copy, and removals wait until the loop is over, so the list can change without
    // upsetting the iteration.
    const std::vector<engine::Handle<SoftCollider>> contacts = m_currentSoftCollisions;
    for (const auto& handle : contacts) {
        SoftCollider* other = handle.Get();
        if (!other) continue;
        // The other still exists but is switched off or has lost its transform. A contact listed
        // twice is queued twice here, which matches RemoveContact taking out one entry per call.
        if (!other->m_transformToMove.IsAlive() || !other->GetGameObject().IsActiveInHierarchy()) {
            c_toRemove.push_back(other);
            continue;
        }
        const bool truce = std::find(m_currentlyArrangedTruces.begin(), m_currentlyArrangedTruces.end(), other) !=
                           m_currentlyArrangedTruces.end();
        if (!truce) MoveThisBasedOnSoftCollider(*other, dt);
    }
    for (SoftCollider* other : c_toRemove) RemoveContact(other);

    // The spring pulls against the offset only when no contact is left; one under truce also holds
    // it off. The damping is a share of the velocity per tick and is not scaled by dt.
    if (m_returnWhenPossible && m_currentSoftCollisions.empty())
        m_velocity += -m_currentOffset * dt * m_returnSpeed - m_velocity * m_damp;
    if (m_fixed) return;
    engine::Transform* toMove = m_transformToMove.Get();
    if (!toMove) return;
    const Vector3 step = m_velocity * dt;
    // Only displacements made by this class are counted, so the spring undoes the pushing and
    // leaves the object's other movement alone.
    m_currentOffset += step;
    toMove->SetPosition(toMove->GetPosition() + step);
    // Comes after the step, so velocity gained this tick moves the object at least once. The clamp
    // stops a long dt from reversing the drift: a slowdown of 30 at dt 0.1 would otherwise remove
    // three times the velocity.
    m_velocity -= m_velocity * engine::Mathf::Clamp01(dt * m_slowdown);
}

void SoftCollider::MoveThisBasedOnSoftCollider(SoftCollider& other, float dt) {
    engine::Transform* toMove = m_transformToMove.Get();
    if (!toMove) return;
    const Vector3 otherPos = other.GetTransform().GetPosition();
    const Vector3 ownPos = toMove->GetPosition();
    const float dist = Vector3::Distance(otherPos, ownPos);
    // At practically the same spot there is no direction to push in; a zero vector avoids dividing
    // by zero.
    const Vector3 n = dist <= 1e-5f ? Vector3::Zero : (otherPos - ownPos) / dist;
    const float inner = GetRadius() * m_innerRadiusRatio + other.GetRadius() * other.m_innerRadiusRatio;
    const float full = GetRadius() + other.GetRadius();
    float separation = dist;
    if (dist < inner) {
        const float weights = other.m_collisionWeighting + m_collisionWeighting;
        // Two weightless colliders share the push evenly rather than dividing by zero.
        const float w = other.IsFixed() ? 1.0f : (weights > 0.0f ? other.m_collisionWeighting / weights : 0.5f);
        const Vector3 push = -n * (inner - dist) * w;
        toMove->SetPosition(ownPos + push);
        // The offset is the spring's extension: it grows by the push, so the spring brings the
        // object back from a hard push as it does from a drift.
        m_currentOffset += push;
        // With weights that are not negative, w is at most 1, so this never exceeds inner and the
        // repulsion below runs at t = 1 after a hard push.
        separation = inner * w;
    }
    if (separation < full) {
        // Concentric radii leave no band between inner and full: count that as full overlap.
        const float band = full - inner;
        // Radii of 10 with ratios of 0.5 give inner 10 and full 20, so a separation of 15 yields t
        // = 0.5.
        const float t = band > 0.0f ? engine::Mathf::Clamp01(1.0f - (separation - inner) / band) : 1.0f;
        const float strength = other.GetMagnetStrength(t);
        m_velocity += -n * strength * dt * m_softWeightingStandaloneMultiplier - m_velocity * m_damp;
    }
}
