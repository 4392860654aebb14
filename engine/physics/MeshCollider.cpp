/*
 * Holds a triangle mesh as a collision shape, three indices into the vertices per triangle.
 * SetMesh takes the arrays unchecked; IsValid tells whether the indices can be used.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_COMPONENT(MeshCollider);

void MeshCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    Field(v, "m_vertices", m_vertices);
    Field(v, "m_triangles", m_triangles);
    Field(v, "m_uvs", m_uvs);
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles, std::vector<Vector2> uvs) {
    m_vertices = std::move(vertices);
    m_triangles = std::move(triangles);
    m_uvs = std::move(uvs);
    MarkShapeChanged();
}

bool MeshCollider::IsValid() const {
    // Seven indices, say, would leave a triangle unfinished.
    if (m_triangles.empty() || m_triangles.size() % 3 != 0) return false;
    for (int32_t i : m_triangles)
        if (i < 0 || static_cast<size_t>(i) >= m_vertices.size()) return false;
    return true;
}

Bounds MeshCollider::GetBounds() const {
    const Transform& t = GetTransform();
    if (m_vertices.empty()) return Bounds(t.GetPosition(), Vector3::Zero);
    // Starts at a real vertex: starting at the world origin would stretch the box to include it.
    Bounds bounds(t.TransformPoint(m_vertices[0]), Vector3::Zero);
    for (const Vector3& v : m_vertices) bounds.Encapsulate(t.TransformPoint(v));
    return bounds;
}

}  // namespace engine
