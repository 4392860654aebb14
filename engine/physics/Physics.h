// Queries against the current runtime's physics world, its gravity and explicit synchronisation.
// Without a world (no collider was ever enabled) nothing is hit.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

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
    // Whether the ray meets any collider on a layer of the mask (Raycast's answer, found sooner:
    // lines of sight need no hit).
    static bool RaycastAny(const Ray& ray, float maxDistance = kInfinity,
                           int32_t layerMask = LayerMask::kDefaultRaycastLayers);
    // Every collider along the ray (its nearest hit), nearest first; equal distances by creation.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int32_t layerMask = LayerMask::kDefaultRaycastLayers);
    // The nearest results.size() of those, nearest first; allocates nothing once warmed up.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                               int32_t layerMask = LayerMask::kDefaultRaycastLayers);
    // A sphere swept along the ray; colliders it overlaps at the start are not reported.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                           int32_t layerMask = LayerMask::kDefaultRaycastLayers);
    // Every collider the swept sphere touches, nearest first; the nearest results.size() of them.
    static int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results,
                                  float maxDistance = kInfinity, int32_t layerMask = LayerMask::kDefaultRaycastLayers);
    // The colliders touching the sphere, by creation order.
    static std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius,
                                                int32_t layerMask = LayerMask::kEverything);
    // The same into a caller's list, emptied first: a list kept from call to call keeps its
    // storage, so the query stops allocating. Answers how many.
    static int OverlapSphere(const Vector3& centre, float radius, std::vector<Collider*>& results,
                             int32_t layerMask = LayerMask::kEverything);
    // The same into a caller's buffer (the first results.size() of them); allocates nothing once
    // warmed up.
    static int OverlapSphereNonAlloc(const Vector3& centre, float radius, std::span<Collider*> results,
                                     int32_t layerMask = LayerMask::kEverything);
    // The world's gravity for rigid bodies that use it; (0, -9.81, 0) until set.
    static Vector3 GetGravity();
    static void SetGravity(const Vector3& gravity);
    // Makes the world take over every moved transform, changed layer and changed shape now.
    static void SyncTransforms();
};

}  // namespace engine
