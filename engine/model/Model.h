// A 3D model read from a glTF 2.0 file: the node tree, meshes (with skin weights), materials,
// skins and animation clips, already in the game's left-handed frame (x is negated and each
// triangle's corners reordered, so front faces wind clockwise seen from outside, as the engine
// draws them). The model owns its engine meshes (one per glTF mesh, a sub-mesh per primitive),
// materials, textures and clips; Instantiate copies the node tree into a scene with renderers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class AnimationClip;
class GameObject;
class Material;
class Mesh;
class Runtime;
class Scene;
class Texture;

struct ModelNode {
    std::string m_name;
    int32_t m_parent = -1;
    std::vector<int32_t> m_children;
    Vector3 m_position{0, 0, 0};
    Quaternion m_rotation{0, 0, 0, 1};
    Vector3 m_scale{1, 1, 1};
    int32_t m_mesh = -1;
    int32_t m_skin = -1;
};

// One draw of a mesh with one material. Joints index the skin's joint list; weights sum to 1.
struct ModelPrimitive {
    std::vector<Vector3> m_positions;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<Vector2> m_uv2;  // TEXCOORD_1 (the character shader picks a part's texture by it)
    std::vector<std::array<uint16_t, 4>> m_joints;
    std::vector<Vector4> m_weights;
    std::vector<int32_t> m_indices;  // triangles
    int32_t m_material = -1;
};

struct ModelMesh {
    std::string m_name;
    std::vector<ModelPrimitive> m_primitives;
};

struct ModelMaterial {
    std::string m_name;
    Color m_baseColor{1, 1, 1, 1};
    Color m_emissive{0, 0, 0, 1};
    float m_metallic = 1.0f;
    float m_roughness = 1.0f;
    bool m_doubleSided = false;
    int32_t m_baseColorTexture = -1;  // index into the model's textures
};

struct ModelSkin {
    std::string m_name;
    std::vector<int32_t> m_joints;  // node indices
    std::vector<Matrix4x4> m_inverseBindMatrices;
    int32_t m_skeleton = -1;
};

class Model final : public Asset {
public:
    Model();
    ~Model() override;

    std::vector<ModelNode>& GetNodes() { return m_nodes; }
    const std::vector<ModelNode>& GetNodes() const { return m_nodes; }
    std::vector<ModelMesh>& GetMeshes() { return m_meshes; }
    const std::vector<ModelMesh>& GetMeshes() const { return m_meshes; }
    std::vector<ModelMaterial>& GetMaterials() { return m_materials; }
    const std::vector<ModelMaterial>& GetMaterials() const { return m_materials; }
    std::vector<ModelSkin>& GetSkins() { return m_skins; }
    const std::vector<ModelSkin>& GetSkins() const { return m_skins; }
    std::vector<int32_t>& GetRootNodes() { return m_roots; }
    const std::vector<int32_t>& GetRootNodes() const { return m_roots; }

    // The model's images as textures with their own pixels (RGBA, top row first).
    void AddTexture(std::unique_ptr<Texture> texture);
    size_t GetTextureCount() const { return m_textures.size(); }
    Texture* GetTexture(int32_t index) const;

    void AddClip(std::unique_ptr<AnimationClip> clip);
    size_t GetClipCount() const { return m_clips.size(); }
    AnimationClip* GetClip(size_t index) const { return m_clips[index].get(); }
    AnimationClip* FindClip(const std::string& name) const;
    int32_t FindNode(const std::string& name) const;

    // Engine meshes and materials for drawing, made once on first use. A skinned mesh carries
    // the bind poses of the first skin it is drawn with.
    Mesh* GetEngineMesh(size_t mesh);
    // The engine materials of a mesh's primitives, in sub-mesh order.
    std::vector<Material*> GetEngineMaterials(size_t mesh);
    Material* GetEngineMaterial(int32_t material);

    // Copies the node tree (names and local poses) under `parent`, or at the root of `scene`;
    // nodes with a skinned mesh get a SkinnedMeshRenderer bound to the joints' objects, other
    // mesh nodes a MeshFilter and Renderer, with a material per sub-mesh. Returns the
    // object of the model's root node, or, with several root nodes, an object named after the
    // model above them.
    GameObject* Instantiate(Runtime& runtime, Scene* scene, GameObject* parent = nullptr);

private:
    void BuildEngineData();

    std::vector<ModelNode> m_nodes;
    std::vector<int32_t> m_roots;
    std::vector<ModelMesh> m_meshes;
    std::vector<ModelMaterial> m_materials;
    std::vector<ModelSkin> m_skins;
    std::vector<std::unique_ptr<AnimationClip>> m_clips;
    std::vector<std::unique_ptr<Texture>> m_textures;
    std::vector<std::unique_ptr<Mesh>> m_engineMeshes;
    std::vector<std::unique_ptr<Material>> m_engineMaterials;
    bool m_engineDataBuilt = false;
};

}  // namespace engine
