// Turns the pointer into hover, press, drag and release calls on the selectables its mask
// accepts. While a finger is on the screen the first touch stands in for the pointer and its left
// button (written into the shared event, so the filters below see the touch as the mouse).
#pragma once

#include <optional>

#include "game/interface/filters/UIInteractionFilter.h"
#include "game/interface/filters/UIInteractionFilterMask.h"
#include "game/interface/interaction/UISelectable.h"

class UIInteractionFilterStandardMouse : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendMouseEvent(MouseStatusEvent& event) override;
    void SendMouseBlank() override { EndPointer(); }
    void OnLeaveInputStack() override { EndPointer(); }

    void SetFilterMask(UIInteractionFilterMask* mask) { m_filterMask = mask; }
    void SetBlocking(bool always, bool onlyOnPointing) {
        m_blockMouseActionsAlways = always;
        m_blockMouseActionsOnlyOnPointing = onlyOnPointing;
    }
    void SetFlipMouseOnAlt(bool flip) { m_flipMouseOnAlt = flip; }
    UISelectable* GetDownSelectable() const { return m_currentlyDownSelectable.Get(); }
    UISelectable* GetHoveredSelectable() const { return m_currentlyHoveredSelectable.Get(); }

private:
    void EndPointer();

    bool m_blockMouseActionsAlways = false;
    bool m_blockMouseActionsOnlyOnPointing = false;
    engine::Handle<UIInteractionFilterMask> m_filterMask;
    bool m_flipMouseOnAlt = false;
    engine::Handle<UISelectable> m_currentlyDownSelectable;
    engine::Handle<UISelectable> m_currentlyHoveredSelectable;
};
