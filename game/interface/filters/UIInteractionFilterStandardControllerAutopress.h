// Gamepad navigation where moving onto a selectable presses it (tab strips, option lists that apply
// at once). Every highlight pass counts as its own.
#pragma once

#include "engine/math/Vector2.h"
#include "game/interface/filters/UIInteractionFilter.h"
#include "game/interface/filters/UIInteractionFilterMask.h"
#include "game/interface/interaction/UISelectable.h"

class UIInteractionFilterStandardControllerAutopress : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendAxisEvent(AxisInputEvent& event) override;
    EventResponse SendHighlightPass() override { return EventResponse::BlockEventPass; }
    void OnLeaveInputStack() override;
    void OnEnterInputStack() override;

    void SetFilterMask(UIInteractionFilterMask* mask) { m_filterMask = mask; }
    UISelectable* GetHoveredItem() const { return m_hoveredItem.Get(); }

private:
    void FindBestHover();
    void DirectionalSearch(engine::Vector2 direction);

    engine::Handle<UIInteractionFilterMask> m_filterMask;
    engine::Handle<UISelectable> m_hoveredItem;
};
