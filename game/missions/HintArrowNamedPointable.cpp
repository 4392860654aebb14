/*
 * Registers the pointable component and visits its name, the one piece of data it holds.
 */
#include "game/missions/HintArrowNamedPointable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(HintArrowNamedPointable);

void HintArrowNamedPointable::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_name", m_name); }
