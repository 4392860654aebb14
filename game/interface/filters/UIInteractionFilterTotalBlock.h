// Shuts out every filter below it: consumes mouse, button and axis events and the highlight, keeps
// the cursor visible, and lets touches pass.
#pragma once

#include "game/interface/filters/UIInteractionFilter.h"

class UIInteractionFilterTotalBlock : public UIInteractionFilter {
public:
    MouseVisibility IsMouseVisible() override { return MouseVisibility::VisibleAndBlock; }
    EventResponse SendMouseEvent(MouseStatusEvent&) override { return EventResponse::BlockEventPass; }
    EventResponse SendButtonEvent(ButtonInputEvent&) override { return EventResponse::BlockEventPass; }
    EventResponse SendAxisEvent(AxisInputEvent&) override { return EventResponse::BlockEventPass; }
    EventResponse SendHighlightPass() override { return EventResponse::BlockEventPass; }
};
