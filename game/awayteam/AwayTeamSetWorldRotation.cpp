/*
 * Turns its object to a fixed world rotation, read from the content fields in degrees, each time
 * it is enabled. Nothing here reapplies it between enables.
 */
#include "game/awayteam/AwayTeamSetWorldRotation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"

VX_REGISTER_COMPONENT(AwayTeamSetWorldRotation);

void AwayTeamSetWorldRotation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_worldRotationEuler", m_worldRotationEuler);
}

void AwayTeamSetWorldRotation::OnEnable() {
    GetTransform().SetRotation(engine::Quaternion::Euler(m_worldRotationEuler));
}
