/*
 * Reads two filter handles and two input flags from the scene; m_completedFilters and m_isAdded
 * are not read and keep their initial values.
 */
#include "game/interface/filters/AutoAddUIInteractionFilter.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AutoAddUIInteractionFilter);

void AutoAddUIInteractionFilter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_filterToAdd", m_filterToAdd);
    engine::Field(v, "m_reliesUpon", m_reliesUpon);
    engine::Field(v, "m_addForMouse", m_addForMouse);
    engine::Field(v, "m_addForController", m_addForController);
}
