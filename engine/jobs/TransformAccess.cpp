/*
 * Passes a job's reads and writes on to the wrapped transform, answering for an empty slot with
 * neutral values and ignored writes, so a job body may use one without testing it first.
 */
#include "engine/jobs/TransformAccess.h"

#include "engine/core/Transform.h"

namespace engine {

Vector3 TransformAccess::GetPosition() const { return m_transform ? m_transform->GetPosition() : Vector3::Zero; }

// The check tells only whether the slot was empty when the access was made; the pointer is a bare
// one, so the transform must live until the job is done.
void TransformAccess::SetPosition(const Vector3& position) {
    if (m_transform) m_transform->SetPosition(position);
}

Quaternion TransformAccess::GetRotation() const {
    return m_transform ? m_transform->GetRotation() : Quaternion::Identity;
}

void TransformAccess::SetRotation(const Quaternion& rotation) {
    if (m_transform) m_transform->SetRotation(rotation);
}

void TransformAccess::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (m_transform) m_transform->SetPositionAndRotation(position, rotation);
}

Vector3 TransformAccess::GetLocalPosition() const {
    return m_transform ? m_transform->GetLocalPosition() : Vector3::Zero;
}

// Local values written again unchanged keep the world values cached below them: the transform's
// setters skip a write of the bits already held.
void TransformAccess::SetLocalPosition(const Vector3& position) {
    if (m_transform) m_transform->SetLocalPosition(position);
}

Quaternion TransformAccess::GetLocalRotation() const {
    return m_transform ? m_transform->GetLocalRotation() : Quaternion::Identity;
}

void TransformAccess::SetLocalRotation(const Quaternion& rotation) {
    if (m_transform) m_transform->SetLocalRotation(rotation);
}

// One rather than Zero, as a zero scale would collapse whatever is multiplied by it.
Vector3 TransformAccess::GetLocalScale() const { return m_transform ? m_transform->GetLocalScale() : Vector3::One; }

void TransformAccessArray::SetTransforms(const std::vector<Transform*>& transforms) {
    // A null entry keeps its place as an empty slot, so slot i still matches record i.
    m_slots.assign(transforms.begin(), transforms.end());
}

}  // namespace engine
