/*
 * Answers how dense the belt is at a world point. GetDensity moves the point into the object's own
 * space, measures how far inside the shape it lies, and lets Feather fade the density by that
 * distance. Extents are therefore half sizes, measured from the centre.
 */
#include "game/combat/asteroids/AsteroidBeltArea.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

using engine::Vector3;

VX_REGISTER_COMPONENT(AsteroidBeltArea);

void AsteroidBeltArea::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shape", m_shape);
    engine::Field(v, "m_featheringSize", m_featheringSize);
    engine::Field(v, "m_extents", m_extents);
    engine::Field(v, "m_density", m_density);
    engine::Field(v, "m_gizmoMeshScale", m_gizmoMeshScale);
    engine::Field(v, "m_drawShapeGizmo", m_drawShapeGizmo);
}

float AsteroidBeltArea::Feather(float value, float distanceFromEdge) const {
    // Outside the shape there is nothing, feathered or not.
    if (distanceFromEdge < 0.0f) return 0.0f;
    // The test for 0 also prevents 0 / 0 for a point exactly on the edge. Otherwise the fade is
    // linear: density 10, a band of 4 and a distance of 1 give 2.5.
    if (m_featheringSize == 0.0f || m_featheringSize < distanceFromEdge) return value;
    return value * std::clamp(distanceFromEdge / m_featheringSize, 0.0f, 1.0f);
}

float AsteroidBeltArea::Feather(float value, const float* distances, int32_t count) const {
    // The fades multiply, so corners thin out faster than faces: distances 1 and 2 in a band of 4
    // leave 0.25 * 0.5 = 0.125 of the value. One negative distance makes the result 0.
    for (int32_t i = 0; i < count; ++i) value = Feather(value, distances[i]);
    return value;
}

float AsteroidBeltArea::GetDensity(const Vector3& worldPosition) const {
    const Vector3 p = GetTransform().InverseTransformPoint(worldPosition);
    const Vector3& e = m_extents;
    switch (m_shape) {
        case BeltShape::Cuboid: {
            const float d[3] = {e.x - std::fabs(p.x), e.y - std::fabs(p.y), e.z - std::fabs(p.z)};
            return Feather(m_density, d, 3);
        }
        case BeltShape::CylindricalXZ: {
            // A flat cylinder has no inside.
            if (e.x == 0.0f || e.z == 0.0f) return 0.0f;
            const float r = std::sqrt((p.x / e.x) * (p.x / e.x) + (p.z / e.z) * (p.z / e.z));
            if (!(r < 1.0f)) return 0.0f;
            // r is 0 on the axis and 1 on the wall, so it is scaled back to a length for Feather:
            // extents 30 and 40 give 50, and r = 0.9 gives 5.
            const float d[2] = {(1.0f - r) * std::sqrt(e.x * e.x + e.z * e.z), e.y - std::fabs(p.y)};
            return Feather(m_density, d, 2);
        }
        case BeltShape::SphericalXYZ: {
            if (e.x == 0.0f || e.y == 0.0f || e.z == 0.0f) return 0.0f;
            const float r =
                std::sqrt((p.x / e.x) * (p.x / e.x) + (p.y / e.y) * (p.y / e.y) + (p.z / e.z) * (p.z / e.z));
            if (!(r < 1.0f)) return 0.0f;
            return Feather(m_density, (1.0f - r) * e.Magnitude());
        }
    }
    return m_density;
}
