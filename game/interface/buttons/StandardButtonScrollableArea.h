// A standard button that lives inside a ScrollableArea and is driven by the pointer road: a press
// counts only where the button shows inside the window, a release outside it restores the look
// without a click, and drags scroll the area. Its touch road takes touches and does nothing, and
// it skips the standard button's creation step.
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/buttons/StandardButton.h"

class ScrollableArea;

class StandardButtonScrollableArea : public StandardButton {
public:
    using StandardButton::HoverOver;
    using StandardButton::PressDown;
    using StandardButton::PressUp;
    using StandardButton::Release;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override {}

    void SetScrollArea(ScrollableArea* area) { m_scrollArea = area; }

    void Drag(const InteractionData& data) override;
    void OffDrag(const InteractionData& data) override;
    void PressDown(const InteractionData& data) override;
    void PressUp(const InteractionData& data) override;
    void HoverOver(const InteractionData& data) override {}
    void PressDown() override {}
    void PressUp() override {}
    void Release() override;
    void HoverOver() override {}
    void HoverOff() override {}

private:
    engine::Handle<ScrollableArea> m_scrollArea;
};
