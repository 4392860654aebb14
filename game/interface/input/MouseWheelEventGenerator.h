// The wheel alone on the stack's mouse road, for pages that leave the mouse a finger (the pointer
// road's MouseEventGenerator stays off there, since it would claim the mouse and hide the cursor
// under the controller stack): a frame whose wheel turned sends the stack one mouse event with the
// pointer's position and the wheel's delta, and no left button. Scroll areas' wheel filters
// (ScrollableAreaScrollWithInput) read it. Quiet while an enabled MouseEventGenerator sends the
// wheel itself.
//
// With m_sendRightAndMiddleButtons (the mission, whose left clicks stay taps) the right and middle
// buttons ride along: a frame where either is pressed, held or let go sends their state and the
// pointer's motion too, so a right-button drag reaches the camera filters.
#pragma once

#include <array>

#include "engine/core/Component.h"

class MouseWheelEventGenerator : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void LateUpdate() override;

    bool m_sendRightAndMiddleButtons = false;

private:
    // Right and middle: held last frame.
    std::array<bool, 2> m_buttonStatesPrevious{};
};
