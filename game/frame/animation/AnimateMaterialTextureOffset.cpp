/*
 * While enabled, the component sits in the update list, and each Tick adds the speed times the
 * frame time to a running offset and writes it to the material. Start must run first: it picks the
 * material and reads the offset the scroll begins from, and Tick does nothing while there is no
 * material. In speed-only mode Start writes the speed as a vector under the same property name,
 * and Tick leaves the material alone.
 */
#include "game/frame/animation/AnimateMaterialTextureOffset.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(AnimateMaterialTextureOffset);

AnimateMaterialTextureOffset::AnimateMaterialTextureOffset() = default;
AnimateMaterialTextureOffset::~AnimateMaterialTextureOffset() = default;

void AnimateMaterialTextureOffset::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_offset", m_offset);
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_shaderPropertyName", m_shaderPropertyName);
    engine::Field(v, "m_instantiateMaterial", m_instantiateMaterial);
    engine::Field(v, "m_setMaterialSpeedOnly", m_setMaterialSpeedOnly);
}

void AnimateMaterialTextureOffset::Start() {
    engine::Renderer* renderer = m_renderer.Get();
    if (!renderer) renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    // GetMaterial gives the renderer its own copy, so other users of the material don't scroll
    // with it; the shared one moves for all of them.
    m_material = m_instantiateMaterial ? renderer->GetMaterial() : renderer->GetSharedMaterial();
    if (!m_material) return;
    m_newOffset = m_material->GetTextureOffset(engine::Material::PropertyToID(m_shaderPropertyName));
    if (m_setMaterialSpeedOnly) {
        m_material->SetVector(m_shaderPropertyName, engine::Vector4(m_offset.x, m_offset.y, 0, 0));
        SetEnabled(false);
    }
}

void AnimateMaterialTextureOffset::OnEnable() { UpdateList::RegisterUpdate(this); }
void AnimateMaterialTextureOffset::OnDisable() { UpdateList::DeregisterUpdate(this); }

void AnimateMaterialTextureOffset::Tick() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void AnimateMaterialTextureOffset::Tick(float deltaTime) {
    if (!m_material || m_setMaterialSpeedOnly) return;
    m_newOffset = m_newOffset + m_offset * deltaTime;
    // Each axis is corrected by 1 at most once a call: 1.02 becomes 0.02, -0.25 becomes 0.75, and
    // exactly 1 stays as it is.
    for (float* c : {&m_newOffset.x, &m_newOffset.y}) {
        if (*c > 1.0f)
            *c -= 1.0f;
        else if (*c < 0.0f)
            *c += 1.0f;
    }
    m_material->SetTextureOffset(engine::Material::PropertyToID(m_shaderPropertyName), m_newOffset);
}
