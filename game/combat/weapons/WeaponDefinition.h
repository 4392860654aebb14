// A ship weapon's design data: what one shot spawns (a pooled projectile or beam), how fast it
// fires and in what bursts, the damage of a hit against shields, hull and armour, the audio events
// it posts and the texts and figures shown for it. Shared read-only by every turret that carries it;
// the running state of a turret's weapon is a WeaponFiringMethods::WeaponState.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/content/EnumNames.h"
#include "engine/content/Asset.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/pools/PoolTemplate.h"

class WeaponDefinition : public engine::Asset {
public:
    enum class WeaponFireMethod : int32_t { Projectile = 0, Beam = 1 };

    using engine::Asset::GetName;  // the asset's own name; GetName(mark) is the weapon's text

    void VisitFields(engine::FieldVisitor& v) override;
    // Logs what keeps the weapon from firing (the content check reports it with the file).
    void OnLoaded() override;
    // Empty when the definition can fire; else "field: what is wrong" for the first fault found.
    std::string FindContentFault() const;
    // A definition with a fault fires nothing.
    bool CanFire() const { return FindContentFault().empty(); }

    WeaponFireMethod GetFireMethod() const { return m_weaponFireMethod; }
    const PoolTemplate& GetProjectile() const { return m_projectilePrefab; }
    float GetDamage() const { return m_damage; }
    float GetDamageMultiplierShield() const { return m_damageMultiplierShield; }
    float GetDamageMultiplierHull() const { return m_damageMultiplierHull; }
    float GetDamageMultiplierArmour() const { return m_damageMultiplierArmour; }
    EffectHintType GetEffectHintType() const { return m_effectHintType; }
    float GetFireDelay() const { return m_fireDelay; }
    int32_t GetBurstCount() const { return m_burstCount; }
    float GetBurstDelay() const { return m_burstDelay; }
    int32_t GetNumProjectilesToFire() const { return m_numProjectilesToFire; }
    float GetMaxBeamDuration() const { return m_maxBeamDuration; }
    float GetMinInitialDelay() const { return m_minInitialDelay; }
    bool GetAimAheadFrame() const { return m_aimAheadFrame; }
    float GetAimMultiplier() const { return m_aimSkillMultiplier; }
    float GetAutoSwitchRangeLimitation() const { return m_autoSwitchRangeLimitation; }
    const std::string& GetFireAudioEventName() const { return m_fireAudioEvent; }
    const std::string& GetBeamCloseAudioEventName() const { return m_beamStopAudioEvent; }
    const std::string& GetSpinUpEvent() const { return m_spinUpEvent; }
    const std::string& GetSpinDownEvent() const { return m_spinDownEvent; }
    const std::string& GetChargeUpEvent() const { return m_chargeStartEvent; }
    const std::string& GetChargeEndEvent() const { return m_chargeEndEvent; }
    bool RequiresPower() const { return m_requiresPower; }
    bool UseSpinUpEvents() const { return m_useSpinUpDownEvents; }
    bool UseChargeUpEvents() const { return m_useChargeEvents; }
    bool UseAlternatingTransforms() const { return m_alternateTransforms; }
    bool DoesSingleHitDamage() const { return m_doesSingleHitDamage; }

    // A beam weapon moves nothing, whatever speed it is given.
    // Inline: every shot in flight asks for it twice a step.
    float GetMovementSpeed() const {
        return m_weaponFireMethod == WeaponFireMethod::Beam ? 0.0f : m_projectileMovementSpeed;
    }
    // The pool key of the template, looked up once.
    int32_t GetProjectileObjectId() const;
    // Damage per second as the upgrade statistics show it; with `adjust`, times the display
    // adjust. A rate with nothing to divide by (no burst and no gap) is 0.
    float GetDPS(bool adjust) const;
    // The name text with "{0}" replaced by the mark number.
    std::u16string GetName(int32_t markIndex) const;

    PoolTemplate m_projectilePrefab;
    float m_projectileMovementSpeed = 0.0f;
    bool m_aimAheadFrame = false;
    WeaponFireMethod m_weaponFireMethod = WeaponFireMethod::Projectile;
    bool m_alternateTransforms = false;
    int32_t m_numProjectilesToFire = 1;
    float m_fireDelay = 0.0f;
    int32_t m_burstCount = 0;
    float m_burstDelay = 0.0f;
    float m_damage = 0.0f;
    float m_maxBeamDuration = 0.0f;
    std::string m_fireAudioEvent;
    std::string m_beamStopAudioEvent;
    EffectHintType m_effectHintType = EffectHintType::NoEffect;
    float m_damageMultiplierShield = 1.0f;
    float m_damageMultiplierHull = 1.0f;
    float m_damageMultiplierArmour = 1.0f;
    std::string m_weaponName;  // language key
    bool m_useSpinUpDownEvents = false;
    std::string m_spinUpEvent;
    std::string m_spinDownEvent;
    float m_minInitialDelay = 0.0f;
    bool m_useChargeEvents = false;
    std::string m_chargeStartEvent;
    std::string m_chargeEndEvent;
    bool m_requiresPower = true;
    float m_aimSkillMultiplier = 1.0f;
    float m_dpsDisplayAdjust = 1.0f;
    bool m_doesSingleHitDamage = false;
    float m_autoSwitchRangeLimitation = 0.0f;  // 0 = none
    mutable int32_t m_projectileObjectId = 0;  // 0 = not looked up yet

private:
    // Whether the template carries a projectile or beam, checked once per template.
    mutable int32_t m_shotCheckedFor = 0;
    mutable bool m_templateHasShot = false;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct engine::EnumNames<WeaponDefinition::WeaponFireMethod> {
    static constexpr std::array<const char*, 2> names{"Projectile", "Beam"};
};
