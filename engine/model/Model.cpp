/*
 * Turns a model's parsed lists into engine meshes and materials and copies its node tree into
 * scenes. BuildEngineData does the conversion once, on the first call to an engine getter, and
 * keeps its results at the same indices as m_meshes and m_materials. Instantiate walks the nodes
 * from the roots, asks those getters for what each node draws, and binds skins in a second pass.
 * All instances are handed pointers to the same meshes and materials, which stay owned by the
 * model.
 */
#include "engine/model/Model.h"

#include "engine/model/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

// Defaulted here and not in the header because destroying the unique_ptr members needs the full
// types, which the header only forward-declares.
Model::Model() = default;
Model::~Model() = default;

void Model::AddTexture(std::unique_ptr<Texture> texture) { m_textures.push_back(std::move(texture)); }

// Accepts -1, the default of m_baseColorTexture, so a material without a texture can pass its
// index unchecked.
Texture* Model::GetTexture(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < m_textures.size() ? m_textures[static_cast<size_t>(index)].get()
                                                                        : nullptr;
}

void Model::AddClip(std::unique_ptr<AnimationClip> clip) { m_clips.push_back(std::move(clip)); }

// The first clip added under a name wins; a later duplicate is reachable only through GetClip.
AnimationClip* Model::FindClip(const std::string& name) const {
    for (const auto& clip : m_clips)
        if (clip->GetName() == name) return clip.get();
    return nullptr;
}

// The result indexes GetNodes, as the child lists and skin joints do; with duplicate names the
// lowest index is returned.
int32_t Model::FindNode(const std::string& name) const {
    for (size_t i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].m_name == name) return static_cast<int32_t>(i);
    return -1;
}

// Nodes, meshes, materials, skins and textures must be filled in before the first call: the flag
// stays set, so later edits never reach the engine data.
void Model::BuildEngineData() {
    if (m_engineDataBuilt) return;
    m_engineDataBuilt = true;
    for (const ModelMaterial& source : m_materials) {
        auto material = std::make_unique<Material>();
        material->SetName(source.m_name);
        material->SetColor("_Color", source.m_baseColor);
        material->SetColor("_EmissionColor", source.m_emissive);
        if (Texture* texture = GetTexture(source.m_baseColorTexture)) material->SetMainTexture(texture);
        m_engineMaterials.push_back(std::move(material));
    }
    // The first node that draws a mesh with a skin decides its bind poses. If nodes 2 and 5 draw
    // mesh 0 with skins 1 and 3, skinOf[0] is 1; -1 means no node skins the mesh.
    std::vector<int32_t> skinOf(m_meshes.size(), -1);
    for (const ModelNode& node : m_nodes)
        if (node.m_mesh >= 0 && node.m_skin >= 0 && skinOf[static_cast<size_t>(node.m_mesh)] < 0)
            skinOf[static_cast<size_t>(node.m_mesh)] = node.m_skin;
    for (size_t m = 0; m < m_meshes.size(); ++m) {
        const ModelMesh& source = m_meshes[m];
        auto mesh = std::make_unique<Mesh>();
        mesh->SetName(source.m_name);
        // Primitives share one vertex list in the engine mesh; their indices move up accordingly.
        std::vector<Vector3> positions, normals;
        std::vector<Vector2> uv, uv2;
        std::vector<BoneWeight> weights;
        // The merged arrays must stay parallel to the positions, so an attribute is kept only when
        // every primitive has one entry per vertex. A single primitive without UVs drops them for
        // the whole mesh.
        bool allNormals = true, allUv = true, allUv2 = true, allWeights = true;
        for (const ModelPrimitive& p : source.m_primitives) {
            allNormals = allNormals && p.m_normals.size() == p.m_positions.size();
            allUv = allUv && p.m_uv.size() == p.m_positions.size();
            allUv2 = allUv2 && p.m_uv2.size() == p.m_positions.size();
            allWeights =
                allWeights && p.m_joints.size() == p.m_positions.size() && p.m_weights.size() == p.m_positions.size();
        }
        mesh->SetSubMeshCount(static_cast<int32_t>(source.m_primitives.size()));
        for (size_t pi = 0; pi < source.m_primitives.size(); ++pi) {
            const ModelPrimitive& p = source.m_primitives[pi];
            // Vertices already merged. After a first primitive of 24 vertices, index 0 of the
            // second becomes 24.
            const auto base = static_cast<int32_t>(positions.size());
            positions.insert(positions.end(), p.m_positions.begin(), p.m_positions.end());
            if (allNormals) normals.insert(normals.end(), p.m_normals.begin(), p.m_normals.end());
            if (allUv) uv.insert(uv.end(), p.m_uv.begin(), p.m_uv.end());
            if (allUv2) uv2.insert(uv2.end(), p.m_uv2.begin(), p.m_uv2.end());
            if (allWeights)
                for (size_t v = 0; v < p.m_positions.size(); ++v) {
                    BoneWeight w;
                    // Joint numbers are copied unchanged, because Instantiate fills the bone list
                    // in the order of the skin's own joint list.
                    for (size_t k = 0; k < 4; ++k) w.boneIndex[k] = p.m_joints[v][k];
                    w.weight = {p.m_weights[v].x, p.m_weights[v].y, p.m_weights[v].z, p.m_weights[v].w};
                    weights.push_back(w);
                }
            // Shifts a copy, so the source indices stay relative to their own primitive.
            std::vector<int32_t> triangles(p.m_indices);
            for (int32_t& index : triangles) index += base;
            mesh->SetTriangles(triangles, static_cast<int32_t>(pi));
        }
        // Runs after the loop because recomputing normals and bounds needs the merged positions,
        // and normals need the triangles as well.
        mesh->SetVertices(positions);
        if (allNormals)
            mesh->SetNormals(normals);
        else
            mesh->RecalculateNormals();
        if (allUv) mesh->SetUV(uv);
        if (allUv2) mesh->SetUV2(uv2);
        // Weights are of use only together with bind poses, so a mesh that no node skins gets
        // neither.
        if (allWeights && skinOf[m] >= 0) {
            mesh->SetBoneWeights(weights);
            mesh->SetBindposes(m_skins[static_cast<size_t>(skinOf[m])].m_inverseBindMatrices);
        }
        mesh->RecalculateBounds();
        m_engineMeshes.push_back(std::move(mesh));
    }
}

