/*
 * Registers PlatformSpecificFlowXboxOne as a component and exposes its prompt handle to field
 * visitors.
 */
#include "game/frontend/console/PlatformSpecificFlowXboxOne.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(PlatformSpecificFlowXboxOne);
void PlatformSpecificFlowXboxOne::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_signedOutPrompt", m_signedOutPrompt);
}
