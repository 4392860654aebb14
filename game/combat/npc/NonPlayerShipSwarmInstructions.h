// What a swarm does. The carrier releases its drones (they bob out of their docking points, each
// out of step with the next, then slide to the full stroke and fly free) and later recalls them
// (it waits for every drone and lets the docked ones settle). Each drone waits docked, then holds
// its place in the wing's turning diamond around the player ship and shoots, then flies back to
// its docking point. A drone whose carrier is gone flies straight on and is destroyed.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/npc/NonPlayerShipCombatInstruction.h"

class FighterWingMember;
class NonDirectionalShipMotionController;
class NonPlayerShipStandardAIPlaylist;
class SwarmHostController;
class SwarmMember;
class TargetFinderBase;

class NonPlayerShipInstructionReleaseSwarm : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    // Cancelled, the drones stay docked at their last offsets.
    void DoCancel() override {}
    void DoFinish() override;
    InstructionBaseRunResult Run() override;
    // The stroke of the drone at list position `k`, 0 (docked) to 1 (full), at the run's time.
    float StrokeOf(int k) const;

    engine::Handle<SwarmHostController> m_swarmHost;
    float m_time = 8.0f;
    float m_timeOscillateMax = 4.0f;
    float m_oscillateRate = 2.0f;
    float m_amplitude = 3.5f;
    float m_alignDistance = 0.0f;
    engine::Handle<TargetFinderBase> m_targetIdentifier;
    float m_t = 0.0f;
    float m_sinOffset = 0.0f;
    engine::Vector3 m_rotateAxis{0.0f, 1.0f, 0.0f};
    engine::Vector3 m_alignmentDelta;
    bool m_hasAlignmentDelta = false;
};

class NonPlayerShipInstructionRecallSwarm : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

    engine::Handle<SwarmHostController> m_swarmHost;
    float m_alignDistance = 0.0f;
    engine::Handle<TargetFinderBase> m_targetIdentifier;
    bool m_regenerateOnRecalled = false;
};

// What the drone behaviours share: the drone, its wing and its playlist, and the lost carrier.
class NonPlayerShipSwarmDroneInstruction : public NonPlayerShipCombatInstruction {
public:
    engine::Handle<SwarmMember> m_swarmMember;
    engine::Handle<FighterWingMember> m_wingMember;
    engine::Handle<NonPlayerShipStandardAIPlaylist> m_playlist;

protected:
    // With its carrier gone the drone keeps its course and its playlist turns to its destruction;
    // true then, and the behaviour finishes.
    bool CarrierLost() const;
    int WingIndex() const;
};

class NonPlayerShipInstructionSwarmWaitForRelease : public NonPlayerShipSwarmDroneInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;
};

class NonPlayerShipInstructionSwarmFormation : public NonPlayerShipSwarmDroneInstruction {
public:
    static constexpr float c_fireDistance = 30.0f;
    static constexpr float c_coolOffTime = 0.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override { StopFiring(); }
    void DoFinish() override { StopFiring(); }
    InstructionBaseRunResult Run() override;
    // The drone's place now, in the world.
    engine::Vector3 Place() const;

    engine::Handle<NonDirectionalShipMotionController> m_shipMotionController;
    engine::Handle<ShipTurretWeapon> m_weapon;
    int m_index = 0;
    float m_swarmSpeed = 1.0f;
    float m_fireDelay = 0.0f;
    float m_t = 0.0f;
    engine::Vector3 m_offset;
    float m_coolOff = 0.0f;

private:
    void StopFiring() const;
};

class NonPlayerShipInstructionSwarmReturnToCarrier : public NonPlayerShipSwarmDroneInstruction {
public:
    static constexpr float c_rejoinOffset = 6.0f;
    static constexpr float c_avoidanceOffDistance = 30.0f;
    static constexpr float c_rejoinedDistance = 4.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

    engine::Handle<NonPlayerShipMovementBehaviour> m_movementController;
    int m_index = 0;
};
