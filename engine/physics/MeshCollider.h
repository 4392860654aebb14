// A triangle mesh collider: vertices in the object's local space, three indices per triangle
// (clockwise seen from the front, the side rays hit), and optionally one texture coordinate per
// vertex, which ray hits report interpolated.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    void VisitFields(FieldVisitor& v) override;
    ShapeKind GetShapeKind() const override { return ShapeKind::Mesh; }
    Bounds GetBounds() const override;

    void SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles, std::vector<Vector2> uvs = {});
    const std::vector<Vector3>& GetVertices() const { return m_vertices; }
    const std::vector<int32_t>& GetTriangles() const { return m_triangles; }
    const std::vector<Vector2>& GetUVs() const { return m_uvs; }
    // Every index in range and whole triangles only.
    bool IsValid() const;

private:
    std::vector<Vector3> m_vertices;
    std::vector<int32_t> m_triangles;
    std::vector<Vector2> m_uvs;
};

}  // namespace engine
