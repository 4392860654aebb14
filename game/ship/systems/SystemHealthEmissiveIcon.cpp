/*
 * Turns calls about a system's health and power into one "_Color" write on the light's material.
 * The three colour setters and SetHasPower share m_currentSetting and m_hasPower, so they may be
 * called in any order and as often as the caller likes. Without a renderer the state is still kept
 * but nothing is drawn.
 */
#include "game/ship/systems/SystemHealthEmissiveIcon.h"

#include "engine/content/FieldVisitor.h"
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

// The result is dropped: the call is made for its effect, so the light's own material exists
// before the first colour change.
void SystemHealthEmissiveIcon::Awake() { GetLightMaterial(); }

engine::Material* SystemHealthEmissiveIcon::GetLightMaterial() {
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
    // Stored even when the colour does not change now, because SetColorStandard reads it later:
    // power lost while damaged shows once the setting returns to standard.
    m_hasPower = hasPower;
    if (m_currentSetting != CurrentSetting::Standard) return;
    ShowColor(hasPower || !m_usePower ? m_colorStandard : m_colorDamaged);
}
