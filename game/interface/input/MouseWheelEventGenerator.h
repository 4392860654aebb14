// The wheel alone on the stack's mouse road, for pages that leave the mouse a finger (the pointer
// road's MouseEventGenerator stays off there, since it would claim the mouse and hide the cursor
// under the controller stack): a frame whose wheel turned sends the stack one mouse event with the
// pointer's position and the wheel's delta, and no button or motion. Scroll areas' wheel filters
// (ScrollableAreaScrollWithInput) read it. Quiet while an enabled MouseEventGenerator sends the
// wheel itself.
#pragma once

#include "engine/core/Component.h"

class MouseWheelEventGenerator : public engine::Component {
public:
    void LateUpdate() override;
};
