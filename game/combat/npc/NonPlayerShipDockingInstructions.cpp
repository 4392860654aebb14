/*
 * Flies a docking ship into the player ship's cargo bay and picks each next step of the docking
 * cycle. The flight goes through three ranges: straight at the player ship, then holding at a
 * point off the bay, then closing under a truce. The decision reads the docked flag, the unloading
 * state and the booking, queues one behaviour and finishes. The two meet in the docking event,
 * which sets the decision's flag, and in the booking share, which both give back on cancel. A
 * completed docking skips that clean-up, so slot and truce outlast the flight.
 */
#include "game/combat/npc/NonPlayerShipDockingInstructions.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/npc/NonPlayerShipBoardingInstructions.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/navigation/ShipAlignmentSlotBooking.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"
#include "game/flight/softcollider/SoftCollider.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(NonPlayerShipInstructionDockWithPlayer);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionDockingDecision);

using engine::Mathf;
using engine::Vector3;
using Finished = InstructionBaseRunResult;
using HintType = ShipAlignmentSlotBooking::ShipAlignmentHintType;

namespace {
// Null when there is no player ship, or when its booking is of another type, so callers have to
// test the result.
ShipAlignmentSlotBooking* PlayerBooking() {
    const ShipSystems* ship = NonPlayerShipCombatInstruction::PlayerShipSystems();
    return ship ? dynamic_cast<ShipAlignmentSlotBooking*>(ship->GetAlignmentBooking()) : nullptr;
}

PlayerShipMotionControl* PlayerFlight() {
    const ShipSystems* ship = NonPlayerShipCombatInstruction::PlayerShipSystems();
    return ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
}

// A share may hold a slot of another kind, such as a side slot, and that does not count as the
// dock.
bool HoldsDockSlot(const NonPlayerShipAlignmentBookingShare* share) {
    const auto* slot = share ? share->GetCurrentAlignment() : nullptr;
    return slot && slot->m_alignmentType == HintType::CargoBayDock;
}
}  // namespace

// The docking flight

void NonPlayerShipInstructionDockWithPlayer::VisitFields(engine::FieldVisitor& v) {
    // Only the set-up values are visited. The timers and the close-dock flag are state of one
    // flight and are left out.
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_alignVector", m_alignVector);
    engine::Field(v, "m_dockVector", m_dockVector);
    engine::Field(v, "m_minimumTimeBeforeClose", m_minimumTimeBeforeClose);
    engine::Field(v, "m_sharedDockingStatus", m_sharedDockingStatus);
    engine::Field(v, "m_dockingAnimator", m_dockingAnimator);
}

void NonPlayerShipInstructionDockWithPlayer::OnRunnerDisabled() {
    if (NonPlayerShipAlignmentBookingShare* share = m_sharedDockingStatus.Get()) share->ReturnCurrentAlignment();
}

void NonPlayerShipInstructionDockWithPlayer::SetDocking(bool docking) {
    if (engine::Animator* animator = m_dockingAnimator.Get()) animator->SetBool("IsDocking", docking);
}

void NonPlayerShipInstructionDockWithPlayer::SetTruce(bool on) {
    const NonPlayerShip* ship = m_ship.Get();
    SoftCollider* own = ship ? ship->GetSoftCollider() : nullptr;
    const ShipSystems* player = PlayerShipSystems();
    auto* other = player ? dynamic_cast<SoftCollider*>(player->GetSoftCollider()) : nullptr;
    if (own && other) {
        if (on) {
            own->ArrangeTruce(other);
            other->ArrangeTruce(own);
        } else {
            own->EndTruce(other);
            other->EndTruce(own);
        }
    }
    // Set even when one of the colliders is missing, so that Run sees the change as made and does
    // not ask for it again each frame.
    m_isCloseDock = on;
}

// Undoes whatever stage the flight had reached, for a cancel as well as for a player ship that can
// no longer be docked with. Zeroed timers make a later flight hold its full time again.
void NonPlayerShipInstructionDockWithPlayer::AbortCleanUp() {
    if (engine::Animator* animator = m_dockingAnimator.Get()) {
        animator->SetBool("IsDocking", false);
        animator->SetBool("IsDocked", false);
    }
    if (NonPlayerShipAlignmentBookingShare* share = m_sharedDockingStatus.Get()) share->ReturnCurrentAlignment();
    m_closeTimer = 0.0f;
    m_secondStageDockingTimer = 0.0f;
    if (m_isCloseDock) SetTruce(false);
}

