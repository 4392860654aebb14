// A renderer whose mesh is bent by bones: each vertex follows up to four bone transforms by its
// bone weights (Mesh::GetBoneWeights), through the mesh's bind poses. Bone i of the mesh is
// m_bones[i]. The skinned vertices land in world space, so the renderer's own transform does not
// move them; without bones or bone weights the mesh is drawn rigidly with the renderer's object.
// A bone whose transform is gone (or an index past the list) leaves its share of the vertex where
// the renderer's object puts it. The window backend skins on the GPU; BakeMesh does the same
// sums on the CPU (for tests, bounds and meshes with more bones than the GPU path takes).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    void VisitFields(FieldVisitor& v) override;

    Mesh* GetSharedMesh() const { return m_sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { m_sharedMesh = mesh; }

    const std::vector<Handle<Transform>>& GetBones() const { return m_bones; }
    void SetBones(const std::vector<Handle<Transform>>& bones) { m_bones = bones; }
    // The transform the bounds are measured from (the renderer's own when none is set).
    Transform* GetRootBone() const { return m_rootBone.Get(); }
    void SetRootBone(Transform* bone) { m_rootBone = bone; }

    // Bounds in the root bone's space; until set, the mesh's bounds.
    Bounds GetLocalBounds() const;
    void SetLocalBounds(const Bounds& bounds);
    // The local bounds carried into world space by the root bone (a box around the turned box).
    Bounds GetWorldBounds() const;

    // One matrix per bone of the mesh: world matrix of the bone x its bind pose (the renderer's
    // own world matrix for missing bones). Empty when the mesh is not skinned.
    void GetSkinMatrices(std::vector<Matrix4x4>& out) const;
    // Whether the mesh has bone weights for every vertex and there is at least one bone.
    bool IsSkinned() const;
    // The world-space vertex positions and normals as the bones put them now (the rigid pose for
    // an unskinned mesh; nothing without a mesh).
    void BakeMesh(std::vector<Vector3>& positions, std::vector<Vector3>* normals = nullptr) const;

private:
    Handle<Mesh> m_sharedMesh;
    std::vector<Handle<Transform>> m_bones;
    Handle<Transform> m_rootBone;
    Bounds m_localBounds;
    bool m_hasLocalBounds = false;
};

}  // namespace engine
