/*
 * Yields the point where a character stands by adding the offset in world axes, so turning the
 * component does not turn the offset along with it.
 */
#include "game/ship/interaction/InteractionPosition.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(InteractionPosition);

void InteractionPosition::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mirrorAnimations", m_mirrorAnimations);
    engine::Field(v, "m_nearnessThreshold", m_nearnessThreshold);
    engine::Field(v, "m_offsetPosition", m_offsetPosition);
}

engine::Vector3 InteractionPosition::GetPosition() const { return GetTransform().GetPosition() + m_offsetPosition; }
