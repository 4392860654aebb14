/*
 * Registers PlatformSpecificFlowPS4 as a component and exposes its m_titleId to field visitors.
 */
#include "game/frontend/console/PlatformSpecificFlowPS4.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(PlatformSpecificFlowPS4);
void PlatformSpecificFlowPS4::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_titleId", m_titleId); }
