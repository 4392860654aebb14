/*
 * Gives the mask of the interface's touch layers, looked up by name and cached until the runtime
 * or its content changes.
 */
#include "game/interface/UIRaycastLayers.h"

#include "engine/core/Runtime.h"
#include "engine/physics/LayerMask.h"

int32_t UIRaycastLayers::GetTouchLayers() {
    static uint64_t s_serial = 0;
    static const void* s_content = nullptr;
    static int32_t s_mask = 0;
    const engine::Runtime* runtime = engine::Runtime::TryCurrent();
    const uint64_t serial = runtime ? runtime->GetSerial() : 0;
    const void* content = runtime ? runtime->GetContent() : nullptr;
    // With no runtime on the first call both still match their starting values, so the mask stays
    // 0.
    if (serial != s_serial || content != s_content) {
        s_serial = serial;
        s_content = content;
        s_mask = engine::LayerMask::GetMask({"UI", "SystemUI", "PopUp"});
    }
    return s_mask;
}
