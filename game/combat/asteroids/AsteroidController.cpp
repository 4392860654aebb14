/*
 * Registers the asteroid marker component and exposes its one field, the handle to the impact
 * component, to field visitors.
 */
#include "game/combat/asteroids/AsteroidController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/asteroids/AsteroidDamageCollider.h"

VX_REGISTER_COMPONENT(AsteroidController);

void AsteroidController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damageCollider", m_damageCollider);
}
