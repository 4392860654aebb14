// Puts a named mesh of a model on the object's skinned renderer and binds the renderer to the
// bones of a skeleton that a ModelPlacement copies elsewhere in the same character (by bone name,
// in the order of the mesh's skin). Character parts come from one model and the skeleton with its
// animation from another; scene files cannot name meshes or the bones a model copy will make.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Model;
}

class SkinnedMeshPlacement : public engine::Component {
public:
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // The mesh (and, with it, its skin's joint names) and the object whose ModelPlacement copies
    // the skeleton (without one, the bones are looked for among the object's descendants). An
    // empty mesh name keeps the renderer's mesh and only binds the bones (a renderer whose mesh is
    // chosen later from the same model).
    engine::Model* m_model = nullptr;
    std::string m_mesh;
    engine::Handle<engine::GameObject> m_skeleton;
};
