/*
 * Keeps one shield section's health: hits take it down, Tick brings it back, and both switch the
 * colliders and start the matching sounds and effects. A direct hit enters through DoDirectDamage,
 * is scaled in OnDamageTaken and sets m_timeSinceHit to 0; Tick then waits for that timer to pass
 * the policy's delay before it adds health. Start has to run first, because it settles
 * m_startingHealth, the full health that recharge, colour and normalised health are measured
 * against.
 */
#include "game/ship/hull/ShipShieldDamageable.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frame/util/ReusableGradient.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"
#include "game/ship/systems/ShipSystemHealth.h"

VX_REGISTER_COMPONENT(ShipShieldDamageable);

void ShipShieldDamageable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_startingHealth", m_startingHealth);
    engine::Field(v, "m_usesSystemHealth", m_usesSystemHealth);
    engine::Field(v, "m_hitAudioEvent", m_hitAudioEvent);
    engine::Field(v, "m_destroyAudioEvent", m_destroyAudioEvent);
    engine::Field(v, "m_rechargeName", m_rechargeName);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_rechargeInfo", m_rechargeInfo);
    engine::Field(v, "m_shieldAnimations", m_shieldAnimations);
    engine::Field(v, "m_hitEffectName", m_hitEffectName);
    engine::Field(v, "m_rechargeStartEffectName", m_rechargeStartEffectName);
    engine::Field(v, "m_rechargeFinishEffectName", m_rechargeFinishEffectName);
    engine::Field(v, "m_destroyedEffectName", m_destroyedEffectName);
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_shieldColourGradient", m_shieldColourGradient);
    engine::Field(v, "m_upgradeSystem", m_upgradeSystem);
    engine::Field(v, "m_balanceInfluencer", m_balanceInfluencer);
    engine::Field(v, "m_invincibleIfGeneratorActive", m_invincibleIfGeneratorActive);
    engine::Field(v, "m_resistAsteroidDamage", m_resistAsteroidDamage);
    engine::Field(v, "m_useDifficultyScaling", m_useDifficultyScaling);
    engine::Field(v, "m_useDifficultyScalingOverallOnly", m_useDifficultyScalingOverallOnly);
    engine::Field(v, "m_gunshipHack", m_gunshipHack);
    engine::Field(v, "m_doRumble", m_doRumble);
    engine::Field(v, "m_initialRechargePercentage", m_initialRechargePercentage);
    engine::Field(v, "m_useDockerMultiplier", m_useDockerMultiplier);
    engine::Field(v, "m_asteroidHitDamageMultiplier", m_asteroidHitDamageMultiplier);
    engine::Field(v, "m_damageAbsorbFactor", m_damageAbsorbFactor);
}

// Clears the list first, so a second call leaves no duplicates. The flag is set even when nothing
// was found, which spares SetColliderStatus a new search each time.
void ShipShieldDamageable::CacheColliders() {
    m_colliders.clear();
    std::vector<engine::Collider*> found;
    GetGameObject().GetComponentsInChildren<engine::Collider>(found, true);
    for (engine::Collider* c : found) m_colliders.emplace_back(c);
    m_collidersCached = true;
}

void ShipShieldDamageable::Start() {
    CacheColliders();
    m_timeSinceHit = GetRechargeDelay();        // ready to recharge at once
    if (m_renderer) m_renderer->GetMaterial();  // the section's own copy from now on
    SetColliderStatus(true);

    ShipInteriorServices& services = ShipInteriorServices::Get();
    if (m_upgradeSystem) {
        ShipUpgradeStats upgrade = services.GetEquippedUpgrade(m_upgradeSystem.Get());
        if (upgrade.m_shieldHealth) m_startingHealth = static_cast<float>(*upgrade.m_shieldHealth);
    } else if (m_useDifficultyScaling) {
        // Overwrites the authored value, so a second run would scale it again. With 1000 and an
        // enemy multiplier of 1.5 the full health is 1000 * 1.5 * 0.9 = 1350; the difficulty
        // multiplier comes on top unless m_useDifficultyScalingOverallOnly is set.
        float full = m_startingHealth * services.GetEnemyHealthMultiplier(m_useDockerMultiplier) * 0.9f;
        if (!m_useDifficultyScalingOverallOnly) full *= services.GetDifficultyEnemyHealthMultiplier();
        m_startingHealth = full;
    }
    m_health = m_startingHealth;
    m_useBalanceInfluencer = static_cast<bool>(m_balanceInfluencer);
}

void ShipShieldDamageable::OnEnable() { UpdateList::RegisterUpdate(this); }
void ShipShieldDamageable::OnDisable() { UpdateList::DeregisterUpdate(this); }

// The share of full health regained per second: 0.05 on a section of 1000 is 50 a second, and an
// upgrade efficiency of 1.2 makes it 60. The upgrade is looked up on each call, unlike its shield
// health, which Start reads once.
float ShipShieldDamageable::GetRechargeRate() const {
    const ShipShieldRechargeSettingBase* policy = m_rechargeInfo.Get();
    float rate = policy ? policy->GetRechargeRate() : 0.0f;
    if (m_upgradeSystem) {
        ShipUpgradeStats upgrade = ShipInteriorServices::Get().GetEquippedUpgrade(m_upgradeSystem.Get());
        rate *= upgrade.m_shieldRechargeEfficiency.value_or(1.0f);
    }
    return rate;
}

