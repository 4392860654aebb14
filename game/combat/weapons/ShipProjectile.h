// The standard shot in space: flies straight from its barrel with the firing ship's velocity
// added, finds its hit by one batched ray per fixed step (from three quarters of a step behind it
// to one step ahead of where it will be), damages the first receiver that ray meets and goes back
// to the pool on a hit or after flying 1000 units of its own speed.
#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/weapons/ShipProjectileBatch.h"
#include "game/frame/core/DamageInformation.h"

namespace engine {
class Transform;
}
class CharacterAvatar;
class ProjectileEffectScaler;
class TargetIdentifier;
class WeaponDefinition;

class ShipProjectile : public engine::Component, public ShipProjectileBatch::IProjectile {
public:
    static constexpr float c_splashSize = 2.5f;
    static constexpr float c_flightDistance = 1000.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDisable() override;

    virtual void SetUp(const WeaponDefinition& wd, const engine::Vector3& startPos, const engine::Vector3& direction,
                       const engine::Vector3& inheritedVelocity, float damageMultiplier, DamageTeam damageTeam,
                       CharacterAvatar* fromCharacter, float powerScaleNormalised, TargetIdentifier* fromTarget,
                       float targetDistance);
    const ShipProjectileBatch::RayInformation& DoPreUpdate() override;
    void DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) override;

    const DamageInformation& GetDamageInformation() const { return m_damageInformation; }
    float GetCurrentTime() const { return m_currentTime; }

    // What every step reads comes first, next to the batch's interface, so that a step reads one
    // short stretch of the shot rather than four scattered cache lines; the damage only on a hit.
    const WeaponDefinition* m_weaponDefinition = nullptr;
    engine::Vector3 m_direction;
    engine::Vector3 m_inheritedVelocity;
    engine::Vector3 m_movementDir;
    float m_currentTime = 0.0f;
    // Its own transform, kept from set-up: each step reads and moves it without going through
    // the game object.
    engine::Transform* m_transform = nullptr;
    ShipProjectileBatch::RayInformation m_rayInformation;
    float m_damageMultiplier = 1.0f;
    engine::Handle<ProjectileEffectScaler> m_effectScaler;
    DamageInformation m_damageInformation;

protected:
    void ReturnToPool();
};
