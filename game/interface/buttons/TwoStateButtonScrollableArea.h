// A two-state button that is an entry of a ScrollableArea: its per-frame touch reading presses and
// releases it and hands drags to the area, so the list scrolls under a finger that started on an
// entry. The prioritiser offers it touches as well; either road handles a touch once a frame. It
// skips the two-state button's creation step (no default text, priority 0).
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/interaction/TouchFrameGuard.h"
#include "game/interface/buttons/TwoStateButton.h"

class ScrollableArea;

class TwoStateButtonScrollableArea : public TwoStateButton {
public:
    using TwoStateButton::HoverOver;
    using TwoStateButton::PressDown;
    using TwoStateButton::PressUp;
    using TwoStateButton::Release;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override { TakeInteractionFlag(); }

    void ProcessInput() override;
    bool OnTouch(const engine::Touch& touch) override;
    void PressUp() override;
    void HoverOver(const InteractionData& data) override {}
    void HoverOver() override;
    void HoverOff() override {}

    void SetScrollArea(ScrollableArea* area) { m_scrollArea = area; }
    ScrollableArea* GetScrollArea() const;
    void SetScrollOnHoverOnController(bool scroll) { m_scrollOnHoverOnController = scroll; }

private:
    bool ReadTouch(const engine::Touch& touch);

    engine::Handle<ScrollableArea> m_scrollArea;
    bool m_scrollOnHoverOnController = false;
    TouchFrameGuard m_touchGuard;
};
