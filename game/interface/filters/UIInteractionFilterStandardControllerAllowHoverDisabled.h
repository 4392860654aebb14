// Gamepad navigation for screens whose highlight may rest on a selectable whose interaction is off
// (a locked entry still shows its details): no explicit neighbours, no exclusions, and the
// highlighted item gets Hovering() every frame.
#pragma once

#include "engine/math/Vector2.h"
#include "game/interface/filters/UIInteractionFilter.h"
#include "game/interface/filters/UIInteractionFilterMask.h"
#include "game/interface/interaction/UISelectable.h"

class UIInteractionFilterStandardControllerAllowHoverDisabled : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    EventResponse SendAxisEvent(AxisInputEvent& event) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    EventResponse SendHighlightPass() override;
    void SendHighlightBlock() override;
    void OnLeaveInputStack() override;

    void SetFilterMask(UIInteractionFilterMask* mask) { m_filterMask = mask; }
    UISelectable* GetHoveredItem() const { return m_hoveredItem.Get(); }
    bool OwnsHighlight() const { return m_currentHighlightPass; }

private:
    void FindBestHover();
    void DirectionalSearch(engine::Vector2 direction);

    engine::Handle<UIInteractionFilterMask> m_filterMask;
    engine::Handle<UISelectable> m_downItem;
    engine::Handle<UISelectable> m_hoveredItem;
    engine::Handle<UISelectable> m_lastInteractedItem;
    bool m_currentHighlightPass = false;
};
