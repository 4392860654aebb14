/*
 * Announces damage through the DoDamage event and keeps the section's own health. A direct hit
 * goes to the listeners first and then costs health, while pass-through damage is only announced.
 * Awake fixes the starting health that the threshold and both normalised values are measured
 * against.
 */
#include "game/combat/DamageableShipHullSection.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DamageInformation.h"

VX_REGISTER_COMPONENT(DamageableShipHullSection);

void DamageableShipHullSection::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hitAudioEvent", m_hitAudioEvent);
    engine::Field(v, "m_healthShareMultiplier", m_healthShareMultiplier);
    engine::Field(v, "m_damageMeshHealthThreshold", m_damageMeshHealthThreshold);
    engine::Field(v, "m_hullDamageMesh", m_hullDamageMesh);
    engine::Field(v, "m_uiDisplayShieldIndex", m_uiDisplayShieldIndex);
    engine::Field(v, "m_noDamageMesh", m_noDamageMesh);
    engine::Field(v, "m_upgradeHealth", m_upgradeHealth);
}

void DamageableShipHullSection::Awake() {
    m_startingHealth = m_currentHealth = m_healthShareMultiplier * m_upgradeHealth;
    if (engine::GameObject* mesh = m_hullDamageMesh.Get()) mesh->SetActive(false);
}

float DamageableShipHullSection::GetHealthNormalised() const {
    return m_startingHealth > 0.0f ? m_currentHealth / m_startingHealth : 0.0f;
}

float DamageableShipHullSection::GetHealthNormalisedDamageBuffer() const {
    const float floor = m_damageMeshHealthThreshold * m_startingHealth;
    const float span = m_startingHealth - floor;
    // A section with no health above its threshold has no buffer to lose.
    if (span <= 0.0f) return 0.0f;
    // With a starting health of 100 and a threshold of 0.33, the floor is 33 and the span 67, so a
    // health of 66.5 answers 0.5.
    return std::clamp((m_currentHealth - floor) / span, 0.0f, 1.0f);
}

void DamageableShipHullSection::DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) {
    // A DoDamage listener may destroy this section, so the handle is checked before any member is
    // touched again.
    const engine::Handle<DamageableShipHullSection> self(this);
    DoDamage.Invoke(info, info.m_maxDamage, hit.m_sourcePosition, hit.m_surfaceNormal, true);
    if (!self || info.m_damageType == DamageType::DirectOnly) return;
    if (!info.m_suppressHitAudio && !m_hitAudioEvent.empty())
        engine::Audio::PostEvent(m_hitAudioEvent, &GetGameObject());
    // An emptied section still raises the event and plays its hit sound, but loses nothing more.
    if (m_currentHealth <= 0.0f) return;
    const float threshold = m_damageMeshHealthThreshold * m_startingHealth;
    const float before = m_currentHealth;
    m_currentHealth = std::max(0.0f, m_currentHealth - info.m_maxDamage * info.m_hullMultiplier);
    // Only the hit that crosses the threshold gets in, so the mesh and sound are not triggered
    // again by later hits. m_noDamageMesh silences the sound too.
    if (m_currentHealth < threshold && before >= threshold && !m_noDamageMesh) {
        if (engine::GameObject* mesh = m_hullDamageMesh.Get()) mesh->SetActive(true);
        engine::Audio::PostEvent("HULL_SECTION_DESTROY", &GetGameObject());
    }
}

void DamageableShipHullSection::DoPassThroughDamage(const DamageInformation& info, float amount) {
    DoDamage.Invoke(info, amount, engine::Vector3{}, engine::Vector3{}, false);
}
