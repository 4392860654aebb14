// Gamepad navigation over two panels (A and B, one mask each): the stick moves within the current
// panel, and pushing toward the other panel when nothing lies further that way hands the highlight
// over. Each panel may press what the highlight arrives on. A tap presses whatever it hits.
#pragma once

#include "engine/math/Vector2.h"
#include "game/interface/filters/UIInteractionFilter.h"
#include "game/interface/filters/UIInteractionFilterMask.h"
#include "game/interface/interaction/UISelectable.h"

class UIInteractionFilterStandardControllerDualFilter : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    EventResponse SendAxisEvent(AxisInputEvent& event) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    EventResponse SendHighlightPass() override { return EventResponse::BlockEventPass; }
    EventResponse SendTouchEvent(TouchStatusEvent& event) override;
    void OnLeaveInputStack() override;
    void OnEnterInputStack() override;

    void ResetToHovered(UISelectable& selectable);

    void SetPanels(UIInteractionFilterMask* a, UIInteractionFilterMask* b, engine::Vector2 toA, engine::Vector2 toB) {
        m_filterMaskA = a;
        m_filterMaskB = b;
        m_toFilterMaskA = toA;
        m_toFilterMaskB = toB;
        m_currentFilterMask = a;
    }
    void SetAutopress(bool a, bool b) {
        m_autopressFilterA = a;
        m_autopressFilterB = b;
    }
    UISelectable* GetHoveredItem() const { return m_hoveredItem.Get(); }
    bool IsOnPanelB() const { return m_currentFilterMask == m_filterMaskB && !(m_filterMaskA == m_filterMaskB); }

private:
    bool PressesOnArrival() const;
    void Arrive(UISelectable* selectable);
    void FindBestHover();
    void DirectionalSearch(engine::Vector2 direction);

    engine::Handle<UIInteractionFilterMask> m_filterMaskA;
    engine::Handle<UIInteractionFilterMask> m_filterMaskB;
    engine::Vector2 m_toFilterMaskA;
    engine::Vector2 m_toFilterMaskB;
    bool m_autopressFilterA = false;
    bool m_autopressFilterB = false;
    engine::Handle<UISelectable> m_downItem;
    engine::Handle<UISelectable> m_hoveredItem;
    engine::Handle<UIInteractionFilterMask> m_currentFilterMask;
};
