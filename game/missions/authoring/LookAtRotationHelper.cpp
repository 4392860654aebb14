/*
 * Turns one transform towards another's position from Update, with m_SetRotation as the request
 * and m_Lock deciding whether that request outlives the frame.
 */
#include "game/missions/authoring/LookAtRotationHelper.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(LookAtRotationHelper);

void LookAtRotationHelper::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_transform", m_transform);
    engine::Field(v, "m_targetTransform", m_targetTransform);
    engine::Field(v, "m_SetRotation", m_SetRotation);
    engine::Field(v, "m_Lock", m_Lock);
}

void LookAtRotationHelper::Update() {
    if (!m_SetRotation) return;
    engine::Transform* transform = m_transform.Get();
    const engine::Transform* target = m_targetTransform.Get();
    if (transform && target) transform->LookAt(target->GetPosition());
    // Cleared even when a handle was empty, so an unlocked request made without a target is spent.
    if (!m_Lock) m_SetRotation = false;
}
