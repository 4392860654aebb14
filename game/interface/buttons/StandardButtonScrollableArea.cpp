/*
 * Shares each pointer press between the inherited button code and the ScrollableArea, with the
 * area's bounds deciding whether it counts, and leaves drags to the area alone.
 */
#include "game/interface/buttons/StandardButtonScrollableArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/scrolling/ScrollableArea.h"

VX_REGISTER_COMPONENT(StandardButtonScrollableArea);

void StandardButtonScrollableArea::VisitFields(engine::FieldVisitor& v) {
    StandardButton::VisitFields(v);
    engine::Field(v, "m_scrollArea", m_scrollArea);
}

void StandardButtonScrollableArea::PressDown(const InteractionData& data) {
    ScrollableArea* area = m_scrollArea.Get();
    if (!area || !area->IsInBounds(data.m_worldRaycastHitPosition)) return;
    StandardButton::PressDown();
    // The handle is read again in case the button's own press handling destroyed the area.
    if (ScrollableArea* still = m_scrollArea.Get()) still->PressDown(data);
}

void StandardButtonScrollableArea::PressUp(const InteractionData& data) {
    ScrollableArea* area = m_scrollArea.Get();
    if (area && area->IsInBounds(data.m_worldRaycastHitPosition)) {
        // Click listeners may destroy this button along with its members; a handle on the stack
        // can still be checked afterwards.
        engine::Handle<ScrollableArea> list(area);
        StandardButton::PressUp();
        if (ScrollableArea* still = list.Get()) still->PressUp(data);
    } else {
        // Also taken when there is no area: the look goes back and no click fires.
        StandardButton::Release();
        if (area) area->Release();
    }
}

void StandardButtonScrollableArea::Release() {
    StandardButton::Release();
    if (ScrollableArea* area = m_scrollArea.Get()) area->Release();
}

void StandardButtonScrollableArea::Drag(const InteractionData& data) {
    if (ScrollableArea* area = m_scrollArea.Get()) area->Drag(data);
}

void StandardButtonScrollableArea::OffDrag(const InteractionData& data) {
    if (ScrollableArea* area = m_scrollArea.Get()) area->OffDrag(data);
}
