/*
 * Carries one ship system between intact, unreliable and destroyed. Tick counts up to a randomly
 * drawn threshold, where SetUnreliable starts a countdown that runs out into ForceDestroy; Repair
 * can end that countdown and SetRepairedThisFrame holds it for a frame. OnDamage and ForceDestroy
 * both finish in Destroyed, which leaves health at exactly 0, the value Repair looks for. Flashes,
 * speech and balance influences go out through ShipInteriorServices.
 */
#include "game/ship/systems/ShipSystemHealth.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/core/RumbleRequests.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/SystemHealthEmissiveIcon.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"

VX_REGISTER_COMPONENT(ShipSystemHealth);

void ShipSystemHealth::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_maxHealth", m_maxHealth);
    engine::Field(v, "m_upgradeSystem", m_upgradeSystem);
    engine::Field(v, "m_doReliability", m_doReliability);
    engine::Field(v, "m_reliabilityTimeDuration", m_reliabilityTimeDuration);
    engine::Field(v, "m_timeFromUnreliableToBreak", m_timeFromUnreliableToBreak);
    engine::Field(v, "m_unreliableAnimation", m_unreliableAnimation);
    engine::Field(v, "m_unreliableAnimationClips", m_unreliableAnimationClips);
    engine::Field(v, "m_systemNameLanguageKey", m_systemNameLanguageKey);
    engine::Field(v, "m_beamDisableSystem", m_beamDisableSystem);
    engine::Field(v, "m_destroyAudioEvent", m_destroyAudioEvent);
    engine::Field(v, "m_voice", m_voice);
    engine::Field(v, "m_rumbleIntensityOnDestroy", m_rumbleIntensityOnDestroy);
    engine::Field(v, "m_doSpeech", m_doSpeech);
    engine::Field(v, "m_emissiveIcon", m_emissiveIcon);
    engine::Field(v, "m_reactorDrivenSystem", m_reactorDrivenSystem);
    engine::Field(v, "m_shieldPowerSystem", m_shieldPowerSystem);
    engine::Field(v, "m_usePower", m_usePower);
    engine::Field(v, "m_usePowerShield", m_usePowerShield);
    engine::Field(v, "m_reactionInfluencer", m_reactionInfluencer);
    engine::Field(v, "m_doBalanceReactionInfluence", m_doBalanceReactionInfluence);
    engine::Field(v, "m_increaseStressFromFire", m_increaseStressFromFire);
    engine::Field(v, "m_stressIncreaseMax", m_stressIncreaseMax);
    engine::Field(v, "m_minFiresStressIncrease", m_minFiresStressIncrease);
    engine::Field(v, "m_maxFiresStressIncrease", m_maxFiresStressIncrease);
}

// m_reliabilityFactor is not among the visited fields: it keeps its default of 1, which means
// never unreliable, unless the equipped upgrade or other code lowers it. The threshold therefore
// has to be drawn after the upgrade is read.
void ShipSystemHealth::Start() {
    ShipInteriorServices& services = ShipInteriorServices::Get();
    if (m_doReliability) m_systemName = services.GetNamedText(m_systemNameLanguageKey);
    m_currentHealth = m_maxHealth;
    if (m_upgradeSystem) {
        ShipUpgradeStats upgrade = services.GetEquippedUpgrade(m_upgradeSystem.Get());
        // The upgrade replaces the authored maximum rather than adding to it, and current health
        // must follow so that the system starts full.
        if (upgrade.m_health) {
            m_maxHealth = static_cast<float>(*upgrade.m_health);
            m_currentHealth = m_maxHealth;
        }
        if (upgrade.m_reliability) m_reliabilityFactor = *upgrade.m_reliability;
    }
    ShowIconsStandard();
    RecalculateUnreliableTime();
}

void ShipSystemHealth::ShowIconsStandard() {
    for (const auto& handle : m_emissiveIcon)
        if (SystemHealthEmissiveIcon* icon = handle.Get()) icon->SetColorStandard();
}

void ShipSystemHealth::OnEnable() { UpdateList::RegisterUpdate(this); }
void ShipSystemHealth::OnDisable() { UpdateList::DeregisterUpdate(this); }

// Tick asks this every frame, so landing or a feature block also ends an unreliable period that is
// already running.
bool ShipSystemHealth::UnreliableIsActive() const {
    const ShipInteriorServices& services = ShipInteriorServices::Get();
    return m_doReliability && !GameFeatureBlockSettings::Current().m_blockUnreliableSystems && !services.IsShipLanded();
}

void ShipSystemHealth::RecalculateUnreliableTime() {
    m_currentReliabilityCountup = 0.0f;
    // A factor of 1 would divide by zero below; it stands for a system that never becomes
    // unreliable by itself.
    if (m_reliabilityFactor == 1.0f) {
        m_timeUntilUnreliableStart = c_never;
        return;
    }
    // With a factor of 0.9, a duration of 600 s and a break time of 30 s this draws from 0 to 6000
    // s and adds 45 s. The added part guarantees a quiet spell after each reset, which fire stress
    // can shorten.
    m_timeUntilUnreliableStart =
        engine::SharedRandom::Range(0.0f, m_reliabilityTimeDuration / (1.0f - m_reliabilityFactor)) +
        1.5f * m_timeFromUnreliableToBreak;
}

