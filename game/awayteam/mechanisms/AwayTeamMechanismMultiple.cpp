/*
 * Registers the fan and visits its one field, the list that both signals are passed to.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismMultiple.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismMultiple);

void AwayTeamMechanismMultiple::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mechanismsToFire", m_mechanismsToFire);
}
