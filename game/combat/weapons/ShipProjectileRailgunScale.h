// A railgun slug drawn as a streak stretched over the distance it has covered (capped). A hit
// stops it at the hit point, where the streak shrinks away; a slug hitting on its very first step
// shows half the distance it covered, so point-blank shots still read as a streak.
#pragma once

#include "engine/core/Handle.h"
#include "game/combat/weapons/ShipProjectile.h"

namespace engine {
class Transform;
}

class ShipProjectileRailgunScale : public ShipProjectile {
public:
    static constexpr float c_maxFlightDistance = 2000.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void SetUp(const WeaponDefinition& wd, const engine::Vector3& startPos, const engine::Vector3& direction,
               const engine::Vector3& inheritedVelocity, float damageMultiplier, DamageTeam damageTeam,
               CharacterAvatar* fromCharacter, float powerScaleNormalised, TargetIdentifier* fromTarget,
               float targetDistance) override;
    const ShipProjectileBatch::RayInformation& DoPreUpdate() override;
    void DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) override;
    void SetLength(float lenTarget);

    float GetCurrentLength() const { return m_currentLength; }
    bool HasHit() const { return m_hasHit; }

    engine::Handle<engine::Transform> m_beamScalePosition;
    float m_maxLength = 300.0f;
    float m_postHitCountdown = 0.75f;
    float m_scaleAdjust = 0.1f;

private:
    // The streak after a hit or at the end of its flight: counts down and shrinks; true when done.
    bool FadeOut(float dt);

    bool m_hasHit = false;
    float m_timer = 0.0f;
    float m_currentLength = 0.0f;
    float m_totalLength = 0.0f;
    bool m_hasDoneInitial = false;
};