void ShipSystemHealth::PlayRandomShake() {
    engine::ClipPlayer* player = m_unreliableAnimation.Get();
    // Returning before the draw means a system without clips takes nothing from the shared random
    // sequence.
    if (!player || m_unreliableAnimationClips.empty()) return;
    const int32_t pick = engine::SharedRandom::Range(0, static_cast<int32_t>(m_unreliableAnimationClips.size()));
    player->Play(m_unreliableAnimationClips[static_cast<size_t>(pick)]);
}

void ShipSystemHealth::Tick() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    ShipInteriorServices& services = ShipInteriorServices::Get();
    const bool active = UnreliableIsActive();
    if (m_usePower || m_usePowerShield) {
        const ReactorDrivenSystem* power = m_reactorDrivenSystem.Get();
        const ShipShieldRechargeReactorPower* shield = m_shieldPowerSystem.Get();
        // m_usePower wins when both flags are set, and a missing power source counts as unpowered.
        const bool powered =
            m_usePower ? power && power->GetCurrentFunctionalPowerUnits() > 0 : shield && shield->IsPowered();
        for (const auto& handle : m_emissiveIcon)
            if (SystemHealthEmissiveIcon* icon = handle.Get()) icon->SetHasPower(powered);
    }

    if (active && !m_isCurrentlyUnreliable && m_currentHealth > 0.0f) {
        if (m_increaseStressFromFire) {
            const int fires = services.GetOnBoardFireCount();
            float f = 0.0f;
            // Equal bounds would divide by zero, so they add no stress. With bounds 3 and 7, 5
            // fires give f = 0.5, and a m_stressIncreaseMax of 2 then adds one extra second per
            // second, doubling the count-up.
            if (m_minFiresStressIncrease != m_maxFiresStressIncrease)
                f = std::clamp(static_cast<float>(fires - m_minFiresStressIncrease) /
                                   static_cast<float>(m_maxFiresStressIncrease - m_minFiresStressIncrease),
                               0.0f, 1.0f);
            m_currentReliabilityCountup += f * m_stressIncreaseMax * dt;
        }
        m_currentReliabilityCountup += dt;
        if (m_currentReliabilityCountup > m_timeUntilUnreliableStart) {
            m_currentReliabilityCountup = 0.0f;
            SetUnreliable(true);
        } else if (m_currentReliabilityCountup > m_reliabilityTimeDuration) {
            // A threshold beyond this window is dropped and drawn again. At a factor of 0.9 and
            // 600 s, only draws that end below 600 s bring an onset, about 9% of windows.
            RecalculateUnreliableTime();
        }
    }

    if (m_beamDisableSystem) {
        const bool disabled = services.IsDisabledByBeam(m_beamDisableSystem.Get());
        // Only the change to free sends ResetIrradiated, once; while the beam holds, the
        // irradiated look has to be refreshed every frame.
        if (disabled != m_showingDisable) {
            m_showingDisable = disabled;
            if (!disabled) services.Flash(this, SystemFlash::ResetIrradiated);
        }
        if (m_showingDisable) services.Flash(this, SystemFlash::Irradiated);
    }

    // Landing or a feature block lifts the unreliable state here without a repair, so OnRepair is
    // not raised.
    if ((!active || m_currentHealth == 0.0f) && m_isCurrentlyUnreliable) SetUnreliable(false);

    // Repair work in this frame holds both the countdown and the shake timer but gives no time
    // back. An onset earlier in the same Tick already loses its first dt here.
    if (active && m_isCurrentlyUnreliable && m_currentHealth > 0.0f && !m_repairedThisFrame) {
        m_unreliableToBrokenCountdown -= dt;
        if (m_unreliableToBrokenCountdown < 0.0f) {
            ForceDestroy();
        } else {
            m_timeToAnimation -= dt;
            if (m_timeToAnimation < 0.0f) {
                PlayRandomShake();
                m_timeToAnimation = engine::SharedRandom::Range(3.0f, 7.0f);
            }
        }
    }

    // The mark lasts for one Tick, so SetRepairedThisFrame must be called again before each Tick
    // to keep the countdown held.
    m_repairedThisFrame = false;
    if (m_timeSinceRepair != c_never) m_timeSinceRepair += dt;

    if (m_doBalanceReactionInfluence) {
        // Worked out last, so that an onset or breakdown in this Tick is already reported.
        m_balanceValue = m_isCurrentlyUnreliable ? 0.0f : (IsDestroyed() ? 1.0f : -1.0f);
        services.SetBalanceInfluencerValue(m_reactionInfluencer.Get(), m_balanceValue);
    }
}

