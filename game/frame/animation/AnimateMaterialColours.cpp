/*
 * Compares four animated values with those of the previous Update and writes the changed ones to
 * the material copy that OnEnable made. The remembered values start at index 0 and intensity 1, so
 * a field still at its default writes nothing and the material keeps what it had.
 */
#include "game/frame/animation/AnimateMaterialColours.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frame/animation/SharedMaterialCopy.h"

VX_REGISTER_COMPONENT(AnimateMaterialColours);

AnimateMaterialColours::AnimateMaterialColours() = default;
AnimateMaterialColours::~AnimateMaterialColours() = default;

void AnimateMaterialColours::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_colourIndex", m_colourIndex);
    engine::Field(v, "m_colourIntensity", m_colourIntensity);
    engine::Field(v, "m_colourIndex2", m_colourIndex2);
    engine::Field(v, "m_colourIntensity2", m_colourIntensity2);
    engine::Field(v, "m_colours", m_colours);
    engine::Field(v, "m_colourPropertyName", m_colourPropertyName);
    engine::Field(v, "m_intensityPropertyName", m_intensityPropertyName);
    engine::Field(v, "m_colourPropertyName2", m_colourPropertyName2);
    engine::Field(v, "m_intensityPropertyName2", m_intensityPropertyName2);
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_additionalRenderers", m_additionalRenderers);
}

void AnimateMaterialColours::OnEnable() {
    // The copy is kept across disabling, so enabling again must not make another. If none could be
    // made, the next enable tries again.
    if (m_materialInstantiated) return;
    m_material = ShareMaterialCopy(m_renderer.Get(), m_additionalRenderers);
    m_materialInstantiated = m_material != nullptr;
}

// Needs the material, which Update has checked. With three colours, indices 0 to 2 are written and
// 3 is ignored.
void AnimateMaterialColours::WriteColour(const std::string& property, int32_t index) {
    // An index the list does not have (a clip keyed past it) leaves the colour as it is.
    if (index < 0 || static_cast<size_t>(index) >= m_colours.size()) return;
    m_material->SetColor(property, m_colours[static_cast<size_t>(index)]);
}

void AnimateMaterialColours::Update() {
    if (!m_material) return;
    if (m_colourIndex != m_lastIndex) WriteColour(m_colourPropertyName, m_colourIndex);
    if (m_colourIntensity != m_lastIntensity) m_material->SetFloat(m_intensityPropertyName, m_colourIntensity);
    if (m_colourIndex2 != m_lastIndex2) WriteColour(m_colourPropertyName2, m_colourIndex2);
    if (m_colourIntensity2 != m_lastIntensity2) m_material->SetFloat(m_intensityPropertyName2, m_colourIntensity2);
    // Remembered even when WriteColour ignored the index, so it is not tried again until the index
    // changes.
    m_lastIndex = m_colourIndex;
    m_lastIntensity = m_colourIntensity;
    m_lastIndex2 = m_colourIndex2;
    m_lastIntensity2 = m_colourIntensity2;
}
