/*
 * Turns outside events into a state and, tick by tick, the state into queued behaviours. The
 * hull's destroy event, a flee order and the expiry timer clear the runner and set the state; a
 * later TickFor() reads that state and refills the runner. Destroyed is final: Flee() does nothing
 * in it and TickFor() has no way out of it. Start() has to run before the hull's event can reach
 * the ship.
 */
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/finders/TargetFinderBase.h"
#include "game/combat/npc/INonPlayerShipHull.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/flight/npc/NonPlayerShipInstructionBase.h"
#include "game/flight/softcollider/SoftCollider.h"
#include "game/frame/core/InstructionRunner.h"

VX_REGISTER_COMPONENT(NonPlayerShipStandardAIPlaylist);

// State, rotation position and timer aren't visited: a ship begins Idle at entry 0.
void NonPlayerShipStandardAIPlaylist::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_idleInstruction", m_idleInstruction);
    engine::Field(v, "m_destroyInstruction", m_destroyInstruction);
    engine::Field(v, "m_playlist", m_playlist);
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_targetFinder", m_targetFinder);
    engine::Field(v, "m_instructionRunner", m_instructionRunner);
    engine::Field(v, "m_damageableHull", m_damageableHull);
    engine::Field(v, "m_canReturnToIdle", m_canReturnToIdle);
    engine::Field(v, "m_expiryTime", m_expiryTime);
    engine::Field(v, "m_fleeInstruction", m_fleeInstruction);
    engine::Field(v, "m_balanceFleeOnHoldOff", m_balanceFleeOnHoldOff);
    engine::Field(v, "m_launchInstruction", m_launchInstruction);
}

void NonPlayerShipStandardAIPlaylist::Start() {
    auto* hull = dynamic_cast<INonPlayerShipHull*>(m_damageableHull.Get());
    if (!hull) return;
    m_hullSubscription = hull->GetDestroyEvent().Subscribe(this, &NonPlayerShipStandardAIPlaylist::DoDestroy);
    // A ship shot down in the frame it came (a splash, a force-destroy) raised its event before
    // anyone listened.
    if (hull->IsDestroyed()) DoDestroy(nullptr);
}

// The subscription was made with a pointer to this component, so it has to end before the
// component does.
void NonPlayerShipStandardAIPlaylist::OnDestroy() {
    if (auto* hull = dynamic_cast<INonPlayerShipHull*>(m_damageableHull.Get()))
        hull->GetDestroyEvent().Unsubscribe(m_hullSubscription);
    m_hullSubscription = 0;
}

void NonPlayerShipStandardAIPlaylist::CancelAll() {
    if (InstructionRunner* runner = m_instructionRunner.Get()) runner->CancelAll();
}

void NonPlayerShipStandardAIPlaylist::QueueAlone(NonPlayerShipInstructionBase* instruction) {
    InstructionRunner* runner = m_instructionRunner.Get();
    if (runner && instruction) runner->QueueAction(instruction->AsQueued(), true);
}

// False for an empty runner and for a null instruction, so TickFor() then takes the
// cancel-and-queue path.
bool NonPlayerShipStandardAIPlaylist::IsFinal(const NonPlayerShipInstructionBase* instruction) const {
    const InstructionRunner* runner = m_instructionRunner.Get();
    const InstructionBase* final = runner ? runner->GetFinalInstruction() : nullptr;
    return final && final == static_cast<const InstructionBase*>(instruction);
}

void NonPlayerShipStandardAIPlaylist::Flee() {
    if (m_currentState == CurrentState::Destroyed) return;
    CancelAll();
    m_currentState = CurrentState::Fleeing;
}

void NonPlayerShipStandardAIPlaylist::DoDestroy(const DamageInformation* /*di*/) {
    CancelAll();
    m_currentState = CurrentState::Destroyed;
}

void NonPlayerShipStandardAIPlaylist::DoLaunch() {
    if (NonPlayerShip* ship = m_ship.Get())
        if (SoftCollider* soft = ship->GetSoftCollider()) soft->SetSoftColliderEnabled(false);
    QueueAlone(m_launchInstruction.Get());
}

// The timer adds up Idle and FollowingPlaylist time together and isn't reset between them. An
// expiry time of 0 switches it off; with 60, the first tick past 60 s makes the ship flee.
void NonPlayerShipStandardAIPlaylist::AdvanceExpiry(float dt) {
    m_activeTimer += dt;
    if (m_expiryTime != 0.0f && m_activeTimer > m_expiryTime) {
        CancelAll();
        m_currentState = CurrentState::Fleeing;
    }
}

void NonPlayerShipStandardAIPlaylist::Tick() { TickFor(static_cast<float>(engine::Time::DeltaTime())); }

void NonPlayerShipStandardAIPlaylist::TickFor(float dt) {
    InstructionRunner* runner = m_instructionRunner.Get();
    if (!runner) return;
    const TargetFinderBase* finder = m_targetFinder.Get();
    const bool hasTarget = finder && finder->HasTarget();
    switch (m_currentState) {
        case CurrentState::Idle:
            // Clears what another state left running, such as a rotation entry dropped when the
            // target was lost; an idle behaviour already last in the runner is left alone.
            if (!IsFinal(m_idleInstruction.Get())) CancelAll();
            if (runner->IsIdle()) QueueAlone(m_idleInstruction.Get());
            if (hasTarget) {
                CancelAll();
                m_currentState = CurrentState::FollowingPlaylist;
            }
            AdvanceExpiry(dt);
            break;
        case CurrentState::FollowingPlaylist:
            // An empty rotation leaves the ship idle-handed rather than indexing nothing.
            if (runner->IsIdle() && !m_playlist.empty()) {
                // Three entries run 0, 1, 2, 0; the check covers a list that has shrunk since. An
                // empty handle still moves the position on, so it costs one tick and doesn't block
                // the cycle.
                if (m_currentPlaylistPosition >= static_cast<int32_t>(m_playlist.size())) m_currentPlaylistPosition = 0;
                if (NonPlayerShipInstructionBase* next = m_playlist[m_currentPlaylistPosition].Get())
                    runner->QueueAction(next->AsQueued(), false);
                m_currentPlaylistPosition = (m_currentPlaylistPosition + 1) % static_cast<int32_t>(m_playlist.size());
            } else if (runner->IsIdle() && m_playlist.empty()) {
                QueueAlone(m_idleInstruction.Get());
            }
            // The running entry isn't cancelled here but by the next Idle tick. The position has
            // already moved past it, so the rotation resumes with the entry after it.
            if (m_canReturnToIdle && !hasTarget) m_currentState = CurrentState::Idle;
            AdvanceExpiry(dt);
            break;
        case CurrentState::Destroyed:
            if (!IsFinal(m_destroyInstruction.Get())) CancelAll();
            if (runner->IsIdle()) QueueAlone(m_destroyInstruction.Get());
            break;
        case CurrentState::Fleeing:
            // No cancel is needed: Flee() and AdvanceExpiry() clear the runner when they set this
            // state.
            if (runner->IsIdle()) QueueAlone(m_fleeInstruction.Get());
            break;
    }
}
