// One shape of an asteroid belt placed in an area: a box, an upright cylinder or an ellipsoid
// about its object, filled at a density that fades in over a feathering band at its edge.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
}

class AsteroidBeltArea : public engine::Component {
public:
    enum class BeltShape : int32_t { Cuboid = 0, CylindricalXZ = 1, SphericalXYZ = 2 };

    void VisitFields(engine::FieldVisitor& v) override;

    float GetDensity() const { return m_density; }
    const engine::Vector3& GetExtents() const { return m_extents; }
    // The density at a world point: the shape's density, faded near its edge, 0 outside it.
    float GetDensity(const engine::Vector3& worldPosition) const;
    float Feather(float value, float distanceFromEdge) const;
    float Feather(float value, const float* distances, int32_t count) const;

    BeltShape m_shape = BeltShape::Cuboid;
    float m_featheringSize = 0.0f;
    engine::Vector3 m_extents;
    float m_density = 0.0f;
    // Editor outline only.
    engine::Handle<engine::Mesh> m_gizmoMesh;
    float m_gizmoMeshScale = 1.0f;
    bool m_drawShapeGizmo = true;
};
