/*
 * Keeps vertex data in parallel arrays and triangles in one index list per sub-mesh. Setting
 * vertices or triangles updates neither bounds nor normals, so the Recalculate methods must run
 * after the data is in place. The sub-mesh list never drops below one entry, which GetTriangles
 * without an index relies on.
 */
#include "engine/render/Mesh.h"

#include <cmath>

namespace engine {

// The dynamic and don't-save marks survive, as they describe the mesh's use rather than its
// contents.
void Mesh::Clear() {
    m_vertices.clear();
    m_normals.clear();
    m_uv.clear();
    m_uv2.clear();
    m_colors.clear();
    // Cleared rather than replaced, so a mesh rebuilt every frame keeps its buffers.
    m_subMeshes.resize(1);
    m_subMeshes.front().clear();
    m_boneWeights.clear();
    m_bindposes.clear();
    m_bounds = Bounds();
}

void Mesh::SetTriangles(const std::vector<int32_t>& triangles) {
    m_subMeshes.resize(1);
    m_subMeshes.front() = triangles;
}

void Mesh::SetSubMeshCount(int32_t count) { m_subMeshes.resize(static_cast<size_t>(count < 1 ? 1 : count)); }

void Mesh::SetTriangles(const std::vector<int32_t>& triangles, int32_t subMesh) {
    if (subMesh < 0) return;
    // Setting index 3 on a mesh with one sub-mesh adds empty ones at 1 and 2. Growing may move the
    // lists, so references obtained earlier from GetTriangles can become invalid.
    if (static_cast<size_t>(subMesh) >= m_subMeshes.size()) m_subMeshes.resize(static_cast<size_t>(subMesh) + 1);
    m_subMeshes[static_cast<size_t>(subMesh)] = triangles;
}

const std::vector<int32_t>& Mesh::GetTriangles(int32_t subMesh) const {
    // Static because a reference to it is returned.
    static const std::vector<int32_t> kNone;
    if (subMesh < 0 || static_cast<size_t>(subMesh) >= m_subMeshes.size()) return kNone;
    return m_subMeshes[static_cast<size_t>(subMesh)];
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = Bounds();
        return;
    }
    // Starts at the first vertex, since a default box would pull in the origin: x values 5 and 7
    // must give 5 to 7, not 0 to 7.
    Bounds bounds(m_vertices.front(), Vector3());
    for (const Vector3& v : m_vertices) bounds.Encapsulate(v);
    m_bounds = bounds;
}

void Mesh::RecalculateNormals() {
    const size_t n = m_vertices.size();
    std::vector<Vector3> sums(n);
    for (const std::vector<int32_t>& triangles : m_subMeshes) {
        // Ignores one or two leftover indices at the end; adding to t avoids the unsigned
        // underflow that size() - 2 would have on a short list.
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const int32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
            // A triangle with any index out of range is skipped whole, and the others still count.
            if (a < 0 || b < 0 || c < 0 || static_cast<size_t>(a) >= n || static_cast<size_t>(b) >= n ||
                static_cast<size_t>(c) >= n)
                continue;
            // Clockwise seen from the front in a left-handed space: (b - a) x (c - a) points to the viewer.
            const Vector3 face = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
            // The cross product's length is twice the triangle's area, so adding it unnormalised
            // gives larger triangles more weight.
            sums[a] = sums[a] + face;
            sums[b] = sums[b] + face;
            sums[c] = sums[c] + face;
        }
    }
    for (Vector3& s : sums) {
        const float length = s.Magnitude();
        // Vertices without a usable triangle, or whose normals cancel out, point up instead of
        // dividing by almost zero.
        s = length > 1e-12f ? s * (1.0f / length) : Vector3(0, 1, 0);
    }
    m_normals = std::move(sums);
}

}  // namespace engine
