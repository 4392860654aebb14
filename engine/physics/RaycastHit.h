// One ray cast hit: the collider, where and how far along the ray, the surface normal, and the
// texture coordinate at the hit for a mesh collider that carries texture coordinates (zero
// otherwise).
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Vector2 textureCoord;
    int32_t triangleIndex = -1;  // mesh colliders only

    Collider* GetCollider() const { return collider.Get(); }
};

}  // namespace engine
