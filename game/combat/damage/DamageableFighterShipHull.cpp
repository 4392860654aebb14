/*
 * Keeps a hull's health and turns its loss into smoke, fire, flashes and a destroy event. Init
 * fixes the scaled maximum once, and the methods that read or change health call it first, so they
 * work before Start has run. DoDirectDamage then filters the hit, scales and subtracts it, updates
 * the visuals for the thresholds crossed, raises OnDestroyed if health ran out, and shows the
 * impact last.
 */
#include "game/combat/damage/DamageableFighterShipHull.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/damage/DamageImpactEffects.h"
#include "game/combat/services/SpaceCombatServices.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/frame/DamageFlash.h"

VX_REGISTER_COMPONENT(DamageableFighterShipHull);

namespace {
// The difficulty's own scaling is trimmed by this before the campaign's is applied.
constexpr float c_difficultyTrim = 0.9f;
// Taken off the health share to give an invincible hull's damage scale, which therefore reaches
// zero at 5% health.
constexpr float c_invincibleFloorShare = 0.05f;

// Empty handles are skipped. A system that is already playing is not started again, and switching
// off only ends emission, so particles in the air can fade out.
void SetEmission(const std::vector<engine::Handle<engine::ParticleSystem>>& systems, bool on) {
    for (const auto& handle : systems)
        if (engine::ParticleSystem* p = handle.Get()) {
            p->SetEmissionEnabled(on);
            if (on && !p->IsPlaying()) p->Play();
        }
}
}  // namespace

void DamageableFighterShipHull::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_startingHealth", m_startingHealth);
    engine::Field(v, "m_xpToGiveOnDestroy", m_xpToGiveOnDestroy);
    engine::Field(v, "m_hitAudioEvent", m_hitAudioEvent);
    engine::Field(v, "m_resistAsteroidImpactDamage", m_resistAsteroidImpactDamage);
    engine::Field(v, "m_useDifficultySettings", m_useDifficultySettings);
    engine::Field(v, "m_useOverallDifficultySettings", m_useOverallDifficultySettings);
    engine::Field(v, "m_useDockerMultiplier", m_useDockerMultiplier);
    engine::Field(v, "m_fiftyPercentHpParticles", m_fiftyPercentHpParticles);
    engine::Field(v, "m_twentyFivePercentHpParticles", m_twentyFivePercentHpParticles);
    engine::Field(v, "m_trailRenderersToDisable", m_trailRenderersToDisable);
    engine::Field(v, "m_asteroidHitDamageMultiplier", m_asteroidHitDamageMultiplier);
    engine::Field(v, "m_damageFlashOptional", m_damageFlashOptional);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
}

void DamageableFighterShipHull::Start() { Init(); }

// The first call fixes the maximum, so the authored health and the flags must be set before any
// health is read. The full difficulty flag wins over the overall one: 100 authored, with
// multipliers 2 and 1.5, gives 100 * 2 * 0.9 * 1.5 = 270, against 150 with the overall flag alone.
void DamageableFighterShipHull::Init() const {
    if (m_initialized) return;
    m_initialized = true;
    const SpaceCombatServices& services = SpaceCombatServices::Get();
    if (m_useDifficultySettings) {
        m_trueStartingHealth = m_startingHealth * services.GetDifficultyEnemyHealthMultiplier() * c_difficultyTrim *
                               services.GetEnemyHealthMultiplier(m_useDockerMultiplier);
    } else if (m_useOverallDifficultySettings) {
        m_trueStartingHealth = m_startingHealth * services.GetEnemyHealthMultiplier(m_useDockerMultiplier);
    } else {
        m_trueStartingHealth = m_startingHealth;
    }
    m_currentHealth = m_trueStartingHealth;
}

float DamageableFighterShipHull::GetHealthNormalised() const {
    Init();
    return m_trueStartingHealth > 0.0f ? m_currentHealth / m_trueStartingHealth : 0.0f;
}

void DamageableFighterShipHull::DoEmp(float duration) {
    if (TargetIdentifier* target = m_targetIdentifier.Get()) target->SetDisabledFromEMP(duration);
}

void DamageableFighterShipHull::ForceDestroy() {
    // Set up first, so that a hull destroyed before its first frame is not filled up again then.
    Init();
    m_didDestroy = true;
    m_currentHealth = 0.0f;
    OnDestroyed.Invoke(nullptr);
}

void DamageableFighterShipHull::Revive() {
    Init();
    m_didDestroy = false;
    m_currentHealth = m_trueStartingHealth;
}

void DamageableFighterShipHull::DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) {
    Init();
    if (!AcceptsDamage()) return;
    const bool impact = info.m_damageSource == DamageSource::ShipImpact;
    if (impact && m_resistAsteroidImpactDamage) return;
    // A hull at zero ignores further hits, so direct damage does not raise the destroy event a
    // second time unless the hull is revived.
    if (m_currentHealth <= 0.0f) return;

    float scale = 1.0f;
    // At full health the scale is 0.95, so a hit of 100 takes 95; at half health it is 0.45 and
    // takes 45.
    if (m_isInvincible) scale = engine::Mathf::Clamp01(GetHealthNormalised() - c_invincibleFloorShare);
    if (impact) scale *= m_asteroidHitDamageMultiplier;

    const float before = m_currentHealth;
    m_currentHealth -= scale * info.m_maxDamage;
    // Lifting the health back to 1 also keeps the destroy branch below from being reached.
    if (m_isInvincible && m_currentHealth <= 0.0f) m_currentHealth = 1.0f;

    // The smoke and fire follow the authored health, not the scaled one.
    const float half = 0.5f * m_startingHealth;
    const float quarter = 0.25f * m_startingHealth;
    // Comparing the health before and after makes this fire only on the hit that crosses the line.
    // With 100 authored and 270 scaled, smoke starts at 50, not at 135.
    if (before > half && m_currentHealth <= half) SetEmission(m_fiftyPercentHpParticles, true);
    // Must follow the half check: a single hit from 60 to 10 crosses both lines, and the smoke
    // just switched on has to give way to the fire.
    if (before > quarter && m_currentHealth <= quarter) {
        if (DamageFlash* flash = m_damageFlashOptional.Get()) flash->DoLowHealth(true, true);
        SetEmission(m_fiftyPercentHpParticles, false);
        SetEmission(m_twentyFivePercentHpParticles, true);
        for (const auto& handle : m_trailRenderersToDisable)
            if (engine::TrailRenderer* trail = handle.Get()) trail->SetEmitting(false);
    }
    if (DamageFlash* flash = m_damageFlashOptional.Get()) {
        if (m_currentHealth > 0.0f)
            flash->DoFlash();
        else
            flash->DoDestroyed();
    }

    // A destroy listener may delete this hull, so the handle is tested before the transform or
    // game object is used for the impact.
    const engine::Handle<DamageableFighterShipHull> self(this);
    if (m_currentHealth <= 0.0f) {
        // Flag and health are settled before the event, so listeners already see a destroyed hull
        // at exactly zero.
        m_didDestroy = true;
        m_currentHealth = 0.0f;
        OnDestroyed.Invoke(&info);
        if (!self) return;
    }
    DamageImpactEffects::Show(DamageImpactEffects::Surface::FighterHull, info.m_effectHintType, &GetTransform(),
                              hit.m_sourcePosition, hit.m_surfaceNormal);
    if (!info.m_suppressHitAudio && !m_hitAudioEvent.empty())
        engine::Audio::PostEvent(m_hitAudioEvent, &GetGameObject());
}
