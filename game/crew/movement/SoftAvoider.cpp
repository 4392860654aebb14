/*
 * Keeps a list of neighbouring avoiders and reports which one lies most directly along a desired
 * heading. Trigger callbacks add and remove handles, the fixed-update tick drops dead ones, and
 * the direction query reads the rest.
 */
#include "game/crew/movement/SoftAvoider.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/RigidBody.h"

VX_REGISTER_COMPONENT(SoftAvoider);

void SoftAvoider::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_radius", m_radius); }

void SoftAvoider::OnEnable() {
    c_toRemove.reserve(8);
    // Neighbours come and go all the time: room for a crowd up front spares growing the list then.
    m_currentSoftCollisions.reserve(8);
    UpdateList::RegisterFixedUpdate(this);
}

void SoftAvoider::OnDisable() { UpdateList::DeregisterFixedUpdate(this); }

void SoftAvoider::Tick() {
    c_toRemove.clear();
    m_currentSoftCollisions.erase(std::remove_if(m_currentSoftCollisions.begin(), m_currentSoftCollisions.end(),
                                                 [](const engine::Handle<SoftAvoider>& h) { return !h.IsAlive(); }),
                                  m_currentSoftCollisions.end());
}

SoftAvoider* SoftAvoider::AvoiderOf(engine::Collider& other) {
    engine::RigidBody* body = other.GetAttachedRigidBody();
    return body ? body->GetGameObject().GetComponent<SoftAvoider>() : nullptr;
}

void SoftAvoider::OnTriggerEnter(engine::Collider& other) {
    if (SoftAvoider* avoider = AvoiderOf(other)) AddSoftCollision(avoider);
}

void SoftAvoider::OnTriggerExit(engine::Collider& other) {
    if (SoftAvoider* avoider = AvoiderOf(other)) RemoveSoftCollision(avoider);
}

// Duplicates are kept: a neighbour entering with two colliders is listed twice, and each exit
// removes one entry, so it stays until both have left.
void SoftAvoider::AddSoftCollision(SoftAvoider* other) {
    if (other) m_currentSoftCollisions.emplace_back(other);
}

void SoftAvoider::RemoveSoftCollision(SoftAvoider* other) {
    auto it =
        std::find(m_currentSoftCollisions.begin(), m_currentSoftCollisions.end(), engine::Handle<SoftAvoider>(other));
    if (it != m_currentSoftCollisions.end()) m_currentSoftCollisions.erase(it);
}

engine::Vector3 SoftAvoider::GetMostRelevantSoftColliderDirection(const engine::Vector3& desiredHeading) const {
    // For a unit heading, 0.25 limits candidates to about 75 degrees either side; neighbours
    // beside or behind are ignored.
    float best = 0.25f;
    engine::Vector3 result = engine::Vector3::Zero;
    const engine::Vector3 own = GetTransform().GetPosition();
    for (const auto& handle : m_currentSoftCollisions) {
        const SoftAvoider* other = handle.Get();
        if (!other) continue;
        const engine::Vector3 offset = other->GetTransform().GetPosition() - own;
        const float length = offset.Magnitude();
        // A neighbour at the same spot gets a zero vector, avoiding a division by zero; its dot of
        // 0 never passes the threshold.
        const engine::Vector3 unit = length > 1e-5f ? offset / length : engine::Vector3::Zero;
        const float dot = engine::Vector3::Dot(desiredHeading, unit);
        if (dot > best) {
            best = dot;
            result = offset;
        }
    }
    // The result keeps distance: with radius 0.5, a neighbour 0.8 away gives length 0.8. Zero
    // means nobody is in the way.
    return result / (2.0f * m_radius);
}
