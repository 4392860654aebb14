// Gamepad navigation over two panels where arriving in panel A always presses (a category list)
// and arriving in panel B presses only once switched on; while B does not press on arrival, the
// confirm button presses there.
#pragma once

#include "engine/math/Vector2.h"
#include "game/interface/filters/UIInteractionFilter.h"
#include "game/interface/filters/UIInteractionFilterMask.h"
#include "game/interface/interaction/UISelectable.h"

class UIInteractionFilterStandardControllerAutopressDualFilter : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    EventResponse SendAxisEvent(AxisInputEvent& event) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    EventResponse SendHighlightPass() override { return EventResponse::BlockEventPass; }
    void OnLeaveInputStack() override;
    void OnEnterInputStack() override;

    void SetAutoPressFilterB(bool on);

    void SetPanels(UIInteractionFilterMask* a, UIInteractionFilterMask* b, engine::Vector2 toA, engine::Vector2 toB) {
        m_filterMaskA = a;
        m_filterMaskB = b;
        m_toFilterMaskA = toA;
        m_toFilterMaskB = toB;
        m_currentFilterMask = a;
    }
    UISelectable* GetHoveredItem() const { return m_hoveredItem.Get(); }
    bool IsOnPanelB() const { return m_currentFilterMask == m_filterMaskB && !(m_filterMaskA == m_filterMaskB); }

private:
    bool PressesOnArrival() const;
    void PressIfArriving();
    void FindBestHover();
    void DirectionalSearch(engine::Vector2 direction);
    void ReleaseDown();

    engine::Handle<UIInteractionFilterMask> m_filterMaskA;
    engine::Handle<UIInteractionFilterMask> m_filterMaskB;
    engine::Vector2 m_toFilterMaskA;
    engine::Vector2 m_toFilterMaskB;
    engine::Handle<UISelectable> m_hoveredItem;
    engine::Handle<UISelectable> m_downItem;
    engine::Handle<UIInteractionFilterMask> m_currentFilterMask;
    bool m_autoPressFilterB = false;
};