float ShipShieldDamageable::GetRechargeDelay() const {
    const ShipShieldRechargeSettingBase* policy = m_rechargeInfo.Get();
    float delay = policy ? policy->GetDelayAfterHit() : 0.0f;
    if (m_upgradeSystem)
        delay *= ShipInteriorServices::Get()
                     .GetEquippedUpgrade(m_upgradeSystem.Get())
                     .m_shieldRechargeDelayModifier.value_or(1.0f);
    return delay;
}

// The same upgrade modifier scales both delays: at 0.5, a 10 s pause after a knock-down becomes 5
// s.
float ShipShieldDamageable::GetRechargeDelayZeroHP() const {
    const ShipShieldRechargeSettingBase* policy = m_rechargeInfo.Get();
    float delay = policy ? policy->GetDelayAfterZeroHealth() : 0.0f;
    if (m_upgradeSystem)
        delay *= ShipInteriorServices::Get()
                     .GetEquippedUpgrade(m_upgradeSystem.Get())
                     .m_shieldRechargeDelayModifier.value_or(1.0f);
    return delay;
}

// The speed and the flag can disagree: a full section past its pause returns the policy's speed
// with isRecharging false, since the flag repeats what the last Tick did. The upgrade efficiency
// is not in the speed.
float ShipShieldDamageable::GetCurrentRechargeSpeed(bool& isRecharging) const {
    const float delay = m_health <= 0.0f ? GetRechargeDelayZeroHP() : GetRechargeDelay();
    if (m_timeSinceHit > delay) {
        isRecharging = m_rechargedPreviousFrame;
        const ShipShieldRechargeSettingBase* policy = m_rechargeInfo.Get();
        return policy ? policy->GetRechargeRateNormalised() : 0.0f;
    }
    isRecharging = false;
    return 0.0f;
}

bool ShipShieldDamageable::DidDropHealthBelowLastFrame(float threshold) const {
    return m_lastHealth / m_startingHealth > threshold && GetNormalisedHealth() <= threshold;
}

void ShipShieldDamageable::PlayEffect(const std::string& clip) {
    if (engine::ClipPlayer* player = m_shieldAnimations.Get(); player && !clip.empty()) player->Play(clip);
}

void ShipShieldDamageable::SetColliderStatus(bool on) {
    if (!m_collidersCached) CacheColliders();
    for (auto& collider : m_colliders)
        if (collider) collider->SetEnabled(on);
}

void ShipShieldDamageable::ReplenishMax() {
    m_health = m_startingHealth;
    PlayEffect(m_rechargeFinishEffectName);
    SetColliderStatus(true);
}

// Empties the section with no sound or effect and leaves m_timeSinceHit alone, so the recharge
// pause counts from the last hit and not from this call; KnockDown restarts it.
void ShipShieldDamageable::SetEmpty() {
    m_health = 0.0f;
    SetColliderStatus(false);
}

void ShipShieldDamageable::KnockDown() {
    m_timeSinceHit = 0.0f;
    m_health = 0.0f;
    SetColliderStatus(false);
    engine::Audio::PostEvent(m_destroyAudioEvent, m_audioVoice.Get());
    PlayEffect(m_destroyedEffectName);
}

void ShipShieldDamageable::SetDestroyed() {
    if (m_health != 0.0f) KnockDown();
}

void ShipShieldDamageable::OnDamageTaken(const DamageInformation& di, float amount, const engine::Vector3&,
                                         const engine::Vector3&, bool isDirect) {
    const float h = GetNormalisedHealth();
    const bool isShipImpact = di.m_damageSource == DamageSource::ShipImpact;
    // h is the health before this hit. A resisting section takes half of an impact when whole and
    // 0.5 * 0.25 = 0.125 of it at half health.
    if (m_resistAsteroidDamage && isShipImpact) amount *= 0.5f * h * h;
    if (isShipImpact) amount *= m_asteroidHitDamageMultiplier;
    // For the first 25 s the damage factor climbs from 0.05 towards 0.75, being 0.4 at 12.5 s, and
    // then steps to 1.
    if (m_gunshipHack && m_timeSinceStart < 25.0f)
        amount *= std::clamp(m_timeSinceStart / 25.0f, 0.0f, 1.0f) * 0.7f + 0.05f;
    // The negated test drops a NaN amount too. Leaving here keeps pass-through damage from
    // touching the health, the sound or the pause.
    if (!(amount > 0.0f) || !isDirect) return;
    if (m_nearlyInvincible) amount *= std::clamp(h, 0.0f, 1.0f) * 0.9f + 0.1f;
    // The impact effect by hint is combat's pooled effect; combat plays it from the same hit.
    if (!di.m_suppressHitAudio && !m_hitAudioEvent.empty())
        engine::Audio::PostEvent(m_hitAudioEvent, m_audioVoice.Get());

    // With m_invincibleIfGeneratorActive the recharge rate alone decides and overdrive is not
    // asked. A hit that costs no health still plays its effect and restarts the pause.
    const bool losesHealth = m_invincibleIfGeneratorActive ? GetRechargeRate() == 0.0f : !m_isOverdriveActive;
    if (losesHealth) m_health -= amount * di.m_shieldMultiplier;
    if (m_health <= 0.0f) {
        engine::Audio::PostEvent(m_destroyAudioEvent, m_audioVoice.Get());
        PlayEffect(m_destroyedEffectName);
        SetColliderStatus(false);
        m_health = 0.0f;
        if (m_doRumble) ShipInteriorServices::Get().KickHitRumble();
    } else {
        PlayEffect(m_hitEffectName);
    }
    m_timeSinceHit = 0.0f;
}

