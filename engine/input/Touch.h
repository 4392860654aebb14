// One finger on the screen as the frame's input snapshot reports it. Positions are screen pixels
// with the origin at the bottom left, y up (the cameras' screen space).
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    // Unique for each contact of the run: a finger lifted and put down again gets a new id, so a
    // press can always tell whether a later touch is the one that started it.
    int32_t fingerId = -1;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame's report of this contact
    TouchPhase phase = TouchPhase::Began;

    bool HasEnded() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine
