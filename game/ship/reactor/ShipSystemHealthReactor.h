// The reactor's health, in sections: a current section whose health runs down under damage and
// full sections behind it. With the last section gone the reactor goes sub-critical (a countdown
// only a finished sub-critical repair stops), then critical (a countdown nothing stops), then the
// ship explodes. A current section brought to 0 or below by a hit is always lost: the reactor
// moves on to its next full section or goes sub-critical, so it never sits untargetable at 0 with
// sections left.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/systems/IShipSystemHealth.h"
#include "game/frame/core/DamageInformation.h"

class ShipSystemHealthReactor : public IShipSystemHealth, public UpdateList::ManualUpdateable {
public:
    enum class CurrentState : int32_t { Normal = 0, SubCritical = 1, Critical = 2, Destroyed = 3 };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    bool IsTargetable() const override;
    void ForceDestroy() override;

    // A hit from the reactor's damage receiver.
    void OnDamage(const DamageInformation& di, float amount);

    CurrentState GetCurrentState() const { return m_currentState; }
    bool IsDestroyed() const { return m_currentState == CurrentState::Destroyed; }
    bool CanBeRepaired() const {
        return m_currentState == CurrentState::Normal || m_currentState == CurrentState::SubCritical;
    }
    bool IsFullyRepaired() const;
    float GetCurrentCountdownNormalised() const;
    float GetCurrentCountdownExact() const { return m_currentCountdown; }
    void SkipCountdown() { m_currentCountdown = 0.0f; }
    float GetCurrentHealthBarNormalised() const { return m_currentHealth / m_healthPerSection; }
    // The whole reactor's health over its sections, as the upgrade item or the authored total gave it.
    float GetTotalHealth() const { return m_healthPerSection * static_cast<float>(m_numHealthSections); }
    int GetFullHealthBarSections() const { return m_remainingSections; }
    float GetNumSectionsRemainingNormalised() const;
    float GetOverallNormalised() const;
    float GetSubcriticalRepairProgressNormalised() const {
        return m_subcriticalRepairProgress / m_subcriticalRepairTime;
    }

    void GoSubCritical();
    void GoCritical();
    void ActivateSelfDestruct();
    void FullReactorExplode();
    void InstantlyDestroyShip();
    void RepairOverTime(float speedMultiplier);
    void RepairFromInspirationalSpeech(float amount);
    void RepairFinalise() { m_currentHealth = m_healthPerSection; }
    void SetNearlyInvincible(bool on) { m_nearlyInvincible = on; }
    // Total health from the equipped reactor item (or the authored fallback), shared by the sections.
    void SetUpSections(float totalHealth);

    int m_numHealthSections = 3;
    float m_subcriticalTime = 45.0f;
    float m_criticalTime = 30.0f;
    float m_repairRateNormalised = 0.05f;
    float m_subcriticalRepairTime = 25.0f;
    engine::Handle<engine::Component> m_audioVoice;
    engine::Handle<engine::Component> m_upgradeReference;
    // Total health when no upgrade item gives it (a ship outside a campaign).
    float m_totalHealthWithoutUpgrade = 300.0f;
    engine::Handle<engine::Component> m_balanceInfluencer;
    std::string m_subcriticalTrigger;
    std::string m_criticalTrigger;
    std::string m_systemNameLanguageKey;
    std::string m_systemName;
    float m_currentHealth = 0.0f;
    int m_remainingSections = 0;
    CurrentState m_currentState = CurrentState::Normal;
    float m_currentCountdown = 0.0f;
    float m_invincibilityTimer = 0.0f;
    float m_subcriticalRepairProgress = 0.0f;
    bool m_repairedThisFrame = false;
    float m_healthPerSection = 1.0f;
    float m_musicSubcriticalReactorProgress = 1.0f;
    bool m_nearlyInvincible = false;
    bool m_hasStartedDestroyProcess = false;
    bool m_saidVerySubcritical = false;

private:
    void PostAudio(const std::string& event) const;
    void RumbleAtReactor() const;
    void RaiseSectionOverflow(bool withInvincibility);
};
