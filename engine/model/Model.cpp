#include "engine/model/Model.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

Model::Model() = default;
Model::~Model() = default;

void Model::AddClip(std::unique_ptr<AnimationClip> clip) { m_clips.push_back(std::move(clip)); }

AnimationClip* Model::FindClip(const std::string& name) const {
    for (const auto& clip : m_clips)
        if (clip->GetName() == name) return clip.get();
    return nullptr;
}

int32_t Model::FindNode(const std::string& name) const {
    for (size_t i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].m_name == name) return static_cast<int32_t>(i);
    return -1;
}

void Model::BuildEngineData() {
    if (m_engineDataBuilt) return;
    m_engineDataBuilt = true;
    for (const ModelMaterial& source : m_materials) {
        auto material = std::make_unique<Material>();
        material->SetName(source.m_name);
        material->SetColor("_Color", source.m_baseColor);
        material->SetColor("_EmissionColor", source.m_emissive);
        m_engineMaterials.push_back(std::move(material));
    }
    for (const ModelMesh& source : m_meshes) {
        auto& meshes = m_engineMeshes.emplace_back();
        for (const ModelPrimitive& primitive : source.m_primitives) {
            auto mesh = std::make_unique<Mesh>();
            mesh->SetName(source.m_name);
            mesh->SetVertices(primitive.m_positions);
            if (primitive.m_uv.size() == primitive.m_positions.size()) mesh->SetUV(primitive.m_uv);
            mesh->SetTriangles(primitive.m_indices);
            mesh->RecalculateBounds();
            meshes.push_back(std::move(mesh));
        }
    }
}

Mesh* Model::GetEngineMesh(size_t mesh, size_t primitive) {
    BuildEngineData();
    if (mesh >= m_engineMeshes.size() || primitive >= m_engineMeshes[mesh].size()) return nullptr;
    return m_engineMeshes[mesh][primitive].get();
}

Material* Model::GetEngineMaterial(int32_t material) {
    BuildEngineData();
    if (material < 0 || static_cast<size_t>(material) >= m_engineMaterials.size()) return nullptr;
    return m_engineMaterials[static_cast<size_t>(material)].get();
}

GameObject* Model::Instantiate(Runtime& runtime, Scene* scene, GameObject* parent) {
    // A model with one root node is that node; several roots get an object of their own above them.
    const bool single = m_roots.size() == 1;
    GameObject* root = single ? nullptr : runtime.CreateGameObject(GetName(), scene, parent);
    // Parents come before children in the walk, so each node's parent object already exists.
    std::vector<GameObject*> made(m_nodes.size(), nullptr);
    std::vector<int32_t> stack(m_roots.rbegin(), m_roots.rend());
    std::vector<GameObject*> parents(stack.size(), single ? parent : root);
    while (!stack.empty()) {
        const int32_t index = stack.back();
        GameObject* under = parents.back();
        stack.pop_back();
        parents.pop_back();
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
            if (Mesh* engineMesh = GetEngineMesh(mesh, 0)) {
                object->AddComponent<MeshFilter>()->SetSharedMesh(engineMesh);
                auto* renderer = object->AddComponent<Renderer>();
                renderer->SetSharedMaterial(GetEngineMaterial(m_meshes[mesh].m_primitives[0].m_material));
            }
        }
        for (auto child = node.m_children.rbegin(); child != node.m_children.rend(); ++child) {
            stack.push_back(*child);
            parents.push_back(object);
        }
    }
    return single ? made[static_cast<size_t>(m_roots[0])] : root;
}

}  // namespace engine
