// A box collider: size and centre in the object's local space.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    void VisitFields(FieldVisitor& v) override;
    ShapeKind GetShapeKind() const override { return ShapeKind::Box; }
    Bounds GetBounds() const override;

    const Vector3& GetCenter() const { return m_center; }
    void SetCenter(const Vector3& center) {
        m_center = center;
        // GetBounds sees the new centre at once; the physics world takes it over at its next sync.
        MarkShapeChanged();
    }
    const Vector3& GetSize() const { return m_size; }
    void SetSize(const Vector3& size) {
        m_size = size;
        MarkShapeChanged();
    }

private:
    Vector3 m_center;
    // Full edge lengths, not half extents: GetBounds halves them, so the default reaches 0.5 from
    // the centre on each axis.
    Vector3 m_size{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
