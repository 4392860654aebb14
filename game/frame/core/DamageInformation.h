// The damage record every weapon, impact and hazard hands its receivers.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"

class CharacterAvatar;

enum class DamageType : int32_t { InitialDoSplash = 0, DirectOnly = 1 };
enum class DamageSource : int32_t {
    ShipWeaponStandard = 0,
    InternalWeapon = 1,
    ShipImpact = 2,
    Fire = 3,
    ExplosiveBarrel = 4
};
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
    float m_splashSize = 0.0f;
    float m_maxDamage = 0.0f;
    float m_minDamage = 0.0f;
    float m_shieldMultiplier = 1.0f;
    float m_hullMultiplier = 1.0f;
    float m_armourMultiplier = 1.0f;
    bool m_suppressHitAudio = false;
    bool m_looseDistance = false;
    CharacterAvatar* m_fromCharacter = nullptr;
};
