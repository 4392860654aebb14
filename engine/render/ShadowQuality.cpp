/*
 * Finds the shadow settings among a runtime's services, for the current runtime (which may be
 * absent) or a given one.
 */
#include "engine/render/ShadowQuality.h"

#include "engine/core/RuntimeServices.h"

namespace engine {

ShadowQuality* ShadowQuality::Current() {
    RuntimeServices* services = RuntimeServices::Current();
    return services ? &services->Get<ShadowQuality>() : nullptr;
}

ShadowQuality& ShadowQuality::Of(Runtime& runtime) { return RuntimeServices::Of(runtime).Get<ShadowQuality>(); }

}  // namespace engine
