/*
 * Calls the grid's repositioning from Update while m_t is below 0.1.
 */
#include "game/interface/layout/LayoutGridRefresh.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/layout/LayoutGrid.h"

VX_REGISTER_COMPONENT(LayoutGridRefresh);

void LayoutGridRefresh::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_layoutGrid", m_layoutGrid); }

void LayoutGridRefresh::Update() {
    // Tested before the frame's time is added, so the frame that crosses the limit still
    // repositions.
    if (m_t >= 0.1f) return;
    m_t += static_cast<float>(engine::Time::DeltaTime());
    if (LayoutGrid* grid = m_layoutGrid.Get()) grid->RepositionChildren();
}
