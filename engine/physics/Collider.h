// Base of the shapes the collision world knows. A collider is in the world while it is enabled on
// an object active in the hierarchy, on its object's layer. The world takes over moved transforms,
// changed layers and shapes when it is synchronised (Physics::SyncTransforms, and every fixed
// step); until then ray casts see it where it was.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
public:
    enum class ShapeKind { Box, Sphere, Mesh };

    void OnEnable() override;
    void OnDisable() override;

    virtual ShapeKind GetShapeKind() const = 0;
    // The world-space box around the shape as its transform stands now.
    virtual Bounds GetBounds() const = 0;
    // Code that changed the shape's fields calls this; the world rebuilds the shape at its next sync.
    void MarkShapeChanged() { m_shapeChanged = true; }

    bool IsInWorld() const { return m_bodyIndex >= 0; }

private:
    friend class PhysicsWorld;
    Handle<PhysicsWorld> m_world;
    int32_t m_bodyIndex = -1;
    bool m_shapeChanged = false;
};

}  // namespace engine
