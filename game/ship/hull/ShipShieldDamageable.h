// One shield section: a damage receiver in space that takes direct hits before they reach what lies
// behind it. Up (health above 0, colliders on) or down (health 0, colliders off, hits pass
// through); it recharges after a pause since the last hit at the rate its recharge policy gives,
// jumping at once to m_initialRechargePercentage of full health when it recharges from nothing.
// While the shield generator is destroyed it stays down; while overdrive runs it loses no health.
// Its colliders sit on its own object, outside the hull, so that shots from space meet it first.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class ClipPlayer;
class Collider;
class Renderer;
}  // namespace engine
class ReusableGradient;
class ShipShieldRechargeSettingBase;
class ShipSystemHealth;

class ShipShieldDamageable : public DamageReceiver, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    // A hit handed on by the section's damage receiver; pass-through hits are not direct.
    void OnDamageTaken(const DamageInformation& di, float amount, const engine::Vector3& position,
                       const engine::Vector3& normal, bool isDirect);
    bool AcceptDamage() const { return m_health > 0.0f; }

    // DamageReceiver: a direct hit is the section's; a splash hit's share it does not absorb
    // passes on to what lies around the hit point.
    void DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) override;
    void DoPassThroughDamage(const DamageInformation& info, float amount) override;
    bool AcceptsDamage() const override { return AcceptDamage(); }
    bool CanStick() const override { return false; }
    bool IsExternalCollider() const override { return true; }
    float GetDamageAbsorbance() const override { return m_damageAbsorbFactor; }

    float GetNormalisedHealth() const { return m_health / m_startingHealth; }
    float GetRechargeRate() const;
    float GetRechargeDelay() const;
    float GetRechargeDelayZeroHP() const;
    float GetCurrentRechargeSpeed(bool& isRecharging) const;
    bool DidRechargeLastFrame() const { return m_rechargedPreviousFrame; }
    bool IsOverdriveActive() const { return m_isOverdriveActive; }
    void SetOverdrive(bool on) { m_isOverdriveActive = on; }
    void SetNearlyInvincible(bool on) { m_nearlyInvincible = on; }
    bool DidDropHealthBelowLastFrame(float threshold) const;
    void ReplenishMax();
    void SetEmpty();
    void SetDestroyed();
    void SetColliderStatus(bool on);
    float GetHealth() const { return m_health; }
    float GetShownColourValue() const { return m_lastShieldValue; }

    float m_startingHealth = 1000.0f;
    engine::Handle<ShipSystemHealth> m_usesSystemHealth;
    std::string m_hitAudioEvent;
    std::string m_destroyAudioEvent = "SHIELD_SMASH";
    std::string m_rechargeName;
    engine::Handle<engine::Component> m_audioVoice;
    engine::Handle<ShipShieldRechargeSettingBase> m_rechargeInfo;
    engine::Handle<engine::ClipPlayer> m_shieldAnimations;
    engine::Handle<engine::Renderer> m_renderer;
    ReusableGradient* m_shieldColourGradient = nullptr;
    engine::Handle<engine::Component> m_upgradeSystem;
    engine::Handle<engine::Component> m_balanceInfluencer;
    bool m_invincibleIfGeneratorActive = false;
    bool m_resistAsteroidDamage = false;
    bool m_useDifficultyScaling = true;
    bool m_useDifficultyScalingOverallOnly = true;
    bool m_gunshipHack = false;
    bool m_doRumble = false;
    float m_initialRechargePercentage = 0.0f;
    bool m_useDockerMultiplier = false;
    float m_asteroidHitDamageMultiplier = 1.0f;
    float m_damageAbsorbFactor = 1.0f;
    float m_health = 0.0f;
    float m_lastHealth = 0.0f;
    float m_timeSinceHit = 0.0f;
    bool m_rechargedPreviousFrame = false;
    std::vector<engine::Handle<engine::Collider>> m_colliders;
    bool m_useBalanceInfluencer = false;
    bool m_isOverdriveActive = false;
    float m_lastShieldValue = -1.0f;
    bool m_nearlyInvincible = false;
    // The four effect clips, by name.
    std::string m_hitEffectName;
    std::string m_rechargeStartEffectName;
    std::string m_rechargeFinishEffectName;
    std::string m_destroyedEffectName;
    float m_timeSinceStart = 0.0f;

private:
    void PlayEffect(const std::string& clip);
    void KnockDown();
    void CacheColliders();
    bool m_collidersCached = false;
};