void ShipShieldDamageable::DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) {
    // Tells afterwards whether the damage call destroyed this section, in which case no member may
    // be read any more.
    const engine::Handle<ShipShieldDamageable> self(this);
    OnDamageTaken(info, info.m_maxDamage, hit.m_sourcePosition, hit.m_surfaceNormal, true);
    if (!self || info.m_damageType != DamageType::InitialDoSplash) return;
    const float ratio = std::min(1.0f - GetDamageAbsorbance(), 1.0f);
    if (ratio > 0.0f)
        DamageSphere::DoSphereDamageSecondary(hit.m_sourcePosition, info, ratio, this,
                                              DamageLayers::Get().m_damageLayersAll);
}

void ShipShieldDamageable::DoPassThroughDamage(const DamageInformation& info, float amount) {
    OnDamageTaken(info, amount, engine::Vector3{}, engine::Vector3{}, false);
}

void ShipShieldDamageable::Tick() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    m_timeSinceStart += dt;
    m_lastHealth = m_health;
    const ShipShieldRechargeSettingBase* policy = m_rechargeInfo.Get();
    bool powered = policy && policy->IsPowered();

    const ShipSystemHealth* generator = m_usesSystemHealth.Get();
    if (generator && generator->IsDestroyed()) {
        // Knocks down once, not every frame, since health stays 0 afterwards. The pause timer goes
        // on running below, so a repaired generator may let the recharge begin at once.
        if (m_health != 0.0f) KnockDown();
        powered = false;
    }
    if (m_useBalanceInfluencer)
        ShipInteriorServices::Get().SetBalanceInfluencerValue(m_balanceInfluencer.Get(), 1.0f - GetNormalisedHealth());

    bool recharging = false;
    if (powered) {
        const float full = m_startingHealth;
        if (m_health > 0.0f) {
            // A full section needs no delay: asked first, it spares the equipped upgrade's look-up.
            if (m_health < full && m_timeSinceHit > GetRechargeDelay()) {
                m_health += GetRechargeRate() * full * dt;
                if (m_health > full) {
                    if (!m_rechargeName.empty()) engine::Audio::PostEvent(m_rechargeName, m_audioVoice.Get());
                    m_health = full;
                    PlayEffect(m_rechargeFinishEffectName);
                } else if (!m_rechargedPreviousFrame) {
                    PlayEffect(m_rechargeStartEffectName);
                }
                recharging = true;
            }
        } else if (m_timeSinceHit > GetRechargeDelayZeroHP()) {
            m_health += GetRechargeRate() * full * dt;
            if (m_health > full) {
                m_health = full;
                PlayEffect(m_rechargeFinishEffectName);
            } else if (!m_rechargedPreviousFrame) {
                // The first step from nothing gives at least the initial share: with 1000 full, a
                // rate of 0.05 and a 0.1 s frame it gains 5, and a share of 0.25 raises that to
                // 250. The colliders, off since the knock-down, come on with it.
                m_health = std::max(m_health, full * m_initialRechargePercentage);
                SetColliderStatus(true);
                PlayEffect(m_rechargeStartEffectName);
            }
            recharging = true;
        }
    }
    // Advanced after the checks, so the first Tick after a hit still sees a timer of 0.
    m_timeSinceHit += dt;

    // An empty section shows 0 even in overdrive. m_lastShieldValue starts at -1, outside the
    // shown range, so the first Tick sets the colour and later ones do so only when the value
    // changes.
    const float value = m_health == 0.0f ? 0.0f : (m_isOverdriveActive ? 1.0f : GetNormalisedHealth());
    if (value != m_lastShieldValue) {
        if (engine::Renderer* renderer = m_renderer.Get()) {
            if (engine::Material* material = renderer->GetMaterial()) {
                engine::Color colour(0, 0, 0, 1);
                if (value != 0.0f && m_shieldColourGradient)
                    colour = m_shieldColourGradient->GetGradient().Evaluate(value);
                material->SetColor("_Color", colour);
            }
        }
        m_lastShieldValue = value;
    }
    m_rechargedPreviousFrame = recharging;
}
