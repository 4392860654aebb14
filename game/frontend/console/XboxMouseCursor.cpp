/*
 * Registers XboxMouseCursor and visits its two handles, so scene data naming them still has
 * matching fields.
 */
#include "game/frontend/console/XboxMouseCursor.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(XboxMouseCursor);

void XboxMouseCursor::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mouseCursor", m_mouseCursor);
    engine::Field(v, "m_positioning", m_positioning);
}
