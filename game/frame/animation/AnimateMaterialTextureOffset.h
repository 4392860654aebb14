// Scrolls a texture: its offset moves by the animated speed each frame and wraps into 0..1. Set
// to leave the scrolling to the shader, it writes the speed into the material once and stops.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class AnimateMaterialTextureOffset : public engine::Component, public UpdateList::ManualUpdateable {
public:
    AnimateMaterialTextureOffset();
    ~AnimateMaterialTextureOffset() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;
    void Tick(float deltaTime);

    engine::Vector2 m_offset;  // animated: texture units a second
    engine::Handle<engine::Renderer> m_renderer;
    std::string m_shaderPropertyName = "_MainTex";
    bool m_instantiateMaterial = true;
    bool m_setMaterialSpeedOnly = false;

    const engine::Vector2& GetOffset() const { return m_newOffset; }

private:
    engine::Material* m_material = nullptr;
    engine::Vector2 m_newOffset;
};
