#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::TryGet();
    return world && world->Raycast(ray, hit, maxDistance, layerMask);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::TryGet();
    return world ? world->RaycastNonAlloc(ray, results.data(), static_cast<int>(results.size()), maxDistance, layerMask)
                 : 0;
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::TryGet()) world->SyncTransforms();
}

}  // namespace engine
