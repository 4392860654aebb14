// The remaining behaviours of non-player ships: ambient traffic circling the scene, breaking away
// from the player ship, swarming a target, fleeing until out of sight, and the three ways a
// destroyed ship leaves the scene (a fighter after a random delay, a light cruiser leaving its
// wreckage, a mothership handed to the divider that takes it apart).
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/npc/INonPlayerShipDestroyer.h"
#include "game/combat/npc/NonPlayerShipAlignmentBookingShare.h"
#include "game/combat/npc/NonPlayerShipCombatInstruction.h"
#include "game/frame/pools/PoolTemplate.h"

class FighterWingMember;
class TargetFinderBase;

// Circles the scene's vertical axis at the radius and height where it first ran, and swings out
// for at least 5 s whenever the player ship comes near. Followers flock behind their leader.
class NonPlayerShipInstructionAmbientInMission : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

    float m_minDistanceFromPlayer = 300.0f;
    engine::Handle<FighterWingMember> m_fighterWingDetails;
    float m_maxDistFromWingLeaderWhileJoining = 200.0f;
    bool m_setUp = false;
    float m_currentY = 0.0f;
    float m_currentOrbitSize = 0.0f;
    float m_flyAwayTime = 0.0f;
};

// Heads for a point 2000 beyond the player ship (ahead of it, or on its far side), bent up or down.
class NonPlayerShipInstructionAwayFromPlayer : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

    float m_minRangeToReach = 400.0f;
    float m_maxRangeToReach = 800.0f;
    float m_maxTimeToOperate = 5.0f;
    float m_verticalBalance = 0.75f;
    bool m_useWingLogic = false;
    float m_preFlockTime = 3.0f;
    engine::Handle<FighterWingMember> m_wingDetails;
    float m_biasInFrontOfPlayerChance = 0.0f;
    float m_time = 0.0f;
    engine::Vector3 m_targetDirection;
};

// Circles the best target at a fixed distance on a great circle that turns 5 degrees a second.
class NonPlayerShipInstructionControlSwarm : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

    float m_swarmDuration = 40.0f;
    float m_alignDistance = 250.0f;
    engine::Handle<TargetFinderBase> m_targetIdentifier;
    float m_timer = 0.0f;
    engine::Vector3 m_rotateAxis{0.0f, 1.0f, 0.0f};
    engine::Vector3 m_alignmentDelta;
    bool m_hasAlignmentDelta = false;
};

// Flies away from the player ship; beyond 750 it no longer counts as an active enemy, and
// beyond 1500 it is removed.
class NonPlayerShipInstructionFleeAndDisappear : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override;
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

    engine::Handle<FighterWingMember> m_fighterWingDetails;
};

// What the three ways of leaving the scene when destroyed share: they cannot be cancelled, and
// they show and credit the hull's experience through the label template's pool.
class NonPlayerShipDestroyInstruction : public NonPlayerShipCombatInstruction {
public:
    // The pool key of the label template, kept from the first frame.
    void Awake() override;
    bool CanCancel() override { return false; }
    void DoCancel() override {}
    void DoFinish() override {}

    PoolTemplate m_fighterDestroyedOverlay;
    int32_t m_orFighterDestroyedOverlay = 0;

protected:
    void Award(bool evenZero) const {
        AwardExperience(m_fighterDestroyedOverlay, m_orFighterDestroyedOverlay, evenZero);
    }
};

// A fighter's end after a random delay. The elapsed time is not reset: a ship runs it once.
class NonPlayerShipInstructionDestroySelf : public NonPlayerShipDestroyInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;

    // A component that implements INonPlayerShipDestroyer.
    engine::Handle<engine::Component> m_destroyer;
    // The slot the ship holds by the player ship, given back before it goes.
    engine::Handle<NonPlayerShipAlignmentBookingShare> m_bookingShare;
    float m_delayMin = 0.0f;
    float m_delayMax = 0.0f;
    float m_t = 0.0f;
    float m_delay = 0.0f;
};

class NonPlayerShipInstructionDestroySelfLightCruiser : public NonPlayerShipDestroyInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;

    // The wreckage, inactive until the cruiser dies.
    engine::Handle<engine::GameObject> m_detachHierarchy;
};

// Stays at the head of the queue while its divider takes the mothership apart.
class NonPlayerShipInstructionDestroySelfMothership : public NonPlayerShipDestroyInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override {}
    InstructionBaseRunResult Run() override;

    engine::Handle<engine::Component> m_destroyer;
    bool m_hasDoneDestroy = false;
};
