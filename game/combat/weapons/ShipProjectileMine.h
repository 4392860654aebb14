// A magnetic mine: laid with a small random spread, it drifts to a stop, is drawn towards a hull
// within 200 units for a while, and sticks to the first outside hull it meets after its first half
// second, kicking that ship. It harms nothing itself. The player ship's EMP pulse throws it off:
// it drifts away from the pulse and expires within a second.
#pragma once

#include "engine/core/Handle.h"
#include "game/combat/weapons/ShipProjectile.h"
#include "game/ship/reactor/EMPAffectedMine.h"

namespace engine {
class Collider;
class GameObject;
class TrailRenderer;
}  // namespace engine
class DamageReceiver;
class EMPController;
class TargetFinderTurret;

class ShipProjectileMine : public ShipProjectile, public EMPAffectedMine {
public:
    static constexpr float c_magnetRange = 200.0f;
    // Contacts sooner than this after laying are ignored, so a mine does not stick to its layer.
    static constexpr float c_armTime = 0.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void SetUp(const WeaponDefinition& wd, const engine::Vector3& startPos, const engine::Vector3& direction,
               const engine::Vector3& inheritedVelocity, float damageMultiplier, DamageTeam damageTeam,
               CharacterAvatar* fromCharacter, float powerScaleNormalised, TargetIdentifier* fromTarget,
               float targetDistance) override;
    const ShipProjectileBatch::RayInformation& DoPreUpdate() override;
    void DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) override;
    void DisableFromEMP(const engine::Vector3& empSource, const engine::Vector3& velocity) override;

    bool HasHit() const { return m_hasHit; }
    bool IsDisabledByEmp() const { return m_disabledByEmp; }
    const engine::Vector3& GetVelocity() const { return m_velocity; }
    TargetIdentifier* GetTarget() const;
    bool IsRegisteredWithEMP() const { return static_cast<bool>(m_emp); }

    engine::Handle<TargetFinderTurret> m_targetFinder;
    float m_maxLifetime = 30.0f;
    float m_initialRandomAngle = 15.0f;
    float m_initialMovementTime = 0.5f;
    float m_magnetAcceleration = 100.0f;
    float m_maxMagnetTime = 3.0f;
    engine::Handle<engine::TrailRenderer> m_trailRenderer;
    engine::Handle<engine::GameObject> m_audioVoice;

private:
    float Speed() const;
    void Stick(DamageReceiver& receiver, engine::Collider* collider, const engine::Vector3& hitPoint);

    engine::Handle<TargetIdentifier> m_target;
    engine::Handle<EMPController> m_emp;
    engine::Vector3 m_velocity;
    bool m_hasHit = false;
    bool m_disabledByEmp = false;
};
