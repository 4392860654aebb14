/*
 * Finds a texture coordinate by brute force: every triangle in the chosen sub-meshes is tested for
 * its closest point to the query, and the nearest wins. Closest returns corner weights instead of
 * a position, so the same weights give both the point used for the distance and the blended
 * texture coordinate.
 */
#include "game/combat/damage/MeshTextureCoordinate.h"

#include <limits>
#include <vector>

#include "engine/render/Mesh.h"

namespace MeshTextureCoordinate {

namespace {

using engine::Vector3;

struct Barycentric {
    float a, b, c;
};

// The closest point of triangle (a, b, c) to p, as weights of its corners (the usual region walk
// over the corners, edges and face).
Barycentric Closest(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return {1, 0, 0};
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return {0, 1, 0};
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
        // The distance along the edge as a fraction: on an edge 10 long with p level with 4, d1 =
        // 40 and d3 = -60, giving 40 / 100 = 0.4.
        const float v = d1 / (d1 - d3);
        return {1 - v, v, 0};
    }
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return {0, 0, 1};
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
        const float w = d2 / (d2 - d6);
        return {1 - w, 0, w};
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        const float w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return {0, 1 - w, w};
    }
    const float denominator = va + vb + vc;
    if (!(denominator > 0.0f)) return {1, 0, 0};  // a degenerate triangle: its first corner
    // Inside the face the three sub-areas are the weights. For a (0,0,0), b (0,0,10), c (10,0,10)
    // and p (2.5,-1,7.5), va, vb and vc are 2500, 5000 and 2500, so the weights are 0.25, 0.5 and
    // 0.25 and the point is (2.5,0,7.5).
    const float v = vb / denominator, w = vc / denominator;
    return {1 - v - w, v, w};
}

}  // namespace

std::optional<engine::Vector2> Nearest(const engine::Mesh& mesh, const engine::Vector3& localPoint, int32_t subMesh) {
    const std::vector<Vector3>& vertices = mesh.GetVertices();
    const std::vector<engine::Vector2>& uv = mesh.GetUV();
    // Coordinates are read with vertex indices, so the two lists must match in length.
    if (uv.size() != vertices.size() || vertices.empty()) return std::nullopt;
    std::optional<engine::Vector2> best;
    float bestDistance = std::numeric_limits<float>::max();
    const int32_t first = subMesh < 0 ? 0 : subMesh;
    const int32_t last = subMesh < 0 ? mesh.GetSubMeshCount() - 1 : subMesh;
    for (int32_t s = first; s <= last; ++s) {
        const std::vector<int32_t>& triangles = mesh.GetTriangles(s);
        // A trailing group of fewer than three indices is ignored.
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const int32_t ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
            const auto count = static_cast<int32_t>(vertices.size());
            if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) continue;
            const Vector3& a = vertices[static_cast<size_t>(ia)];
            const Vector3& b = vertices[static_cast<size_t>(ib)];
            const Vector3& c = vertices[static_cast<size_t>(ic)];
            const Barycentric w = Closest(localPoint, a, b, c);
            const Vector3 onTriangle = a * w.a + b * w.b + c * w.c;
            const float distance = (onTriangle - localPoint).SqrMagnitude();
            // On a tie the earlier triangle stays, which matters where neighbours share an edge
            // but not their texture coordinates.
            if (distance >= bestDistance) continue;
            bestDistance = distance;
            best = uv[static_cast<size_t>(ia)] * w.a + uv[static_cast<size_t>(ib)] * w.b +
                   uv[static_cast<size_t>(ic)] * w.c;
        }
    }
    return best;
}

}  // namespace MeshTextureCoordinate
