/*
 * Keeps one scene's sky, ambient and fog settings and publishes them through the current runtime's
 * services. Enabling provides the component and disabling withdraws it, which is what Active()
 * looks up; the remaining methods compute values from the stored settings.
 */
#include "engine/render/RenderEnvironment.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

namespace engine {

VX_REGISTER_COMPONENT(RenderEnvironment);

RenderEnvironment::RenderEnvironment() = default;
// Defined here, where Material is a complete type, because m_skybox has to delete it and the
// header only declares it.
RenderEnvironment::~RenderEnvironment() = default;

RenderEnvironment* RenderEnvironment::Active() {
    RuntimeServices* services = RuntimeServices::Current();
    return services ? services->Provided<RenderEnvironment>() : nullptr;
}

void RenderEnvironment::VisitFields(FieldVisitor& v) {
    Field(v, "m_ambientIntensity", m_ambientIntensity);
    Field(v, "m_fog", m_fog);
    Field(v, "m_fogColor", m_fogColor);
    Field(v, "m_fogStartDistance", m_fogStartDistance);
    Field(v, "m_fogEndDistance", m_fogEndDistance);
}

void RenderEnvironment::OnEnable() {
    if (RuntimeServices* services = RuntimeServices::Current()) services->Provide<RenderEnvironment>(this);
}

void RenderEnvironment::OnDisable() {
    if (RuntimeServices* services = RuntimeServices::Current()) services->Withdraw<RenderEnvironment>(this);
}

void RenderEnvironment::SetSkyboxMaterial(std::unique_ptr<Material> material) { m_skybox = std::move(material); }

float RenderEnvironment::GetSkyboxRotation() const { return m_skybox ? m_skybox->GetFloat("_Rotation") : 0.0f; }

Color RenderEnvironment::GetSkyboxTint() const {
    // Unset colours read white.
    return m_skybox ? m_skybox->GetColor("_Color") * m_skybox->GetColor("_Tint") : Color{1, 1, 1, 1};
}

// With a start of 100 and an end of 300, a distance of 200 gives 100 / 200 = 0.5.
float RenderEnvironment::FogAmount(float distance) const {
    if (!m_fog || distance < m_fogStartDistance) return 0.0f;
    const float range = m_fogEndDistance - m_fogStartDistance;
    // The distance is already at or past the start here, so an empty range means full fog, and the
    // division below never sees zero.
    if (range <= 0.0f) return 1.0f;
    return std::clamp((distance - m_fogStartDistance) / range, 0.0f, 1.0f);
}

}  // namespace engine
