/*
 * Registers the component and lets the field visitor fill its object list, the one piece of state
 * it has.
 */
#include "game/interface/input/PlatformAgnosticUIEnabler.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(PlatformAgnosticUIEnabler);

void PlatformAgnosticUIEnabler::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_objectsToTurnOnOff", m_objectsToTurnOnOff);
}
