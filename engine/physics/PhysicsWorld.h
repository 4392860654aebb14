// The collision world of one runtime (no dynamics): every enabled collider as a static body on its
// layer, and the ray queries against them. It lives on a hidden object "PhysicsWorld" that
// survives scene loads, made on first use. Synchronisation is explicit (SyncTransforms, also run
// every fixed step) and touches only bodies whose transform, layer or shape changed.
//
// Nearest-hit queries remember their last few answers until the world changes, so the many
// selectables that test one touch through one camera in a frame share a single cast.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class PhysicsWorld final : public Component {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current runtime's world, made when missing; nullptr without a runtime.
    static PhysicsWorld* Get();
    // The same, but never makes one.
    static PhysicsWorld* TryGet();

    void FixedUpdate() override;
    void OnDestroy() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void SyncTransforms();

    // maxDistance may be infinite (the ray then reaches past every collider).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask);
    // Up to `capacity` hits, one per collider (its nearest), in the order the query met them;
    // further colliders along the ray are not reported. Allocates nothing.
    int RaycastNonAlloc(const Ray& ray, RaycastHit* results, int capacity, float maxDistance, int32_t layerMask);

    int GetColliderCount() const;
    // Changes whenever what ray casts can see changes.
    uint64_t GetVersion() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
