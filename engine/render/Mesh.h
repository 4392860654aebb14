// Geometry made in code or loaded from model files: vertex positions, normals, two texture-
// coordinate sets, 8-bit vertex colours, per-vertex bone influences with the bind poses they
// refer to, and one or more sub-meshes of triangles (three indices each; a renderer draws sub-mesh
// i with its material i). Meshes also carry bounds. A dynamic mesh is rebuilt often; a mesh marked
// not to be saved is never written with its scene. Meshes are free-standing objects: whoever
// creates one destroys it (Runtime::DestroyImmediate), and holders keep Handle<Mesh>.
//
// Skinning data: GetBoneWeights()[v] names up to four bones (indices into the skinned renderer's
// bone list and into GetBindposes()) and their weights for vertex v. A bind pose is the matrix
// from the mesh's own space into the bone's space at the time the mesh was bound (the inverse of
// the bone's world matrix then, times the mesh's world matrix then), as model files store it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Up to four bones moving one vertex. Unused influences have weight 0; weights should add up to 1
// (the skinning divides by their sum, so they need not quite).
struct BoneWeight {
    std::array<int32_t, 4> boneIndex{};
    std::array<float, 4> weight{};
};

class Mesh final : public Object {
public:
    void Clear();

    void SetVertices(const std::vector<Vector3>& vertices) { m_vertices = vertices; }
    void SetNormals(const std::vector<Vector3>& normals) { m_normals = normals; }
    void SetUV(const std::vector<Vector2>& uv) { m_uv = uv; }
    void SetUV2(const std::vector<Vector2>& uv2) { m_uv2 = uv2; }
    void SetColors(const std::vector<Color32>& colors) { m_colors = colors; }
    // Makes the mesh a single sub-mesh holding these triangles.
    void SetTriangles(const std::vector<int32_t>& triangles);

    const std::vector<Vector3>& GetVertices() const { return m_vertices; }
    // Empty when the mesh has none: such a mesh is drawn unlit.
    const std::vector<Vector3>& GetNormals() const { return m_normals; }
    const std::vector<Vector2>& GetUV() const { return m_uv; }
    const std::vector<Vector2>& GetUV2() const { return m_uv2; }
    const std::vector<Color32>& GetColors() const { return m_colors; }
    // The first sub-mesh's triangles (all of them in a mesh of one sub-mesh).
    const std::vector<int32_t>& GetTriangles() const { return m_subMeshes.front(); }

    // Sub-meshes: at least one. Growing the count adds empty ones, shrinking drops the last ones.
    int32_t GetSubMeshCount() const { return static_cast<int32_t>(m_subMeshes.size()); }
    void SetSubMeshCount(int32_t count);
    // Sets one sub-mesh's triangles (the count grows to hold it); a negative index does nothing.
    void SetTriangles(const std::vector<int32_t>& triangles, int32_t subMesh);
    // The sub-mesh's triangles; empty for an index outside the sub-meshes.
    const std::vector<int32_t>& GetTriangles(int32_t subMesh) const;

    // Skinning (see above). Either both are empty, or there is a weight per vertex.
    void SetBoneWeights(const std::vector<BoneWeight>& weights) { m_boneWeights = weights; }
    const std::vector<BoneWeight>& GetBoneWeights() const { return m_boneWeights; }
    void SetBindposes(const std::vector<Matrix4x4>& bindposes) { m_bindposes = bindposes; }
    const std::vector<Matrix4x4>& GetBindposes() const { return m_bindposes; }

    // The box around every vertex (an empty box at the origin without vertices).
    void RecalculateBounds();
    const Bounds& GetBounds() const { return m_bounds; }
    void SetBounds(const Bounds& bounds) { m_bounds = bounds; }
    // Smooth normals: each vertex gets the normalised sum of its triangles' area-weighted normals
    // (front faces wind clockwise seen from the front, as everywhere in the engine).
    void RecalculateNormals();

    void MarkDynamic() { m_dynamic = true; }
    bool IsDynamic() const { return m_dynamic; }
    void SetDontSave(bool dontSave) { m_dontSave = dontSave; }
    bool IsDontSave() const { return m_dontSave; }

private:
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<Vector2> m_uv2;
    std::vector<Color32> m_colors;
    std::vector<std::vector<int32_t>> m_subMeshes{1};
    std::vector<BoneWeight> m_boneWeights;
    std::vector<Matrix4x4> m_bindposes;
    Bounds m_bounds;
    bool m_dynamic = false;
    bool m_dontSave = false;
};

}  // namespace engine
