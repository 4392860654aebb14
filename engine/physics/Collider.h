// Base of the shapes the physics world knows. A collider is in the world while it is enabled on
// an object active in the hierarchy, on its object's layer. The world takes over moved transforms,
// changed layers and shapes when it is synchronised (Physics::SyncTransforms, and every physics
// step); until then queries see it where it was.
//
// A trigger takes no contacts; it reports the colliders inside it (PhysicsListener) when at least
// one side of the pair is attached to a rigid body (kinematic counts). Queries still hit triggers
// on a masked layer.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
public:
    enum class ShapeKind { Box, Sphere, Mesh };

    ~Collider() override;

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger) {
        m_isTrigger = trigger;
        MarkShapeChanged();
    }
    // The enabled rigid body on this object or the nearest parent that has one; null when none.
    RigidBody* GetAttachedRigidBody() const;

    virtual ShapeKind GetShapeKind() const = 0;
    // The world-space box around the shape as its transform stands now.
    virtual Bounds GetBounds() const = 0;
    // Code that changed the shape's fields calls this; the world rebuilds the shape at its next sync.
    void MarkShapeChanged();

    bool IsInWorld() const { return m_bodyIndex >= 0; }

private:
    friend class PhysicsWorld;
    Handle<PhysicsWorld> m_world;
    int32_t m_bodyIndex = -1;
    bool m_shapeChanged = false;
    bool m_isTrigger = false;
    // The world it left alive, and may come back to (a pooled instance taken again): it counts
    // such colliders to size the records it readies for them.
    Handle<PhysicsWorld> m_leftWorld;
};

}  // namespace engine
