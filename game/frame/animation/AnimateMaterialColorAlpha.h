// Turns an animated alpha into a material's colour: the renderers share one copy of the material,
// whose colour property (default "_Color") takes the multiplier as its alpha when it changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class AnimateMaterialColorAlpha : public engine::Component, public UpdateList::ManualUpdateable {
public:
    AnimateMaterialColorAlpha();
    ~AnimateMaterialColorAlpha() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    float m_alphaMultiplier = 1.0f;  // animated
    std::string m_propertyName = "_Color";
    engine::Handle<engine::Renderer> m_renderer;
    std::vector<engine::Handle<engine::Renderer>> m_additionalRenderers;
    float m_alphaStartValue = 1.0f;

private:
    void Write(float alpha);

    engine::Color m_colorValue{1, 1, 1, 1};
    bool m_materialInstantiated = false;
    float m_lastAlpha = 1.0f;
    std::unique_ptr<engine::Material> m_material;
};
