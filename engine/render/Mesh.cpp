#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Clear() {
    m_vertices.clear();
    m_uv.clear();
    m_uv2.clear();
    m_colors.clear();
    m_triangles.clear();
    m_bounds = Bounds();
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = Bounds();
        return;
    }
    Bounds bounds(m_vertices.front(), Vector3());
    for (const Vector3& v : m_vertices) bounds.Encapsulate(v);
    m_bounds = bounds;
}

}  // namespace engine
