// What makes something in space a target: its team, its tag state, its motion, the egg-shaped
// volume aim errors fall into, its stealth and EMP state, and the kind the registry counts it as.
// Its owner (a ship, turret, outpost part) registers it with the TargetManager while active.
//
// The EMP countdown runs in UpdateList's frame set, not the fixed set: the finders that read the
// disable choose in the frame set too, so a record's EMP ends in the same pass they see, and a
// frame that runs no fixed step still counts its time down.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine
class ShipMotionControllerBase;
class ShipShieldDamageable;

// An aim point on a target.
class SubTarget : public engine::Component {};

// The record's tag state as the player's tagging sees it (taggable, tagged, a navigation mark,
// the scanner's mark shown).
struct TargetTagState {
    bool m_taggable = true;
    bool m_tagged = false;
    bool m_navigationTaggable = false;
    bool m_scannerOn = true;
    void VisitFields(engine::FieldVisitor& v);
};

class TargetIdentifier : public engine::Component, public UpdateList::ManualUpdateable {
public:
    enum class TargetType : int32_t { PlayerTeam = 0, EnemyTeam = 1 };
    enum class CountableShipTypeRegister : int32_t {
        None = 0,
        Docker = 1,
        DroneCarrier = 2,
        Mothership = 3,
        Hacker = 4,
        Champion = 5
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    // A record destroyed while registered leaves the registry, so its lists never hold a dead one.
    void OnDestroy() override;
    void Tick() override;
    // The EMP countdown over `dt` seconds.
    void TickEMP(float dt);

    // The finders ask these of every record they walk, so they stay inline.
    bool IsTagged() const { return !m_requiresTag || m_isStealthModeActive || m_taggableItem.m_tagged; }
    bool IsTaggable() const;
    void SetTagged() { m_taggableItem.m_tagged = true; }
    void SetScannerOff() { m_taggableItem.m_scannerOn = false; }
    TargetTagState& GetTaggableItem() { return m_taggableItem; }
    const TargetTagState& GetTaggableItem() const { return m_taggableItem; }

    void SetStealthMode(bool stealth);
    virtual bool IsStealthed() const { return m_isStealthModeActive; }

    bool CanPriorityTag() const { return m_allowPriorityTag; }
    bool IsPriorityTagged() const;
    bool IsPriorityHighlight() const;

    // The longer of the time left and `forDuration`.
    void SetDisabledFromEMP(float forDuration);
    bool IsDisabledFromEMP() const { return m_isDisabledFromEMP; }
    float GetEMPCountdown() const { return m_empCountdown; }

    // Without a facing filter anyone may aim; with one, only from strictly in front of the plane.
    bool CanTargetFromPosition(const engine::Vector3& worldPosition) const {
        return !m_facingFilterForAim || InFrontOfFacing(worldPosition);
    }
    // A random point of the aim volume, in the target's local space.
    engine::Vector3 GetRandomPositionWithin() const;
    // The aim volume's per-axis lerp: r in -1..1 picks between the centre and either face.
    static engine::Vector3 WonkyLerp(const engine::Vector3& centre, const engine::Vector3& halfExtent,
                                     const engine::Vector3& r);
    engine::Vector3 GetInaccuracySize() const;
    SubTarget* GetRandomSubTarget() const;
    const std::vector<engine::Handle<SubTarget>>& GetSubTargets() const { return m_subTargets; }
    ShipMotionControllerBase* GetMovementController() const;
    // The main target transform, or the record's own (most records have none of their own).
    engine::Transform& GetMainTransform() const {
        return m_mainTargetTransform.GetSlotIndex() == 0 ? GetGameObject().GetTransform() : MainTransformOrOwn();
    }
    TargetType GetTargetType() const { return m_targetType; }
    CountableShipTypeRegister GetRegisterType() const { return m_shipRegisterType; }
    ShipShieldDamageable* GetShields() const;
    bool IsNonStandard() const { return m_isNonStandard; }
    bool IsDrone() const { return m_isDrone; }
    bool IsMothership() const { return m_isMothership; }
    bool IsHighPriority() const { return m_highPriorityTarget; }
    bool ShouldIgnore() const { return m_ignore; }
    bool RequiresTag() const { return m_requiresTag; }
    void SetFleeingMidDistance(bool fleeing) { m_isFleeingAndMidDistance = fleeing; }
    bool IsFleeingMidDistance() const { return m_isFleeingAndMidDistance; }

    virtual float GetEvasiveness() const { return 0.0f; }
    virtual engine::Vector3 GetVelocity() const;
    virtual engine::Vector3 GetPredictVelocity() const;
    virtual engine::Vector3 GetPosition() const;

    TargetType m_targetType = TargetType::EnemyTeam;
    std::vector<engine::Handle<SubTarget>> m_subTargets;
    bool m_requiresTag = true;
    TargetTagState m_taggableItem;
    engine::Handle<ShipMotionControllerBase> m_movementController;
    engine::Vector3 m_eggScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 m_eggScaleCentre{};
    engine::Handle<engine::Transform> m_mainTargetTransform;
    bool m_facingFilterForAim = false;
    engine::Handle<engine::Transform> m_facingNormal;
    bool m_highPriorityTarget = false;
    bool m_isNonStandard = false;
    bool m_ignore = false;
    bool m_isDrone = false;
    bool m_isMothership = false;
    CountableShipTypeRegister m_shipRegisterType = CountableShipTypeRegister::None;
    engine::Handle<ShipShieldDamageable> m_targetShield;
    engine::Handle<engine::ParticleSystem> m_empParticles;
    bool m_allowPriorityTag = true;

    bool m_isStealthModeActive = false;
    bool m_isDisabledFromEMP = false;
    float m_empCountdown = 0.0f;
    bool m_isFleeingAndMidDistance = false;

private:
    bool InFrontOfFacing(const engine::Vector3& worldPosition) const;
    engine::Transform& MainTransformOrOwn() const;
};
