#include "game/ship/systems/SystemHealthEmissiveIcon.h"

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(SystemHealthEmissiveIcon);

void SystemHealthEmissiveIcon::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_colorStandard", m_colorStandard);
    engine::Field(v, "m_colorDamaged", m_colorDamaged);
    engine::Field(v, "m_colorDestroyed", m_colorDestroyed);
    engine::Field(v, "m_usePower", m_usePower);
}

void SystemHealthEmissiveIcon::Awake() { GetLightMaterial(); }

// Content cannot name the renderer of a model placed under the light: without one set, the light
// is the first renderer below it.
engine::Material* SystemHealthEmissiveIcon::GetLightMaterial() {
    if (!m_renderer) {
        std::vector<engine::Renderer*> below;
        GetGameObject().GetComponentsInChildren(below, true);
        if (!below.empty()) m_renderer = below.front();
    }
    engine::Renderer* renderer = m_renderer.Get();
    return renderer ? renderer->GetMaterial() : nullptr;
}

void SystemHealthEmissiveIcon::ShowColor(const engine::Color& color) {
    if (engine::Material* material = GetLightMaterial()) material->SetColor("_Color", color);
}

void SystemHealthEmissiveIcon::SetColorStandard() {
    if (m_currentSetting == CurrentSetting::Standard) return;
    m_currentSetting = CurrentSetting::Standard;
    ShowColor(m_usePower && !m_hasPower ? m_colorDamaged : m_colorStandard);
}

void SystemHealthEmissiveIcon::SetColorDamaged() {
    if (m_currentSetting == CurrentSetting::Damaged) return;
    m_currentSetting = CurrentSetting::Damaged;
    ShowColor(m_colorDamaged);
}

void SystemHealthEmissiveIcon::SetColorDestroyed() {
    if (m_currentSetting == CurrentSetting::Destroyed) return;
    m_currentSetting = CurrentSetting::Destroyed;
    ShowColor(m_colorDestroyed);
}

void SystemHealthEmissiveIcon::SetHasPower(bool hasPower) {
    if (hasPower == m_hasPower) return;
    m_hasPower = hasPower;
    if (m_currentSetting != CurrentSetting::Standard) return;
    ShowColor(hasPower || !m_usePower ? m_colorStandard : m_colorDamaged);
}
