/*
 * Exposes the designer's power flag to level data, leaving the default of powered otherwise.
 */
#include "game/awayteam/inputs/AwayTeamPowerSource.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AwayTeamPowerSource);

void AwayTeamPowerSource::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_hasPower", m_hasPower); }