// Books on first need and then keeps the same slot from frame to frame. A slot of another kind
// goes back before the dock is asked for, because the share holds one alignment at a time.
bool NonPlayerShipInstructionDockWithPlayer::HoldDockSlot() {
    NonPlayerShipAlignmentBookingShare* share = m_sharedDockingStatus.Get();
    if (!share) return false;
    if (HoldsDockSlot(share)) return true;
    share->ReturnCurrentAlignment();
    ShipAlignmentSlotBooking* booking = PlayerBooking();
    share->SetCurrentAlignment(booking ? booking->BookShipAlignment(HintType::CargoBayDock) : nullptr);
    return share->GetCurrentAlignment() != nullptr;
}

// The player ship's velocity and forward direction go along with the point, since the point moves
// and turns with that ship.
void NonPlayerShipInstructionDockWithPlayer::AlignOn(const Vector3& point) {
    const TargetIdentifier* player = PlayerShip();
    NonPlayerShipMovementBehaviour* movement = Movement();
    if (!player || !movement) return;
    movement->DoAlign(point, player->GetVelocity(), 15.0f, 0.0f, 100.0f, player->GetMainTransform().GetForward(),
                      {player->GetMovementController(), player->GetEvasiveness()}, false, 2.0f);
}

InstructionBaseRunResult NonPlayerShipInstructionDockWithPlayer::Run() {
    const TargetIdentifier* player = PlayerShip();
    const PlayerShipMotionControl* flight = PlayerFlight();
    // Tested before anything else in every frame, so a stealthed or evading player ship ends the
    // flight at any stage. Without a motion control only the evasion test is skipped.
    if (!player || player->IsStealthed() || (flight && flight->IsEffectiveEvasiveManoeuvre())) {
        AbortCleanUp();
        return Finished::IsFinished;
    }
    const Vector3 playerPosition = player->GetPosition();
    // No slot is asked for out here, so a ship still on its way does not keep the dock from
    // others. At exactly 100 the ship already goes on to the booking.
    if ((Position() - playerPosition).Magnitude() > c_flyInDistance) {
        if (NonPlayerShipMovementBehaviour* movement = Movement()) movement->DoFlyTowards(playerPosition, 1.0f);
        SetDocking(false);
        return Finished::IsStillRunning;
    }
    // With the dock taken the flight ends instead of queueing for it, and the decision can then
    // choose to wait.
    if (!HoldDockSlot()) return Finished::IsFinished;

    const engine::Transform& hull = player->GetMainTransform();
    // Both points turn with the hull. For a player ship at the origin heading +z, an align vector
    // of (0, -18, -60) puts A 60 behind it and 18 below.
    const Vector3 a = playerPosition + hull.TransformDirection(m_alignVector);
    const Vector3 d = playerPosition + hull.TransformDirection(m_dockVector);
    const float toA = (a - Position()).Magnitude();
    const float toD = (d - Position()).Magnitude();
    bool truce = false;
    bool docking = false;
    // The second test keeps a closing ship closing once it has left A. With A and D 60 apart, a
    // ship midway is 30 from both: outside the 25 around A, but inside the 45 around D. Without
    // that test the hold would start again halfway in.
    if (toA < c_holdRadius || (toD < c_closingRadius && m_isCloseDock)) {
        docking = true;
        if (m_closeTimer < m_minimumTimeBeforeClose) {
            // Keeps the slide at its start for as long as the hold lasts, so that closing begins
            // with the aim exactly on A.
            m_secondStageDockingTimer = 0.0f;
            AlignOn(a);
            m_closeTimer += FrameTime();
        } else {
            // The timer grows by 0.5 a second: after 1 s the aim is midway between A and D, after
            // 2 s it is on D. The clamp holds it there if the ship needs longer.
            AlignOn(a + (d - a) * Mathf::Clamp01(m_secondStageDockingTimer));
            m_secondStageDockingTimer += 0.5f * FrameTime();
            // Returns before the truce and animator updates below, so a truce made in an earlier
            // closing frame stays in force for the docked ship.
            if (toD < c_dockedRadius) {
                OnDock.Invoke();
                return Finished::IsFinished;
            }
            truce = true;
        }
    } else {
        // Any drift out of the holding area costs the whole hold, not just the time spent outside.
        m_closeTimer = 0.0f;
        AlignOn(a);
    }
    // Acts on a change only, so the truce is arranged once on starting to close and ended once on
    // falling back.
    if (truce != m_isCloseDock) SetTruce(truce);
    SetDocking(docking);
    return Finished::IsStillRunning;
}

