// A real meteor of a shower: a pooled object launched at the point where its target will be. It
// flies straight, tumbles between two random axes, and finds its hit by the projectiles' batched
// ray each fixed step; a hit does splash damage (ten times as much to an enemy) and leaves an
// impact. It goes back to the pool on a hit, once its travel time is up, or when switched off.
#pragma once

#include <array>
#include <span>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/combat/weapons/ShipProjectileBatch.h"
#include "game/frame/core/DamageInformation.h"

class TargetIdentifier;

class RandomEventMeteor : public engine::Component, public ShipProjectileBatch::IProjectile {
public:
    static constexpr float c_splashSize = 2.5f;
    static constexpr float c_enemyDamageFactor = 10.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDisable() override;

    void Setup(TargetIdentifier* target, const engine::Vector3& spawnPos, const engine::Vector3& targetPos);
    const ShipProjectileBatch::RayInformation& DoPreUpdate() override;
    void DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) override;

    const DamageInformation& GetDamageInformation() const { return m_damageInformation; }
    const engine::Vector3& GetMovementDir() const { return m_movementDir; }
    float GetCurrentTime() const { return m_currentTime; }
    // Seconds a meteor that hits nothing flies before it goes back.
    float GetTravelTime() const;

    float m_damage = 0.0f;
    float m_movementSpeed = 0.0f;
    float m_travelDistanceBeforeRepool = 3000.0f;
    CommonObjectPoolReferences::MeteorSize m_size = CommonObjectPoolReferences::MeteorSize::Small;
    float m_minAngularVelocity = 0.0f;
    float m_maxAngularVelocity = 0.0f;

private:
    void ReturnToPool();

    float m_currentTime = 0.0f;
    engine::Handle<TargetIdentifier> m_target;
    engine::Vector3 m_angularVelocityAxis1;
    engine::Vector3 m_angularVelocityAxis2;
    float m_angularVelocityAngle = 0.0f;
    float m_tumbleTime = 1.0f;
    engine::Vector3 m_movementDir;
    engine::Vector3 m_distanceTraveledThisFrame;
    DamageInformation m_damageInformation;
    ShipProjectileBatch::RayInformation m_rayInformation;
    bool m_registered = false;
};

namespace engine {
template <>
struct EnumNames<CommonObjectPoolReferences::MeteorSize> {
    static constexpr std::array<const char*, 3> names{"Small", "Medium", "Large"};
};
}  // namespace engine
