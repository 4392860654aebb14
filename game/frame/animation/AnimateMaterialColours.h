// Turns animated colour indices and intensities into a material's two emissive colours and
// multipliers, each written only when it changed; the renderers share one copy of the material.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class AnimateMaterialColours : public engine::Component {
public:
    AnimateMaterialColours();
    ~AnimateMaterialColours() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

    // Animated.
    int32_t m_colourIndex = 0;
    float m_colourIntensity = 1.0f;
    int32_t m_colourIndex2 = 0;
    float m_colourIntensity2 = 1.0f;

    std::vector<engine::Color> m_colours;
    std::string m_colourPropertyName = "_EmissiveColor";
    std::string m_intensityPropertyName = "_EmissiveMultiplier1";
    std::string m_colourPropertyName2 = "_EmissiveColor2";
    std::string m_intensityPropertyName2 = "_EmissiveMultiplier2";
    engine::Handle<engine::Renderer> m_renderer;
    std::vector<engine::Handle<engine::Renderer>> m_additionalRenderers;

private:
    void WriteColour(const std::string& property, int32_t index);

    bool m_materialInstantiated = false;
    std::unique_ptr<engine::Material> m_material;
    int32_t m_lastIndex = 0, m_lastIndex2 = 0;
    float m_lastIntensity = 1.0f, m_lastIntensity2 = 1.0f;
};
