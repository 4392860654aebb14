// Remembers the last touch a selectable handled (frame and contact) and what it answered, so that
// one touch reaching it by two roads in one frame (the touch prioritiser and its own per-frame
// reading) is handled only once; the second road gets the first answer.
#pragma once

#include <cstdint>

#include "engine/core/Time.h"
#include "engine/input/Touch.h"

struct TouchFrameGuard {
    int64_t frame = -1;
    int32_t fingerId = -1;
    bool answer = false;

    bool IsHandled(const engine::Touch& touch) const {
        return frame == engine::Time::FrameCount() && fingerId == touch.fingerId;
    }
    void MarkHandled(const engine::Touch& touch, bool took) {
        frame = engine::Time::FrameCount();
        fingerId = touch.fingerId;
        answer = took;
    }
};
