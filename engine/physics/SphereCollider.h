// A sphere collider: radius and centre in the object's local space; the radius scales with the
// largest axis of the object's scale.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    void VisitFields(FieldVisitor& v) override;
    ShapeKind GetShapeKind() const override { return ShapeKind::Sphere; }
    Bounds GetBounds() const override;

    const Vector3& GetCenter() const { return m_center; }
    void SetCenter(const Vector3& center) {
        m_center = center;
        MarkShapeChanged();
    }
    float GetRadius() const { return m_radius; }
    void SetRadius(float radius) {
        m_radius = radius;
        MarkShapeChanged();
    }
    // The radius in world units as the transform stands now.
    float GetWorldRadius() const;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
};

}  // namespace engine
