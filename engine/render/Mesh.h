// Geometry made in code: vertex positions, two texture-coordinate sets, 8-bit vertex colours and
// triangles (three indices each), with bounds. A dynamic mesh is rebuilt often; a mesh marked
// not to be saved is never written with its scene. Meshes are free-standing objects: whoever
// creates one destroys it (Runtime::DestroyImmediate), and holders keep Handle<Mesh>.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh final : public Object {
public:
    void Clear();

    void SetVertices(const std::vector<Vector3>& vertices) { m_vertices = vertices; }
    void SetUV(const std::vector<Vector2>& uv) { m_uv = uv; }
    void SetUV2(const std::vector<Vector2>& uv2) { m_uv2 = uv2; }
    void SetColors(const std::vector<Color32>& colors) { m_colors = colors; }
    void SetTriangles(const std::vector<int32_t>& triangles) { m_triangles = triangles; }

    const std::vector<Vector3>& GetVertices() const { return m_vertices; }
    const std::vector<Vector2>& GetUV() const { return m_uv; }
    const std::vector<Vector2>& GetUV2() const { return m_uv2; }
    const std::vector<Color32>& GetColors() const { return m_colors; }
    const std::vector<int32_t>& GetTriangles() const { return m_triangles; }

    // The box around every vertex (an empty box at the origin without vertices).
    void RecalculateBounds();
    const Bounds& GetBounds() const { return m_bounds; }
    void SetBounds(const Bounds& bounds) { m_bounds = bounds; }

    void MarkDynamic() { m_dynamic = true; }
    bool IsDynamic() const { return m_dynamic; }
    void SetDontSave(bool dontSave) { m_dontSave = dontSave; }
    bool IsDontSave() const { return m_dontSave; }

private:
    std::vector<Vector3> m_vertices;
    std::vector<Vector2> m_uv;
    std::vector<Vector2> m_uv2;
    std::vector<Color32> m_colors;
    std::vector<int32_t> m_triangles;
    Bounds m_bounds;
    bool m_dynamic = false;
    bool m_dontSave = false;
};

}  // namespace engine
