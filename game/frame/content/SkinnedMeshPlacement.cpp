#include "game/frame/content/SkinnedMeshPlacement.h"

#include <map>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/frame/content/ModelPlacement.h"

VX_REGISTER_COMPONENT(SkinnedMeshPlacement);

namespace {

// The joint names of the skin the mesh is drawn with in its model (the first node showing it);
// with an empty mesh name, those of the model's first skin.
std::vector<std::string> JointNames(const engine::Model& model, int32_t mesh) {
    int32_t skin = mesh < 0 && !model.GetSkins().empty() ? 0 : -1;
    for (const engine::ModelNode& node : model.GetNodes())
        if (mesh >= 0 && node.m_mesh == mesh && node.m_skin >= 0) {
            skin = node.m_skin;
            break;
        }
    std::vector<std::string> names;
    if (skin < 0 || static_cast<size_t>(skin) >= model.GetSkins().size()) return names;
    for (int32_t joint : model.GetSkins()[static_cast<size_t>(skin)].m_joints)
        names.push_back(joint >= 0 && static_cast<size_t>(joint) < model.GetNodes().size()
                            ? model.GetNodes()[static_cast<size_t>(joint)].m_name
                            : std::string());
    return names;
}

void Collect(engine::Transform& t, std::map<std::string, engine::Transform*>& byName) {
    byName.emplace(t.GetGameObject().GetName(), &t);
    for (size_t i = 0; i < t.GetChildCount(); ++i) Collect(*t.GetChild(i), byName);
}

}  // namespace

void SkinnedMeshPlacement::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_model", m_model);
    engine::Field(v, "m_mesh", m_mesh);
    engine::Field(v, "m_skeleton", m_skeleton);
}

void SkinnedMeshPlacement::Awake() {
    auto* renderer = GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer || !m_model) {
        engine::Log::Error("SkinnedMeshPlacement needs a skinned renderer and a model", this);
        return;
    }
    int32_t mesh = -1;
    if (!m_mesh.empty()) {
        const auto& meshes = m_model->GetMeshes();
        for (size_t i = 0; i < meshes.size() && mesh < 0; ++i)
            if (meshes[i].m_name == m_mesh) mesh = static_cast<int32_t>(i);
        if (mesh < 0) {
            engine::Log::Error("SkinnedMeshPlacement: the model has no mesh \"" + m_mesh + "\"", this);
            return;
        }
        renderer->SetSharedMesh(m_model->GetEngineMesh(static_cast<size_t>(mesh)));
    }
    engine::GameObject* skeletonObject = m_skeleton.Get();
    if (!skeletonObject) return;  // drawn rigidly with its object
    // The skeleton's copy may not exist yet when this wakes first. Bones are looked for in the
    // copy alone, so other children of the object (the parts themselves) cannot stand in for one.
    auto* placement = skeletonObject->GetComponent<ModelPlacement>();
    engine::GameObject* copy = placement ? placement->Place() : nullptr;
    std::map<std::string, engine::Transform*> byName;
    Collect((copy ? copy : skeletonObject)->GetTransform(), byName);
    std::vector<engine::Handle<engine::Transform>> bones;
    for (const std::string& name : JointNames(*m_model, mesh)) {
        const auto found = byName.find(name);
        if (found == byName.end()) {
            // A missing bone would leave its vertices behind while the rest moves: draw rigidly.
            engine::Log::Error("SkinnedMeshPlacement: the skeleton has no bone \"" + name + "\"", this);
            return;
        }
        bones.emplace_back(found->second);
    }
    renderer->SetBones(bones);
}
