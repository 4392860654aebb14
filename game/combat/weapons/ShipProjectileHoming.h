// A homing missile: each step it asks its finder for a target and, while that target lies ahead
// (more than a narrow cone's worth in front), turns towards it at a limited rate. A target behind
// it is dropped for the step, so the missile flies straight and looks again on the next one.
#pragma once

#include "engine/core/Handle.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/combat/weapons/ShipProjectile.h"

namespace engine {
class TrailRenderer;
}
class TargetFinderTurret;

class ShipProjectileHoming : public ShipProjectile {
public:
    static constexpr float c_maxFlightDistance = 1200.0f;
    // d . forward must exceed this for the missile to steer.
    static constexpr float c_aheadDot = 0.1f;

    void VisitFields(engine::FieldVisitor& v) override;
    void SetUp(const WeaponDefinition& wd, const engine::Vector3& startPos, const engine::Vector3& direction,
               const engine::Vector3& inheritedVelocity, float damageMultiplier, DamageTeam damageTeam,
               CharacterAvatar* fromCharacter, float powerScaleNormalised, TargetIdentifier* fromTarget,
               float targetDistance) override;
    const ShipProjectileBatch::RayInformation& DoPreUpdate() override;
    void DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) override;

    TargetIdentifier* GetTarget() const { return m_target.Get(); }

    engine::Handle<TargetFinderTurret> m_targetFinder;
    float m_maxRotateSpeed = 90.0f;
    engine::Handle<engine::TrailRenderer> m_trailRenderer;
    bool m_doHitEffect = true;
    CommonObjectPoolReferences::ExplosionType m_hitEffectType =
        CommonObjectPoolReferences::ExplosionType::MissileImpact;
    float m_effectScale = 1.0f;

private:
    void Steer(float dt);

    engine::Handle<TargetIdentifier> m_target;
};
