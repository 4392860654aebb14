// Gives its object a mesh to draw (with the object's Renderer). The filter does not own the mesh.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
public:
    Mesh* GetSharedMesh() const { return m_sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { m_sharedMesh = mesh; }

private:
    Handle<Mesh> m_sharedMesh;
};

}  // namespace engine
