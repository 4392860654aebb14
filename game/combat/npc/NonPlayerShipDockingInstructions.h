// A ship that docks at the player ship's cargo bay: the decision that, each time the playlist
// comes to it, puts the one behaviour the cycle needs ahead of itself (dock, wait, unload, undock
// or escape), and the docking flight itself (wait at a point in front of the bay, then close in
// under a truce of the two ships' avoidance spheres).
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/npc/NonPlayerShipAlignmentBookingShare.h"
#include "game/combat/npc/NonPlayerShipCombatInstruction.h"

namespace engine {
class Animator;
}
class InstructionRunner;
class NonPlayerShipInstructionSpawnBoarders;
class NonPlayerShipInstructionUndockFromPlayer;
class NonPlayerShipStandardAIPlaylist;

// Flies to the waiting point A in front of the bay, holds there for `m_minimumTimeBeforeClose`,
// then slides its aim point from A to the docking point D over 2 s and docks within 15 of D.
// The cargo-bay dock slot is kept in the shared booking, so it stays with the ship once docked.
class NonPlayerShipInstructionDockWithPlayer : public NonPlayerShipCombatInstruction {
public:
    static constexpr float c_flyInDistance = 100.0f;
    static constexpr float c_holdRadius = 25.0f;
    static constexpr float c_closingRadius = 45.0f;
    static constexpr float c_dockedRadius = 15.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override { AbortCleanUp(); }
    void DoFinish() override {}
    void OnRunnerDisabled() override;
    InstructionBaseRunResult Run() override;

    // Offsets in the player ship's local directions.
    engine::Vector3 m_alignVector;
    engine::Vector3 m_dockVector;
    float m_minimumTimeBeforeClose = 10.0f;
    engine::Handle<NonPlayerShipAlignmentBookingShare> m_sharedDockingStatus;
    engine::Handle<engine::Animator> m_dockingAnimator;
    bool m_isCloseDock = false;
    float m_closeTimer = 0.0f;
    engine::Event<> OnDock;
    float m_secondStageDockingTimer = 0.0f;

private:
    void AbortCleanUp();
    // Arranges or ends the truce both ways with the player ship's avoidance sphere.
    void SetTruce(bool on);
    void SetDocking(bool docking);
    // Holds the cargo-bay dock slot in the share; false when none is free.
    bool HoldDockSlot();
    void AlignOn(const engine::Vector3& point);
};

// Finishes in the frame it runs, after inserting the next behaviour of the docking cycle ahead of
// itself. It cannot be cancelled while the ship is docked, so fleeing or destruction never cut an
// unloading short.
class NonPlayerShipInstructionDockingDecision : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    bool CanCancel() override { return !m_isDocked; }
    void DoBegin() override {}
    void DoCancel() override;
    void DoFinish() override {}
    void OnRunnerDisabled() override;
    InstructionBaseRunResult Run() override;

    engine::Handle<NonPlayerShipInstructionDockWithPlayer> m_dockInstruction;
    engine::Handle<NonPlayerShipInstructionBase> m_waitInstruction;
    engine::Handle<NonPlayerShipInstructionBase> m_escapeInstruction;
    engine::Handle<NonPlayerShipInstructionUndockFromPlayer> m_undockInstruction;
    engine::Handle<NonPlayerShipInstructionSpawnBoarders> m_unloadWhileDockedInstruction;
    engine::Handle<InstructionRunner> m_instructionRunner;
    engine::Handle<NonPlayerShipAlignmentBookingShare> m_alignmentBookingShare;
    engine::Handle<NonPlayerShipStandardAIPlaylist> m_playlist;
    bool m_isDocked = false;

private:
    // The behaviour the cycle needs now; none when the ship flees or is destroyed.
    NonPlayerShipInstructionBase* Choose() const;

    engine::SubscriptionId m_dockSubscription = 0;
    engine::SubscriptionId m_releaseSubscription = 0;
};
