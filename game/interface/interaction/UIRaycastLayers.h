// The layer masks the interface's own ray casts use, resolved from the layer names once per
// runtime instead of on every touch.
#pragma once

#include <cstdint>

class UIRaycastLayers {
public:
    // "UI", "SystemUI" and "PopUp": the layers a selectable's own touch test looks at.
    static int32_t GetTouchLayers();
};