Mesh* Model::GetEngineMesh(size_t mesh) {
    BuildEngineData();
    return mesh < m_engineMeshes.size() ? m_engineMeshes[mesh].get() : nullptr;
}

Material* Model::GetEngineMaterial(int32_t material) {
    BuildEngineData();
    if (material < 0 || static_cast<size_t>(material) >= m_engineMaterials.size()) return nullptr;
    return m_engineMaterials[static_cast<size_t>(material)].get();
}

// Keeps one entry per primitive, null where it has no material and repeated where primitives share
// one, so positions match the sub-meshes.
std::vector<Material*> Model::GetEngineMaterials(size_t mesh) {
    BuildEngineData();
    std::vector<Material*> materials;
    if (mesh >= m_meshes.size()) return materials;
    for (const ModelPrimitive& p : m_meshes[mesh].m_primitives)
        materials.push_back(p.m_material >= 0 ? m_engineMaterials[static_cast<size_t>(p.m_material)].get() : nullptr);
    return materials;
}

// Walks depth first with two stacks pushed and popped in step: node indices, and the object each
// node goes under.
GameObject* Model::Instantiate(Runtime& runtime, Scene* scene, GameObject* parent) {
    // A model with one root node is that node; several roots get an object of their own above them.
    const bool single = m_roots.size() == 1;
    // A model without roots also takes this path and yields a bare object.
    GameObject* root = single ? nullptr : runtime.CreateGameObject(GetName(), scene, parent);
    // Parents come before children in the walk, so each node's parent object already exists.
    std::vector<GameObject*> made(m_nodes.size(), nullptr);
    // Reversed so that the first root is popped, and therefore created, first.
    std::vector<int32_t> stack(m_roots.rbegin(), m_roots.rend());
    std::vector<GameObject*> parents(stack.size(), single ? parent : root);
    std::vector<std::pair<SkinnedMeshRenderer*, int32_t>> skinned;
    while (!stack.empty()) {
        const int32_t index = stack.back();
        GameObject* under = parents.back();
        stack.pop_back();
        parents.pop_back();
        // A node reached a second time is skipped, so it keeps its first parent and a cycle in the
        // child lists cannot loop forever.
        if (index < 0 || static_cast<size_t>(index) >= m_nodes.size() || made[static_cast<size_t>(index)]) continue;
        const ModelNode& node = m_nodes[static_cast<size_t>(index)];
        GameObject* object = runtime.CreateGameObject(node.m_name, scene, under);
        made[static_cast<size_t>(index)] = object;
        Transform& t = object->GetTransform();
        t.SetLocalPosition(node.m_position);
        t.SetLocalRotation(node.m_rotation);
        t.SetLocalScale(node.m_scale);
        if (node.m_mesh >= 0) {
            const auto mesh = static_cast<size_t>(node.m_mesh);
            if (node.m_skin >= 0) {
                auto* renderer = object->AddComponent<SkinnedMeshRenderer>();
                renderer->SetSharedMesh(GetEngineMesh(mesh));
                renderer->SetSharedMaterials(GetEngineMaterials(mesh));
                skinned.emplace_back(renderer, node.m_skin);
            } else {
                object->AddComponent<MeshFilter>()->SetSharedMesh(GetEngineMesh(mesh));
                object->AddComponent<Renderer>()->SetSharedMaterials(GetEngineMaterials(mesh));
            }
        }
        // Children 3 and 4 are pushed as 4, 3, so node 3 and its whole subtree are made before
        // node 4.
        for (auto child = node.m_children.rbegin(); child != node.m_children.rend(); ++child) {
            stack.push_back(*child);
            parents.push_back(object);
        }
    }
    // Joints may come after the skinned node in the walk: bind them once every node exists.
    for (const auto& [renderer, skinIndex] : skinned) {
        const ModelSkin& skin = m_skins[static_cast<size_t>(skinIndex)];
        std::vector<Handle<Transform>> bones;
        for (int32_t joint : skin.m_joints) {
            // A joint the walk never reached still takes a slot, as a null handle; leaving it out
            // would shift every later bone index.
            GameObject* o = made[static_cast<size_t>(joint)];
            bones.emplace_back(o ? &o->GetTransform() : nullptr);
        }
        // No root bone: the mesh's bounds are in model space, which is the renderer's own.
        renderer->SetBones(bones);
    }
    return single ? made[static_cast<size_t>(m_roots[0])] : root;
}

}  // namespace engine
