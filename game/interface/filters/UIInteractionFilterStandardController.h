// Gamepad navigation of one screen: the left stick moves the highlight to the best selectable in
// the pushed direction (explicit neighbours first), the confirm button presses the highlighted one,
// Back is consumed. It owns the controller highlight from a highlight pass until a filter above
// takes it, and remembers where the highlight was so that it returns there afterwards.
#pragma once

#include "engine/math/Vector2.h"
#include "game/interface/filters/UIInteractionFilter.h"
#include "game/interface/filters/UIInteractionFilterMask.h"
#include "game/interface/interaction/UISelectable.h"

class UIInteractionFilterStandardController : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendAxisEvent(AxisInputEvent& event) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    EventResponse SendHighlightPass() override;
    void SendHighlightBlock() override;
    void OnLeaveInputStack() override;
    void OnEnterInputStack() override;

    void SetFilterMask(UIInteractionFilterMask* mask) { m_filterMask = mask; }
    void SetRememberLastHover(bool remember) { m_rememberLastHover = remember; }
    void SetPrioritiseNearer(bool nearer) { m_prioritiseNearer = nearer; }
    UISelectable* GetHoveredItem() const { return m_hoveredItem.Get(); }
    UISelectable* GetDownItem() const { return m_downItem.Get(); }
    bool OwnsHighlight() const { return m_currentHighlightPass; }

private:
    void FindBestHover();
    void DirectionalSearch(engine::Vector2 direction);
    // The remembered item gets the highlight back if the mask still takes it; forgotten either way.
    void RestoreRemembered();
    void DropHighlight();

    engine::Handle<UIInteractionFilterMask> m_filterMask;
    bool m_rememberLastHover = true;
    bool m_prioritiseNearer = false;
    engine::Handle<UISelectable> m_downItem;
    engine::Handle<UISelectable> m_hoveredItem;
    engine::Handle<UISelectable> m_lastInteractedItem;
    bool m_currentHighlightPass = false;
};
