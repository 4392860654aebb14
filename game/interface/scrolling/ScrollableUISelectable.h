// An entry of a ScrollableArea that is not a button: it reads the first touch itself every frame,
// presses and releases itself and hands its drags to the area, so a list can be scrolled by
// dragging its entries.
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/interaction/UISelectable.h"

class ScrollableArea;

class ScrollableUISelectable : public UISelectable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void ProcessInput() override;

    void SetScrollArea(ScrollableArea* area) { m_scrollArea = area; }
    bool IsDown() const { return m_isDown; }

private:
    engine::Handle<ScrollableArea> m_scrollArea;
    bool m_isDown = false;
};
