// The health of one damageable ship system (oxygen, gravity, shield generator, engines, conduits):
// damage from its receivers, destruction at exactly 0, repair by a crew member, and for systems
// with reliability on, random unreliable periods that end in a breakdown unless a crew member
// repairs the system in time. Other parts react through OnDestroy and OnRepair.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/systems/IShipSystemHealth.h"
#include "game/frame/core/DamageInformation.h"

namespace engine {
class ClipPlayer;
}

class ShipSystemHealth : public IShipSystemHealth, public UpdateList::ManualUpdateable {
public:
    static constexpr float c_never = std::numeric_limits<float>::max();

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    bool IsTargetable() const override { return m_currentHealth > 0.0f; }
    void ForceDestroy() override;

    bool IsDestroyed() const { return m_currentHealth <= 0.0f; }
    bool IsUnreliable() const { return m_isCurrentlyUnreliable; }
    bool WasRepairedRecently() const { return m_timeSinceRepair < 0.5f; }
    bool UnreliableIsActive() const;

    void SetUnreliable(bool unreliable);
    void Repair();
    void SetHealthNormalised(float value);
    // A hit from one of the system's damage receivers.
    void OnDamage(const DamageInformation& di, float amount, const engine::Vector3& position,
                  const engine::Vector3& normal, bool isDirect);
    void SetRepairedThisFrame() {
        m_timeSinceRepair = 0.0f;
        m_repairedThisFrame = true;
    }
    void SetInvincible(bool invincible) { m_isInvicible = invincible; }
    void RecalculateUnreliableTime();
    float GetBalanceValue() const { return m_balanceValue; }

    engine::Event<> OnDestroy;
    engine::Event<> OnRepair;

    float m_maxHealth = 100.0f;
    engine::Handle<engine::Component> m_upgradeSystem;
    bool m_doReliability = false;
    float m_reliabilityTimeDuration = 600.0f;
    float m_timeFromUnreliableToBreak = 30.0f;
    engine::Handle<engine::ClipPlayer> m_unreliableAnimation;
    std::vector<std::string> m_unreliableAnimationClips;
    std::string m_systemNameLanguageKey;
    std::string m_destroyAudioEvent;
    engine::Handle<engine::Component> m_beamDisableSystem;
    engine::Handle<engine::Component> m_voice;
    float m_rumbleIntensityOnDestroy = 1.0f;
    bool m_doSpeech = true;
    engine::Handle<engine::Component> m_reactionInfluencer;
    bool m_doBalanceReactionInfluence = false;
    bool m_increaseStressFromFire = false;
    float m_stressIncreaseMax = 0.0f;
    int m_minFiresStressIncrease = 0;
    int m_maxFiresStressIncrease = 0;
    float m_currentHealth = 0.0f;
    float m_reliabilityFactor = 1.0f;
    float m_timeUntilUnreliableStart = c_never;
    float m_currentReliabilityCountup = 0.0f;
    bool m_isCurrentlyUnreliable = false;
    float m_unreliableToBrokenCountdown = 0.0f;
    float m_timeToAnimation = 0.0f;
    bool m_repairedThisFrame = false;
    std::string m_systemName;
    float m_timeSinceRepair = c_never;
    bool m_showingDisable = false;
    bool m_isInvicible = false;

private:
    void PlayRandomShake();
    void Destroyed();
    float m_balanceValue = -1.0f;
};
