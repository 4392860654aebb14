/*
 * Forwards the static physics calls to the PhysicsWorld, which is looked up anew on each call, so
 * no world pointer is held between calls. The queries use TryGet and answer a miss, zero or an
 * empty list when it yields null. Spans reach the world as a pointer and an int count. The only
 * state kept here is the scratch list in OverlapSphereNonAlloc.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    // Without a world the && stops early and hit keeps whatever the caller had in it, so read it
    // only after a true result.
    PhysicsWorld* world = PhysicsWorld::TryGet();
    return world && world->Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::RaycastAny(const Ray& ray, float maxDistance, int32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::TryGet();
    return world && world->RaycastAny(ray, maxDistance, layerMask);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::TryGet();
    return world ? world->RaycastNonAlloc(ray, results.data(), static_cast<int>(results.size()), maxDistance, layerMask)
                 : 0;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask) {
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* world = PhysicsWorld::TryGet()) world->RaycastAll(ray, hits, maxDistance, layerMask);
    return hits;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::TryGet();
    return world && world->SphereCast(ray, radius, hit, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& centre, float radius, int32_t layerMask) {
    std::vector<Collider*> found;
    OverlapSphere(centre, radius, found, layerMask);
    return found;
}

int Physics::OverlapSphere(const Vector3& centre, float radius, std::vector<Collider*>& results, int32_t layerMask) {
    // Cleared before the world lookup, so that without a world the caller gets an empty list, not
    // the last call's colliders.
    results.clear();
    PhysicsWorld* world = PhysicsWorld::TryGet();
    return world ? world->OverlapSphere(centre, radius, results, layerMask) : 0;
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results, float maxDistance,
                                int32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::TryGet();
    return world ? world->SphereCastNonAlloc(ray, radius, results.data(), static_cast<int>(results.size()), maxDistance,
                                             layerMask)
                 : 0;
}

int Physics::OverlapSphereNonAlloc(const Vector3& centre, float radius, std::span<Collider*> results,
                                   int32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::TryGet();
    if (!world || results.empty()) return 0;
    // Main thread only, as every query; the scratch keeps its capacity between calls.
    static std::vector<Collider*> scratch;
    world->OverlapSphere(centre, radius, scratch, layerMask);
    // With 5 colliders in scratch and room for 3, the first 3 are copied and 3 is returned, so a
    // full buffer may mean more were found. Entries past the count keep their old values.
    const size_t count = std::min(scratch.size(), results.size());
    std::copy_n(scratch.begin(), count, results.begin());
    return static_cast<int>(count);
}

Vector3 Physics::GetGravity() {
    PhysicsWorld* world = PhysicsWorld::TryGet();
    // The fallback must match the default gravity promised in the header.
    return world ? world->GetGravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& gravity) {
    // Uses Get, unlike the other calls; on null the new gravity is dropped.
    if (PhysicsWorld* world = PhysicsWorld::Get()) world->SetGravity(gravity);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::TryGet()) world->SyncTransforms();
}

}  // namespace engine
