/*
 * Turns a mesh, its bones and the bind poses into world-space matrices, vertices and bounds.
 * IsSkinned decides whether the bones apply at all; GetSkinMatrices yields an empty list when they
 * do not, and BakeMesh takes that as its cue for the rigid pose. Bounds take a separate path: they
 * follow the root bone and the local box, not the skinned vertices.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    Field(v, "m_bones", m_bones);
    Field(v, "m_rootBone", m_rootBone);
}

Bounds SkinnedMeshRenderer::GetLocalBounds() const {
    // A flag marks a box as set, so even an empty one overrides the mesh's bounds, and it stays
    // when the mesh changes.
    if (m_hasLocalBounds) return m_localBounds;
    const Mesh* mesh = GetSharedMesh();
    return mesh ? mesh->GetBounds() : Bounds();
}

void SkinnedMeshRenderer::SetLocalBounds(const Bounds& bounds) {
    m_localBounds = bounds;
    m_hasLocalBounds = true;
}

Bounds SkinnedMeshRenderer::GetWorldBounds() const {
    const Transform* root = GetRootBone();
    const Matrix4x4 toWorld = (root ? *root : GetTransform()).GetLocalToWorldMatrix();
    const Bounds local = GetLocalBounds();
    const Vector3 centre = toWorld.MultiplyPoint3x4(local.center);
    // The extents of a turned box: each world axis sums the absolute matrix row times the extents.
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        // Turned a quarter about z, row 0 is (0, -1, 0), so extents (2, 1, 0) give x = 1 and row 1
        // gives y = 2. Without fabs the x extent would be -1.
        const float e = std::fabs(toWorld(row, 0)) * local.extents.x + std::fabs(toWorld(row, 1)) * local.extents.y +
                        std::fabs(toWorld(row, 2)) * local.extents.z;
        (row == 0 ? extents.x : row == 1 ? extents.y : extents.z) = e;
    }
    Bounds out;
    out.center = centre;
    out.extents = extents;
    return out;
}

bool SkinnedMeshRenderer::IsSkinned() const {
    const Mesh* mesh = GetSharedMesh();
    // One weight entry per vertex is what lets BakeMesh index the weights by vertex without a
    // check.
    return mesh && !m_bones.empty() && !mesh->GetVertices().empty() &&
           mesh->GetBoneWeights().size() == mesh->GetVertices().size();
}

void SkinnedMeshRenderer::GetSkinMatrices(std::vector<Matrix4x4>& out) const {
    out.clear();
    if (!IsSkinned()) return;
    const Mesh& mesh = *GetSharedMesh();
    const Matrix4x4 own = GetTransform().GetLocalToWorldMatrix();
    const auto& bindposes = mesh.GetBindposes();
    // As many matrices as the weights can name: the larger of the bone and bind pose counts.
    const size_t count = std::max(m_bones.size(), bindposes.size());
    // Every entry starts as the renderer's own matrix, which missing bones keep. Two bones with
    // three bind poses give three matrices, the last one rigid.
    out.resize(count, own);
    for (size_t i = 0; i < count; ++i) {
        const Transform* bone = i < m_bones.size() ? m_bones[i].Get() : nullptr;
        if (!bone) continue;
        const Matrix4x4 bind = i < bindposes.size() ? bindposes[i] : Matrix4x4::Identity;
        // The bind pose applies first, taking the vertex from mesh space to the bone's space; the
        // bone then carries it into the world.
        out[i] = bone->GetLocalToWorldMatrix() * bind;
    }
}

void SkinnedMeshRenderer::BakeMesh(std::vector<Vector3>& positions, std::vector<Vector3>* normals) const {
    positions.clear();
    if (normals) normals->clear();
    const Mesh* mesh = GetSharedMesh();
    if (!mesh) return;
    const auto& vertices = mesh->GetVertices();
    const auto& meshNormals = mesh->GetNormals();
    // Unless the mesh has one normal per vertex, the caller's normals stay empty, so check their
    // size before use.
    const bool withNormals = normals && meshNormals.size() == vertices.size();
    positions.resize(vertices.size());
    if (withNormals) normals->resize(vertices.size());
    std::vector<Matrix4x4> skin;
    GetSkinMatrices(skin);
    const Matrix4x4 own = GetTransform().GetLocalToWorldMatrix();
    const auto& weights = mesh->GetBoneWeights();
    for (size_t v = 0; v < vertices.size(); ++v) {
        // Skinning needs at least one bone, so an empty list can only mean the mesh is not
        // skinned.
        if (skin.empty()) {
            positions[v] = own.MultiplyPoint3x4(vertices[v]);
            if (withNormals) (*normals)[v] = own.MultiplyVector(meshNormals[v]).Normalized();
            continue;
        }
        Vector3 p, n;
        float total = 0.0f;
        for (size_t k = 0; k < 4; ++k) {
            const float w = weights[v].weight[k];
            // Written as a negated test so that NaN is skipped along with zero and negative
            // weights.
            if (!(w > 0.0f)) continue;
            const int32_t index = weights[v].boneIndex[k];
            const Matrix4x4& m = index >= 0 && static_cast<size_t>(index) < skin.size() ? skin[index] : own;
            p = p + m.MultiplyPoint3x4(vertices[v]) * w;
            if (withNormals) n = n + m.MultiplyVector(meshNormals[v]) * w;
            total += w;
        }
        if (total > 0.0f) {
            // Dividing by the total lets weights miss a sum of 1: 0.5 and 0.25 count as 2/3 and
            // 1/3. Normals need no division, since normalizing removes the scale.
            positions[v] = p * (1.0f / total);
            if (withNormals) (*normals)[v] = n.Normalized();
        } else {
            // A vertex without any positive weight would otherwise divide by zero; it follows the
            // renderer's object instead.
            positions[v] = own.MultiplyPoint3x4(vertices[v]);
            if (withNormals) (*normals)[v] = own.MultiplyVector(meshNormals[v]).Normalized();
        }
    }
}

}  // namespace engine