// The docking decision

void NonPlayerShipInstructionDockingDecision::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_dockInstruction", m_dockInstruction);
    engine::Field(v, "m_waitInstruction", m_waitInstruction);
    engine::Field(v, "m_escapeInstruction", m_escapeInstruction);
    engine::Field(v, "m_undockInstruction", m_undockInstruction);
    engine::Field(v, "m_unloadWhileDockedInstruction", m_unloadWhileDockedInstruction);
    engine::Field(v, "m_instructionRunner", m_instructionRunner);
    engine::Field(v, "m_alignmentBookingShare", m_alignmentBookingShare);
    engine::Field(v, "m_playlist", m_playlist);
}

void NonPlayerShipInstructionDockingDecision::Start() {
    // The callbacks capture this object, so OnDestroy has to remove them before it goes.
    if (NonPlayerShipInstructionDockWithPlayer* dock = m_dockInstruction.Get())
        m_dockSubscription = dock->OnDock.Subscribe([this] { m_isDocked = true; });
    if (NonPlayerShipInstructionUndockFromPlayer* undock = m_undockInstruction.Get())
        m_releaseSubscription = undock->OnDockRelease.Subscribe([this] { m_isDocked = false; });
}

void NonPlayerShipInstructionDockingDecision::OnDestroy() {
    if (NonPlayerShipInstructionDockWithPlayer* dock = m_dockInstruction.Get())
        dock->OnDock.Unsubscribe(m_dockSubscription);
    if (NonPlayerShipInstructionUndockFromPlayer* undock = m_undockInstruction.Get())
        undock->OnDockRelease.Unsubscribe(m_releaseSubscription);
    m_dockSubscription = m_releaseSubscription = 0;
}

void NonPlayerShipInstructionDockingDecision::DoCancel() {
    if (NonPlayerShipAlignmentBookingShare* share = m_alignmentBookingShare.Get()) share->ReturnCurrentAlignment();
}

void NonPlayerShipInstructionDockingDecision::OnRunnerDisabled() { DoCancel(); }

// The order of the tests matters. Fleeing or destruction comes before all else. After that the
// docked flag separates the two meanings of a completed unloading: still docked it leads to
// undocking, released it leads to escape. Only a ship with its boarders still aboard looks at the
// dock.
NonPlayerShipInstructionBase* NonPlayerShipInstructionDockingDecision::Choose() const {
    const NonPlayerShipStandardAIPlaylist* playlist = m_playlist.Get();
    if (playlist && (playlist->IsFleeing() || playlist->IsDestroyed())) return nullptr;
    const NonPlayerShipInstructionSpawnBoarders* unload = m_unloadWhileDockedInstruction.Get();
    const bool unloaded = unload && unload->HasCompleted();
    if (m_isDocked) {
        if (unloaded) return m_undockInstruction.Get();
        return m_unloadWhileDockedInstruction.Get();
    }
    if (unloaded) return m_escapeInstruction.Get();
    const PlayerShipMotionControl* flight = PlayerFlight();
    const ShipAlignmentSlotBooking* booking = PlayerBooking();
    const bool normalFlight = flight && flight->GetCurrentState() == CurrentShipState::NormalFlight;
    // A dock this ship has booked is no longer among the free ones, so its own slot has to be
    // accepted separately.
    const bool slot = HoldsDockSlot(m_alignmentBookingShare.Get()) ||
                      (booking && booking->IsAlignmentAvailable(HintType::CargoBayDock, false));
    if (normalFlight && slot) return m_dockInstruction.Get();
    return m_waitInstruction.Get();
}

InstructionBaseRunResult NonPlayerShipInstructionDockingDecision::Run() {
    NonPlayerShipInstructionBase* chosen = Choose();
    InstructionRunner* runner = m_instructionRunner.Get();
    // With nothing chosen the decision still finishes, and leaves nothing behind in the queue.
    if (chosen && runner) runner->QueueSubAction(chosen->AsQueued(), this);
    return Finished::IsFinished;
}
