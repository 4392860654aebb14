// The instructions enemy fighters and similar small ships run from their playlists: launching
// from a carrier, idling (and fleeing when never or no longer engaged), circling the player
// ship, closing to a range, and the attack run of a fighter wing.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/npc/NonPlayerShipCombatInstruction.h"

class EvasivenessHelpers;
class FighterWingMember;
class NonPlayerShipStandardAIPlaylist;
class ShipTurretWeapon;
class TargetFinderBase;
class TargetFinderFighter;

// Flies straight out along the ship's own forward for a while, clear of the avoidance spheres.
class NonPlayerShipInstructionLaunchFromShip : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return false; }
    void DoBegin() override;
    void DoCancel() override { SetSoftCollider(true); }
    void DoFinish() override { SetSoftCollider(true); }
    InstructionBaseRunResult Run() override;

    float m_launchTime = 2.0f;
    float m_timer = 0.0f;

private:
    void SetSoftCollider(bool on) const;
};

// Drifts about the area's centre until a target is seen. The idle time carries over, reduced to
// 0.33 of itself, each time the ship goes idle again, and drives the decision to flee.
class NonPlayerShipInstructionIdle : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

    // Of the area's central points the one nearest the ship; the origin when there is none.
    engine::Vector3 NearestCentralPoint(size_t* count = nullptr) const;

    engine::Handle<TargetFinderFighter> m_targetFinder;
    engine::Handle<NonPlayerShipStandardAIPlaylist> m_playlist;
    engine::Handle<FighterWingMember> m_fighterWing;
    bool m_useWingFormation = false;
    float m_fleeAfterNeverTargeted = 35.0f;
    float m_fleeAfterTargeted = 80.0f;
    bool m_canFlee = true;
    float m_idleTime = 0.0f;
    engine::Vector3 m_centre;
    bool m_shouldRecentreAim = false;
};

// Circles the player ship close in for a while.
class NonPlayerShipInstructionOrbit : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override { m_time = 0.0f; }
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

    float m_maxTimeToOperate = 10.0f;
    float m_time = 0.0f;
};

// Closes on the best target until within range; waits while there is none to close on.
class NonPlayerShipInstructionReachRange : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

    float m_range = 300.0f;
    engine::Handle<TargetFinderBase> m_targetIdentifier;
};

// One attack run of a fighter wing: members keep close to the leader (joining with hysteresis)
// or make their own run, forming up on their side of the target before closing in with guns
// firing. The first member to finish breaks the whole wing's formation, which ends every
// member's run on its next tick.
class NonPlayerShipInstructionWingFormationAttack : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;
    std::string GetDebugInfo() override;

    bool IsJoiningLeader() const { return m_isJoiningLeader; }

    float m_maxRangeToReach = 250.0f;
    float m_maxDistFromWingLeader = 120.0f;
    float m_maxDistFromWingLeaderWhileJoining = 80.0f;
    float m_firingRange = 600.0f;
    float m_formDistance = 500.0f;
    float m_maxFiringTime = 4.0f;
    std::vector<engine::Handle<ShipTurretWeapon>> m_forwardWeaponsToFire;
    engine::Handle<TargetFinderBase> m_targetIdentifier;
    engine::Handle<EvasivenessHelpers> m_evasivenessHelpers;
    float m_attackSpeedMultiplier = 0.5f;
    bool m_useEnemyInaccuracyScaling = true;
    // Switched to attack while the guns fire.
    std::vector<engine::Handle<engine::Component>> m_turretsToToggle;
    engine::Handle<FighterWingMember> m_wingDetails;
    float m_verticalityOffset = 0.75f;
    bool m_countTowardsWingCount = false;

    float m_time = 0.0f;
    float m_firingTime = 0.0f;
    engine::Vector3 m_randomOffset;
    bool m_isJoiningLeader = false;
    engine::Vector3 m_formOffsetNormalised;
    bool m_isRegistered = false;

private:
    void StopAttack();
    // Without a wing membership the ship flies as a wing of one.
    bool LeadsWing() const;
    bool WingBroken() const;
    bool ExceedsWingLimit();
    void Fire(bool firing, float distance);
};
