// A crew card's pressable inside the scrolling crew list. Its touches come from the touch
// prioritiser: a touch that begins on the card presses both the card and the list, moves drag
// the list, and the lift clicks only when it ends on the card, so a drag that scrolls the list
// and ends elsewhere selects nobody.
#pragma once

#include "engine/core/Handle.h"
#include "game/control/crewcards/CrewMemberUISelectable.h"

class ScrollableArea;

class CrewMemberUISelectableScrollableArea : public CrewMemberUISelectable {
public:
    static constexpr int32_t c_touchPriority = 100;

    using CrewMemberUISelectable::HoverOver;
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void ProcessInput() override {}
    int32_t GetTouchPriority() const override { return c_touchPriority; }
    bool OnTouch(const engine::Touch& touch) override;
    // Hovers only where the card shows inside the list's window.
    void HoverOver(const InteractionData& data) override;

    void SetScrollArea(ScrollableArea* area) { m_scrollArea = area; }
    bool IsDown() const { return m_isDown; }

    engine::Handle<ScrollableArea> m_scrollArea;
    bool m_scrollOnHoverOnController = false;

private:
    bool m_isDown = false;
};
