// A spiralling shell: its visual rides on an offset node that rises sideways off the flight axis
// while a rotate node spins it about that axis. A contact bursts it there; with none it bursts after
// 250 units' worth of flight, splashing where its visual is, not where its axis is.
#pragma once

#include "engine/core/Handle.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/combat/weapons/ShipProjectile.h"

namespace engine {
class Transform;
}

class ShipProjectileCurved : public ShipProjectile {
public:
    static constexpr float c_burstDistance = 250.0f;
    static constexpr float c_splashSize = 15.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void SetUp(const WeaponDefinition& wd, const engine::Vector3& startPos, const engine::Vector3& direction,
               const engine::Vector3& inheritedVelocity, float damageMultiplier, DamageTeam damageTeam,
               CharacterAvatar* fromCharacter, float powerScaleNormalised, TargetIdentifier* fromTarget,
               float targetDistance) override;
    void DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) override;

    float m_rotateSpeed = 5.0f;
    float m_upSpeed = 2.0f;
    float m_maxUpMovement = 3.0f;
    engine::Handle<engine::Transform> m_rotateTransform;
    engine::Handle<engine::Transform> m_offsetTransform;
    CommonObjectPoolReferences::ExplosionType m_hitEffect = CommonObjectPoolReferences::ExplosionType::Medium;

private:
    void Explode();

    float m_upMovement = 0.0f;
};
