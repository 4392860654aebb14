// The damage record every weapon, impact and hazard hands its receivers.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"

// Holds one hit as plain data: whoever deals the damage fills in the public fields or calls the
// setters, and receivers read it back through the getters. The sphere search takes the splash
// size, the two damage amounts and the loose flag straight from the fields. A fresh record has
// zero damage, no splash and multipliers of 1, so the amounts must be set before it is handed on.
class CharacterAvatar;
class TargetIdentifier;

enum class DamageType : int32_t { InitialDoSplash = 0, DirectOnly = 1 };
enum class DamageSource : int32_t {
    ShipWeaponStandard = 0,
    InternalWeapon = 1,
    ShipImpact = 2,
    Fire = 3,
    ExplosiveBarrel = 4
};
// Chooses the splash layer mask in DamageLayers::ForTeam, where All takes the default branch.
enum class DamageTeam : int32_t { All = 0, PlayerSource = 1, EnemySource = 2 };
enum class EffectHintType : int32_t {
    NoEffect = 0,
    ProjectileType = 1,
    EnergyType = 2,
    PunchEffect = 3,
    ExplosiveType = 4,
    HeavyLaserType = 5
};

struct DamageInformation {
    DamageType m_damageType = DamageType::DirectOnly;
    DamageSource m_damageSource = DamageSource::ShipWeaponStandard;
    DamageTeam m_damageTeam = DamageTeam::All;
    EffectHintType m_effectHintType = EffectHintType::NoEffect;
    // Distance at which splash has fallen to m_minDamage; at 0 or below the sphere search reaches
    // nobody.
    float m_splashSize = 0.0f;
    float m_maxDamage = 0.0f;
    float m_minDamage = 0.0f;
    float m_shieldMultiplier = 1.0f;
    float m_hullMultiplier = 1.0f;
    float m_armourMultiplier = 1.0f;
    bool m_suppressHitAudio = false;
    bool m_looseDistance = false;
    // Not owned, and unlike the handle below it does not become null when the character is
    // destroyed.
    CharacterAvatar* m_fromCharacter = nullptr;
    // The target record of the ship that dealt it, or none (read with .Get() where the type is known).
    engine::Handle<TargetIdentifier> m_fromTarget;

    void SetMultipliers(float shield, float hull, float armour) {
        m_shieldMultiplier = shield;
        m_hullMultiplier = hull;
        m_armourMultiplier = armour;
    }
    // The larger amount comes first; nothing checks the order, and swapped values would make
    // splash grow with distance.
    void SetDamageAmount(float maxDamage, float minDamage) {
        m_maxDamage = maxDamage;
        m_minDamage = minDamage;
    }
    // Once set it stays: a record that reaches loosely keeps doing so.
    void SetLooseDistance() { m_looseDistance = true; }
    void SetEffectHintType(EffectHintType type) { m_effectHintType = type; }
    void SetSuppressHitAudio(bool suppress) { m_suppressHitAudio = suppress; }

    float GetShieldMultiplier() const { return m_shieldMultiplier; }
    float GetHullMultiplier() const { return m_hullMultiplier; }
    float GetArmourMultiplier() const { return m_armourMultiplier; }
    bool UseLooseDistance() const { return m_looseDistance; }
    EffectHintType GetEffectHintType() const { return m_effectHintType; }
    bool SuppressHitAudio() const { return m_suppressHitAudio; }
    DamageTeam GetDamageTeam() const { return m_damageTeam; }
    float GetMaxDamage() const { return m_maxDamage; }
    float GetMinDamage() const { return m_minDamage; }
    float GetSplashRange() const { return m_splashSize; }
    DamageType GetDamageType() const { return m_damageType; }
    DamageSource GetDamageSource() const { return m_damageSource; }
    CharacterAvatar* GetFromCharacter() const { return m_fromCharacter; }
};
