// What the ship's systems and shields read of one hit. Combat's damage receivers fill it from their
// own damage record and hand it on; the ship never sees the record itself.
#pragma once

#include <cstdint>

struct ShipDamageInfo {
    enum class EffectHint : int32_t { NoEffect, ProjectileType, ExplosiveType, EnergyType, HeavyLaserType };

    bool m_fromCharacter = false;  // dealt by a character aboard (a boarder)
    bool m_isShipImpact = false;   // a collision, such as an asteroid
    bool m_suppressHitAudio = false;
    float m_shieldMultiplier = 1.0f;  // how much of it a shield takes
    EffectHint m_effectHint = EffectHint::ProjectileType;
};
