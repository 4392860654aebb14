/*
 * Asks the linked grid to place its children again, on enable and on disable alike; with no grid
 * linked it does nothing.
 */
#include "game/interface/layout/RepositionLayoutGridOnEnable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/layout/LayoutGrid.h"

VX_REGISTER_COMPONENT(RepositionLayoutGridOnEnable);

void RepositionLayoutGridOnEnable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_layoutGrid", m_layoutGrid);
}

void RepositionLayoutGridOnEnable::Reposition() {
    if (LayoutGrid* grid = m_layoutGrid.Get()) grid->RepositionChildren();
}
