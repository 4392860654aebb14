// An instant-hit shot: on its first step it casts 1000 units along its direction at once, damages
// what it meets and draws its line to the hit (or to the far end); then the line drifts with the
// firer's velocity, slowing, and goes after half a second.
#pragma once

#include "engine/core/Handle.h"
#include "game/combat/weapons/ShipProjectile.h"

class SimpleBeamDisplay;

class ShipProjectileInstant : public ShipProjectile {
public:
    static constexpr float c_range = 1000.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void SetUp(const WeaponDefinition& wd, const engine::Vector3& startPos, const engine::Vector3& direction,
               const engine::Vector3& inheritedVelocity, float damageMultiplier, DamageTeam damageTeam,
               CharacterAvatar* fromCharacter, float powerScaleNormalised, TargetIdentifier* fromTarget,
               float targetDistance) override;
    const ShipProjectileBatch::RayInformation& DoPreUpdate() override;
    void DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) override;

    bool HasDoneInitial() const { return m_doneInitial; }

    engine::Handle<SimpleBeamDisplay> m_beamDisplay;
    float m_timeToRemove = 0.5f;

private:
    float m_removeTimer = 0.0f;
    bool m_doneInitial = false;
};
