// Ray queries against the current runtime's collision world, and its explicit synchronisation.
// Without a world (no collider was ever enabled) nothing is hit.
#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "engine/math/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray on a layer of the mask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int32_t layerMask = LayerMask::kDefaultRaycastLayers);
    // Up to results.size() hits, one per collider, unsorted; allocates nothing.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                               int32_t layerMask = LayerMask::kDefaultRaycastLayers);
    // Makes the world take over every moved transform, changed layer and changed shape now.
    static void SyncTransforms();
};

}  // namespace engine
