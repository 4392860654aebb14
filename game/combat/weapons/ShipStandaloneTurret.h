// A gun mount that aims and fires its turret weapons by itself: the guns of enemy structures and
// large ships that no gunner or ship instruction drives. Each frame it takes its finder's best
// target, leads it with the first weapon's projectile speed, turns a yaw node and a pitch node
// towards that point with limited acceleration, speed and range, and fires while the point is in
// range and in front of the muzzle. Attack runs switch its attack; an optional animation is waited
// for after each switch.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/npc/IStandaloneTurretAttack.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class EvasivenessHelpers;
class ShipTurretPowerProviderBase;
class ShipTurretWeapon;
class TargetFinderBase;
class TargetIdentifier;

class ShipStandaloneTurret : public engine::Component,
                             public IStandaloneTurretAttack,
                             public UpdateList::ManualUpdateable {
public:
    static constexpr float c_randomOffsetLifetime = 10.0f;
    static constexpr float c_fireAlignment = 0.9f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }
    void Tick() override;
    void TickFor(float dt);

    void SetAttackEnabled(bool enabled) override;
    // One step of the mount towards a yaw and a pitch, in degrees.
    void UpdateAim(float aimXTarget, float aimYTarget, float dt);

    bool IsAttackEnabled() const { return m_enabled; }
    float GetYaw() const { return m_angleX; }
    float GetPitch() const { return m_angleY; }
    float GetAnimationCountdown() const { return m_animationCountdown; }
    const engine::Vector3& GetRandomOffset() const { return m_randomOffset; }
    // Whether the last tick set its weapons firing.
    bool IsFiring() const { return m_firing; }

    std::vector<engine::Handle<ShipTurretWeapon>> m_shipTurrets;
    engine::Handle<TargetFinderBase> m_targetFinder;
    float m_maxRotationY = 0.0f;
    float m_maxRotationX = 0.0f;
    float m_minRotationY = 0.0f;
    float m_minRotationX = 0.0f;
    engine::Handle<engine::Transform> m_rotationNodeY;
    engine::Handle<engine::Transform> m_rotationNodeX;
    engine::Handle<engine::Transform> m_currentAimingDirectionNode;
    float m_aimSpeedDegrees = 90.0f;
    float m_aimAcceleration = 180.0f;
    float m_damping = 10.0f;
    engine::Handle<EvasivenessHelpers> m_evasivenessHelper;
    // Read from content but without effect on the aim: the mount's dynamics are its inaccuracy.
    bool m_useEnemyInaccuracyScaling = true;
    bool m_enabled = true;
    bool m_doEnableAnimation = false;
    engine::Handle<engine::Animator> m_animator;
    std::string m_animatorEnabledFlag = "IsAttacking";
    float m_waitForAnimationLength = 1.0f;
    engine::Handle<TargetIdentifier> m_thisIdentifier;
    bool m_usePowerProvider = false;
    engine::Handle<ShipTurretPowerProviderBase> m_powerProvider;
    float m_firingRange = 1000.0f;

private:
    // Turns the mount towards the target's aim point; whether that point is in range and ahead of
    // the muzzle, with its distance.
    bool AimAt(const TargetIdentifier& target, float dt, float& distance);
    void SetWeaponsFiring(bool firing, float distance);

    float m_angleX = 0.0f;
    float m_angleY = 0.0f;
    float m_xRotateVelocity = 0.0f;
    float m_yRotateVelocity = 0.0f;
    float m_timeToNewRandomOffset = 0.0f;
    engine::Vector3 m_randomOffset{};
    engine::Handle<TargetIdentifier> m_previousTarget;
    float m_animationCountdown = 0.0f;
    bool m_firing = false;
};
