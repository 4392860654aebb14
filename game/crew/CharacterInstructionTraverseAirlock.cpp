/*
 * Takes a character through an airlock with its movement locked. DoBegin settles the direction;
 * Run waits until the airlock is free, claims it, starts the animation and the cycle, and then
 * counts time until FinishState puts the character on the far side. The claim is given back in
 * DoFinish, or in the destructor when DoFinish did not run, and m_started and m_ended together
 * keep that to one EndUse.
 */
#include "game/crew/CharacterInstructionTraverseAirlock.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/crew/CharacterAnimation.h"
#include "game/crew/CharacterAvatar.h"
#include "game/crew/CharacterHealthState.h"
#include "game/crew/CharacterMovementController.h"
#include "game/ship/PositionConverter.h"
#include "game/ship/ShipTraversableAirlock.h"

CharacterInstructionTraverseAirlock::CharacterInstructionTraverseAirlock(CharacterAvatar* characterAvatar,
                                                                         ShipTraversableAirlock* airlock)
    : CharacterInstructionBase(characterAvatar), m_airlock(airlock) {}

// An instruction dropped in the middle of a crossing would otherwise leave the airlock claimed,
// and the next character would keep waiting at the InUse check in Run.
CharacterInstructionTraverseAirlock::~CharacterInstructionTraverseAirlock() {
    if (ShipTraversableAirlock* airlock = m_airlock.Get(); airlock && m_started && !m_ended) airlock->EndUse();
}

ShipTraversableAirlock* CharacterInstructionTraverseAirlock::GetAirlock() const { return m_airlock.Get(); }

// The direction is read before Run locks the movement, and all later steps rely on it. Any mode
// but DefaultOnboardShip counts as coming from outside, and so does a missing movement controller.
void CharacterInstructionTraverseAirlock::DoBegin() {
    const CharacterAvatar* avatar = GetAvatar();
    const CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    m_movingToOutside =
        movement && movement->GetCurrentMovementMode() == CharacterMovementController::MovementMode::DefaultOnboardShip;
}

InstructionBaseRunResult CharacterInstructionTraverseAirlock::Run() {
    CharacterAvatar* avatar = GetAvatar();
    ShipTraversableAirlock* airlock = m_airlock.Get();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!avatar || !movement) return InstructionBaseRunResult::IsFinished;
    if (!airlock) {
        // Gone mid-crossing: the character is let go on the side it stood.
        if (m_waitingOnAnimation) movement->UnlockMovementToDefault(!m_movingToOutside);
        m_waitingOnAnimation = false;
        return InstructionBaseRunResult::IsFinished;
    }
    if (m_waitingOnAnimation) {
        // The crossing plays locked in place: a quarter-second blend onto the airlock's near side,
        // then the rest of the animation.
        const float dt = static_cast<float>(engine::Time::DeltaTime());
        engine::Transform* side = m_movingToOutside ? airlock->GetInternalTransform() : airlock->GetExternalTransform();
        if (side && m_crossingTimer < c_lerpTime) {
            const engine::Vector3 from = movement->GetShipLocalPosition();
            const engine::Vector3 to = PositionConverter::WorldToNavMeshPoint(side->GetPosition());
            // The step is a share of the time left, because the start point is read anew each run.
            // With 0.25 s left and a dt of 0.05, t is 0.2; then 0.05 of 0.20 gives 0.25, which is
            // again a fifth of the whole way. The last step reaches 1, and the small floor keeps
            // the divisor above zero.
            const float t = engine::Mathf::Clamp01(dt / std::max(c_lerpTime - m_crossingTimer, 1e-6f));
            if (PositionConverter* converter = avatar->GetPositionConverter())
                converter->SetByShipLocalPosition(engine::Vector3::Lerp(from, to, t));
        }
        m_crossingTimer += dt;
        if (m_crossingTimer < c_crossingTime) return InstructionBaseRunResult::IsStillRunning;
        FinishState();
        m_waitingOnAnimation = false;
        return InstructionBaseRunResult::IsFinished;
    }
    // Nothing is claimed or locked yet, so a character waiting here has no claim to give back if
    // the instruction is dropped.
    if (airlock->InUse()) return InstructionBaseRunResult::IsStillRunning;
    airlock->StartUse();
    // Tells DoFinish and the destructor that there is now a claim to end.
    m_started = true;
    movement->LockMovement(nullptr, nullptr);
    if (CharacterAnimation* animation = avatar->GetAnimation())
        animation->DoTrigger(m_movingToOutside ? airlock->GetExitAirlockAnim() : airlock->GetEnterAirlockAnim());
    if (m_movingToOutside)
        airlock->CycleFromInside();
    else
        airlock->CycleFromOutside();
    m_crossingTimer = 0.0f;
    m_waitingOnAnimation = true;
    return InstructionBaseRunResult::IsStillRunning;
}

// The sides are the reverse of those in Run: going out, the blend led to the internal transform
// and the warp leads to the external one. Without an exit transform only the warp is skipped; the
// area and the movement mode still change.
void CharacterInstructionTraverseAirlock::FinishState() {
    CharacterAvatar* avatar = GetAvatar();
    ShipTraversableAirlock* airlock = m_airlock.Get();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!airlock || !movement) return;
    engine::Transform* exit = m_movingToOutside ? airlock->GetExternalTransform() : airlock->GetInternalTransform();
    NavMeshArea* area = m_movingToOutside ? airlock->GetExternalNavMeshArea() : airlock->GetInternalNavMeshArea();
    // Areas first: the warp puts the surrogate on the far side's mesh.
    movement->SetNavMeshArea(area);
    if (exit) movement->WarpToPosition(PositionConverter::WorldToNavMeshPoint(exit->GetPosition()), *exit, true);
    if (m_movingToOutside)
        movement->SetExternalLaddering();
    else
        movement->UnlockMovementToDefault(false);
}

// The end is marked even when the airlock is gone or was never claimed, so the destructor has
// nothing left to do.
void CharacterInstructionTraverseAirlock::DoFinish() {
    if (ShipTraversableAirlock* airlock = m_airlock.Get(); airlock && m_started && !m_ended) airlock->EndUse();
    m_ended = true;
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    const CharacterHealthState* health = avatar ? avatar->GetHealthState() : nullptr;
    if (movement && health && health->GetCurrentState() != CharacterHealthState::CharacterState::Normal)
        movement->DetachIfOutside(true);
}
