// Flak: bursts once it has flown about the distance to the target it was fired at (4 % either
// way), or earlier on a direct contact. The contact itself does no damage; the burst's splash does.
#pragma once

#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/combat/weapons/ShipProjectile.h"

class ShipProjectileExplodeAfterDistance : public ShipProjectile {
public:
    static constexpr float c_maxFlightDistance = 1200.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void SetUp(const WeaponDefinition& wd, const engine::Vector3& startPos, const engine::Vector3& direction,
               const engine::Vector3& inheritedVelocity, float damageMultiplier, DamageTeam damageTeam,
               CharacterAvatar* fromCharacter, float powerScaleNormalised, TargetIdentifier* fromTarget,
               float targetDistance) override;
    const ShipProjectileBatch::RayInformation& DoPreUpdate() override;
    void DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) override;

    float GetTargetDistance() const { return m_targetDistance; }
    float GetDistanceSoFar() const { return m_distSoFar; }

    bool m_doHitEffect = true;
    CommonObjectPoolReferences::ExplosionType m_hitEffectType = CommonObjectPoolReferences::ExplosionType::Flak;
    float m_effectScale = 1.0f;
    float m_splashSize = 5.0f;

private:
    void Burst();

    float m_targetDistance = 0.0f;
    float m_distSoFar = 0.0f;
    DamageInformation m_splashDamageInformation;
};