// Restarts the count-up even when nothing else changes. Health of 0 or less refuses both
// directions, so the flag has to be cleared before health is lost, or directly as OnDamage does.
void ShipSystemHealth::SetUnreliable(bool unreliable) {
    m_currentReliabilityCountup = 0.0f;
    if (unreliable == m_isCurrentlyUnreliable || m_currentHealth <= 0.0f) return;
    ShipInteriorServices& services = ShipInteriorServices::Get();
    // While unreliability is inactive, a request for true sets the flag but starts no countdown,
    // shake or speech; the next Tick clears it.
    if (!unreliable || !UnreliableIsActive()) {
        m_isCurrentlyUnreliable = unreliable;
        services.Flash(this, SystemFlash::Normal);
        RecalculateUnreliableTime();
        return;
    }
    m_isCurrentlyUnreliable = true;
    services.AddBalanceInfluence(1.0f, 1.0f, 20.0f, "Unreliable Kick");
    m_unreliableToBrokenCountdown = m_timeFromUnreliableToBreak;
    PlayRandomShake();
    m_timeToAnimation = engine::SharedRandom::Range(3.0f, 7.0f);
    services.Flash(this, SystemFlash::LowHealth);
    if (m_doSpeech) services.RaiseSpeechTrigger(ShipSpeechTrigger::SystemUnreliable, m_systemName);
}

// What every destruction shares, after its own first steps.
void ShipSystemHealth::Destroyed() {
    for (const auto& handle : m_emissiveIcon)
        if (SystemHealthEmissiveIcon* icon = handle.Get()) icon->SetColorDestroyed();
    ShipInteriorServices& services = ShipInteriorServices::Get();
    services.Flash(this, SystemFlash::LowHealthCritical);
    services.KickHitRumble();
    // Flattens overkill: 30 health less 100 damage leaves -70, while Repair compares with exactly
    // 0.
    m_currentHealth = 0.0f;
    RumbleRequests::Get().RegisterAutoRemove(&GetTransform(), 100.0f, 10.0f, m_rumbleIntensityOnDestroy, 1.0f);
    if (!m_destroyAudioEvent.empty()) engine::Audio::PostEvent(m_destroyAudioEvent, m_voice.Get());
    // Raised last, so listeners find the system already at 0 and nothing here overwrites what they
    // do to it.
    OnDestroy.Invoke();
}

void ShipSystemHealth::OnDamage(const DamageInformation& di, float amount, const engine::Vector3&,
                                const engine::Vector3&, bool) {
    // The negated test also rejects a NaN amount, which would otherwise turn health into NaN.
    if (!(amount > 0.0f) || m_currentHealth <= 0.0f) return;
    ShipInteriorServices& services = ShipInteriorServices::Get();
    if (di.m_fromCharacter && m_doSpeech)
        services.RaiseSpeechTrigger(ShipSpeechTrigger::EnemyBoarderAttackingSystem, m_systemName);
    services.Flash(this, SystemFlash::Hit);
    // Invincibility counts only at this point, after speech and flash, so a harmless hit still
    // shows.
    m_currentHealth -= m_isInvicible ? 0.0f : amount;
    if (m_currentHealth > 0.0f) return;
    static const std::string kBreakKick = "System Break Kick";  // built once, not per break
    services.AddBalanceInfluence(1.0f, 1.0f, 30.0f, kBreakKick);
    // Ends the unreliability as for an intact system (the health check would refuse it now).
    m_isCurrentlyUnreliable = false;
    RecalculateUnreliableTime();
    Destroyed();
}

// Breaks the system whatever its invincibility, and without the break influence that OnDamage
// adds.
void ShipSystemHealth::ForceDestroy() {
    if (m_currentHealth <= 0.0f) return;
    // Must come before Destroyed, while health is still above 0. Its Normal flash is then replaced
    // by the critical look.
    SetUnreliable(false);
    Destroyed();
}

// Only a destroyed system gets health back, all of it at once. A working one at 40 of 100 stays at
// 40 and merely loses its unreliability, without OnRepair.
void ShipSystemHealth::Repair() {
    ShipInteriorServices& services = ShipInteriorServices::Get();
    if (m_currentHealth == 0.0f) {
        services.Flash(this, SystemFlash::Normal);
        ShowIconsStandard();
        m_currentHealth = m_maxHealth;
        OnRepair.Invoke();
    }
    if (m_isCurrentlyUnreliable) SetUnreliable(false);
}

// Sets health as a fraction of the maximum, 0.25 of 100 giving 25, without raising OnDestroy or
// OnRepair and without touching the reliability timers.
void ShipSystemHealth::SetHealthNormalised(float value) {
    m_currentHealth = std::clamp(value, 0.0f, 1.0f) * m_maxHealth;
    ShipInteriorServices::Get().Flash(this, SystemFlash::Normal);
}
