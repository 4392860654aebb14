/*
 * Resolves the interface's touch layers from their names and keeps the mask with the running
 * runtime.
 */
#include "game/interface/interaction/UIRaycastLayers.h"

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/physics/LayerMask.h"

namespace {
// The mask of one runtime and its content.
struct TouchLayersCache {
    bool built = false;
    const void* content = nullptr;
    int32_t mask = 0;
};
}  // namespace

int32_t UIRaycastLayers::GetTouchLayers() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    // Without a runtime there is nowhere to keep the mask, so it is resolved on each call.
    if (!runtime) return engine::LayerMask::GetMask({"UI", "SystemUI", "PopUp"});
    TouchLayersCache& cache = runtime->GetServices().Get<TouchLayersCache>();
    // A change of content resolves the names again, so a mask from the former content is not
    // reused.
    if (!cache.built || cache.content != runtime->GetContent()) {
        cache.built = true;
        cache.content = runtime->GetContent();
        cache.mask = engine::LayerMask::GetMask({"UI", "SystemUI", "PopUp"});
    }
    return cache.mask;
}
