/*
 * Stores the sphere's local shape with the component's fields and works out its world size from
 * the transform on each call.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    Field(v, "m_center", m_center);
    Field(v, "m_radius", m_radius);
}

float SphereCollider::GetWorldRadius() const {
    const Vector3 s = GetTransform().GetLossyScale();
    // Absolute values keep a mirrored axis from shrinking the sphere: radius 0.5 under scale (1,
    // -3, 2) gives 1.5.
    return m_radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Bounds SphereCollider::GetBounds() const {
    const float r = GetWorldRadius();
    return Bounds(GetTransform().TransformPoint(m_center), Vector3(r, r, r) * 2.0f);
}

}  // namespace engine
