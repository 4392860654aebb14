// A station panel's swipe to close: a touch that begins in the lower half of the screen and ends
// more than 50 pixels lower, without drifting 50 pixels sideways, deselects the crew member (and
// the panel goes with the selection). Screen y grows upward from the bottom edge.
#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

class StationPanelSwipe {
public:
    static constexpr float c_swipeDistance = 50.0f;

    // Reads this frame's first touch and deselects on a finished swipe.
    void Update();
    // The rule itself: true when the touch finished a closing swipe (the caller deselects).
    bool Feed(const engine::Touch& touch, float screenHeight);
    bool IsTracking() const { return m_swipeTracking; }

private:
    engine::Vector2 m_swipeStart;
    bool m_swipeTracking = false;
};
