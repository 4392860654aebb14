// Scrolls a ScrollableArea with the mouse wheel while the pointer is over its window (never
// consuming the event) and with the right stick's vertical axis (consuming it), at speeds per
// second of real time. With no stick speed it leaves the stick alone, for lists the controller
// already walks by selection.
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/filters/UIInteractionFilter.h"

class ScrollableArea;

class ScrollableAreaScrollWithInput : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendMouseEvent(MouseStatusEvent& event) override;
    EventResponse SendAxisEvent(AxisInputEvent& event) override;
    EventResponse SendTouchEvent(TouchStatusEvent& event) override { return EventResponse::PassEventThrough; }

    void SetUp(ScrollableArea* area, float mouseMultiplier, float axisMultiplier) {
        m_scrollableArea = area;
        m_mouseScrollMultiplier = mouseMultiplier;
        m_axisSpeedMultiplier = axisMultiplier;
    }

private:
    engine::Handle<ScrollableArea> m_scrollableArea;
    float m_mouseScrollMultiplier = 0.0f;
    float m_axisSpeedMultiplier = 0.0f;
};
