// The touchable part of an edge marker: presses, releases and hovers on the badge go to the crew
// member's own selectable, so touching the badge selects or orders the member as touching it would.
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/interaction/UISelectable.h"

class AwayTeamEdgeMarkerUISelectable : public UISelectable {
public:
    using UISelectable::Hovering;
    using UISelectable::HoverOver;
    using UISelectable::PressDown;
    using UISelectable::PressUp;

    void PressDown() override;
    void PressUp() override;
    void Release() override;
    void HoverOver() override;
    void Hovering() override;
    void HoverOff() override;

    engine::Handle<UISelectable> m_forwardTo;
};
