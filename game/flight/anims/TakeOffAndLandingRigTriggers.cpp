/*
 * Registers the rig's trigger component and makes its one field, the main thrusters' value, known
 * to the field visitor.
 */
#include "game/flight/anims/TakeOffAndLandingRigTriggers.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(TakeOffAndLandingRigTriggers);

void TakeOffAndLandingRigTriggers::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mainThrustersValue", m_mainThrustersValue);
}
