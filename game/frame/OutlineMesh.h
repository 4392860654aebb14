// An outline of one renderer (skinned or plain): a child object of the renderer's with a copy of
// it drawn in an outline material of its own, which its model's outline flashes colour
// (FlashManagerOutline); clear, it draws nothing. The copy lives under the renderer's object, so
// it shows and hides with it; UpdateMesh makes it follow the renderer again after the renderer's
// mesh (or a skinned renderer's bones) changed.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class OutlineMesh : public engine::Component {
public:
    OutlineMesh();
    ~OutlineMesh() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // Makes the outline's copy follow the renderer again, making the copy first when needed: a
    // skinned renderer's root bone, bounds, bones and mesh, or a plain renderer's mesh.
    void UpdateMesh();
    // nullptr until the outline is made.
    engine::Renderer* GetOutlineRenderer() const { return m_outline.Get(); }
    engine::Renderer* GetSource() const;

    // The renderer outlined; the one on this object when not set.
    engine::Handle<engine::Renderer> m_renderer;
    // How far the outline stands out, in world units.
    float m_outlineWidth = 0.04f;

private:
    void Initialise();
    engine::Handle<engine::GameObject> m_outlineObject;
    engine::Handle<engine::Renderer> m_outline;
    std::unique_ptr<engine::Material> m_material;
};
