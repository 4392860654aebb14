/*
 * Registers the box shape, reads its fields, and works out its world-space bounds from its eight
 * transformed corners.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    Field(v, "m_center", m_center);
    Field(v, "m_size", m_size);
}

Bounds BoxCollider::GetBounds() const {
    const Transform& t = GetTransform();
    const Vector3 half = m_size * 0.5f;
    Bounds bounds(t.TransformPoint(m_center), Vector3::Zero);
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the sign on x, y and z: i = 5 gives (+x, -y, +z).
        const Vector3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        bounds.Encapsulate(t.TransformPoint(m_center + corner));
    }
    return bounds;
}

}  // namespace engine
