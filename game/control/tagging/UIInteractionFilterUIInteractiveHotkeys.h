// The H key presses the usable item bound to it: the first enabled item of the mask that lists H
// among its hotkeys goes down with the key and comes up with it. H is always swallowed.
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/filters/UIInteractionFilter.h"

class InteractiveItemUISelectable;
class UIInteractionFilterMask;
class UISelectable;

class UIInteractionFilterUIInteractiveHotkeys : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    EventResponse SendHighlightPass() override { return EventResponse::PassEventThrough; }
    void OnEnterInputStack() override { m_currentlyDown.Reset(); }
    void OnLeaveInputStack() override;

    engine::Handle<UIInteractionFilterMask> m_interactionMask;
    engine::Handle<UISelectable> m_currentlyDown;

private:
    InteractiveItemUISelectable* FindBound() const;
};
