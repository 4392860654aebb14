// Behaviours of the larger ships around a boarding: putting boarders aboard while docked at the
// player ship's cargo bay, letting go of the player ship's hull after the boarders are out, hanging about the player ship while any boarder is still aboard, and the
// mothership's slow drift in wide circles with a rise and fall of its centre.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/npc/NonPlayerShipAlignmentBookingShare.h"
#include "game/combat/npc/NonPlayerShipCombatInstruction.h"

namespace engine {
class Animator;
class Template;
}  // namespace engine
class ShipExternalDoor;

// Held in the parented mode of its motion model at the dock offset, the ship opens the player
// ship's cargo-bay door (blocked against a breach) and, after `m_initialDelay`, sends one boarder
// aboard every `m_spawnDelay`, the tough ones first, each from the next entry point in turn. It
// draws away from the hull `m_finishDelay` after the last and lets the door close.
class NonPlayerShipInstructionSpawnBoarders : public NonPlayerShipCombatInstruction {
public:
    enum class State : int { PreSpawn = 0, Spawning = 1, WaitForFinish = 2, Finished = 3 };
    static constexpr float c_dockedDelta = 0.5f;
    static constexpr float c_boarderStartWait = 3.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return false; }
    void DoBegin() override;
    void DoCancel() override;
    void DoFinish() override;
    void OnRunnerDisabled() override;
    InstructionBaseRunResult Run() override;

    bool HasCompleted() const { return m_state == State::Finished; }
    // The boarders of one docking at the difficulty in force: the tough ones first.
    std::vector<engine::Template*> GetSpawningList() const;

    float m_initialDelay = 3.0f;
    float m_spawnDelay = 0.2f;
    // Paths under the player ship: where each boarder appears off the walkable floor, and the floor
    // point it steps onto (entry k of each list together).
    std::vector<std::string> m_startingPosition;
    std::vector<std::string> m_walkToPositions;
    // Offsets in the player ship's frame: held at while docked, drawn away to when done.
    engine::Vector3 m_dockVector;
    engine::Vector3 m_detachFromOffset;
    float m_finishDelay = 3.0f;
    engine::Handle<NonPlayerShipAlignmentBookingShare> m_alignmentBookingShare;
    engine::Handle<engine::Animator> m_dockingAnimator;
    engine::Template* m_normalReravidPrefab = nullptr;
    std::vector<engine::Template*> m_tougherReravidPrefab;
    bool m_neverSpawnToughVariant = false;

    float m_time = 0.0f;
    int m_numSpawned = 0;
    State m_state = State::PreSpawn;
    bool m_hasRequestedOpen = false;
    std::vector<engine::Template*> m_toSpawn;

private:
    void SetAnimator(bool docking, bool docked);
    void WithdrawDoorRequests();
    void LeaveParentedMode();
    void SpawnNext();

    // The door the requests were made on, so they are withdrawn from the same one.
    engine::Handle<ShipExternalDoor> m_requestedDoor;
};

// Draws away to the release point beside the player ship; lets go (OnDockRelease) once within 25
// of it or after 2.5 s, whichever comes first.
class NonPlayerShipInstructionUndockFromPlayer : public NonPlayerShipCombatInstruction {
public:
    static constexpr float c_releaseDistance = 25.0f;
    static constexpr float c_maxTime = 2.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override {}
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

    engine::Vector3 m_alignVector;  // in the player ship's local directions
    engine::Handle<NonPlayerShipAlignmentBookingShare> m_sharedDockingStatus;
    engine::Event<> OnDockRelease;
    float m_time = 0.0f;
};

// Keeps near the player ship, matching its speed, until no enemy is left aboard it.
class NonPlayerShipInstructionMaintainDistanceFromPlayer : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;
    // Towards the player ship at the wanted range, alongside it when farther, away when nearer.
    void UpdateDirection();

    float m_approxRangeToReach = 600.0f;
    engine::Vector3 m_targetDirection;
};

// The drift shared by the mothership's two orbits: circles `m_centre` at `m_radius` ± 100 while
// the centre rises and falls by up to `m_yModification`.
class NonPlayerShipInstructionMothershipDrift : public NonPlayerShipInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override { m_t = 0.0f; }
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;
    // The centre's height offset `t` seconds into the drift.
    float HeightAt(float t) const;

    engine::Handle<NonPlayerShipMovementBehaviour> m_movementBehaviour;
    engine::Vector3 m_centre;
    float m_radius = 0.0f;
    float m_yModification = 300.0f;
    float m_capOutYMod = 2.0f;
    float m_yModificationSpeed = 0.01f;
    float m_duration = 15.0f;
    float m_t = 0.0f;

protected:
    virtual float SpeedFraction() const = 0;
    virtual bool EndsAt(float t) const = 0;
};

// The evasive drift: full speed, ends after its duration.
class NonPlayerShipInstructionMothershipDoEvasiveMovements : public NonPlayerShipInstructionMothershipDrift {
protected:
    float SpeedFraction() const override { return 1.0f; }
    bool EndsAt(float t) const override { return t > m_duration; }
};

// The slow patrol: a fifth of full speed; a duration of 0 or less never ends by itself.
class NonPlayerShipInstructionMothershipOrbitArea : public NonPlayerShipInstructionMothershipDrift {
public:
    NonPlayerShipInstructionMothershipOrbitArea() { m_duration = 35.0f; }

protected:
    float SpeedFraction() const override { return 0.2f; }
    bool EndsAt(float t) const override { return m_duration > 0.0f && t > m_duration; }
};
