// The touch priorities in use: the touch prioritiser offers a touch to higher values first.
#pragma once

#include <cstdint>

enum class TouchPrioLevel : int32_t {
    WalkCollider = -10,
    Default = 0,
    CarryableItem = 10,
    InteractionBlocker = 20,
    UIButtons = 100,
};
