/*
 * A crossing takes two passes through Run. The first claims the airlock with StartUse, queues the
 * animation as a sub-action and sets m_waitingOnAnimation; the second, once that animation is
 * over, merely finishes. The move to the far side happens between them, in the FinishState
 * callback. m_started and m_ended pair the StartUse with one EndUse, made by DoFinish or, failing
 * that, by the destructor.
 */
#include "game/crew/instructions/CharacterInstructionTraverseAirlock.h"

#include <memory>

#include "engine/core/Transform.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/instructions/CharacterInstructionAnimationNonInterruptable.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/doors/ShipTraversableAirlock.h"

CharacterInstructionTraverseAirlock::CharacterInstructionTraverseAirlock(CharacterAvatar* characterAvatar,
                                                                         ShipTraversableAirlock* airlock)
    : CharacterInstructionBase(characterAvatar), m_airlock(airlock) {}

CharacterInstructionTraverseAirlock::~CharacterInstructionTraverseAirlock() {
    // m_ended is set only in DoFinish, so this frees the airlock just when the crossing claimed it
    // and never finished. One still waiting its turn has m_started false and leaves the other
    // character's use alone.
    if (ShipTraversableAirlock* airlock = m_airlock.Get(); airlock && m_started && !m_ended) airlock->EndUse();
}

ShipTraversableAirlock* CharacterInstructionTraverseAirlock::GetAirlock() const { return m_airlock.Get(); }

void CharacterInstructionTraverseAirlock::DoBegin() {
    // Begun again once the crossing animation ahead of it is over: by then the character stands
    // on the far side, so the way it goes stays as first seen.
    if (m_waitingOnAnimation) return;
    const CharacterAvatar* avatar = GetAvatar();
    const CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    // Only walking aboard counts as going out. In any other movement mode, or with no controller,
    // the crossing is taken as coming in.
    m_movingToOutside =
        movement && movement->GetCurrentMovementMode() == CharacterMovementController::MovementMode::DefaultOnboardShip;
}

InstructionBaseRunResult CharacterInstructionTraverseAirlock::Run() {
    CharacterAvatar* avatar = GetAvatar();
    ShipTraversableAirlock* airlock = m_airlock.Get();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    if (!avatar || !movement || !runner) return InstructionBaseRunResult::IsFinished;
    if (m_waitingOnAnimation) {
        // Gone mid-crossing: the character is let go on the side it stood.
        if (!airlock) movement->UnlockMovementToDefault(!m_movingToOutside);
        m_waitingOnAnimation = false;
        return InstructionBaseRunResult::IsFinished;
    }
    if (!airlock) return InstructionBaseRunResult::IsFinished;
    // This test must come before StartUse, or two characters could claim the same airlock. Nothing
    // has been changed yet, so the wait can last any number of ticks.
    if (airlock->InUse()) return InstructionBaseRunResult::IsStillRunning;
    airlock->StartUse();
    m_started = true;

    // The callbacks below run later, from the animation instruction. They therefore copy the
    // direction and hold handles, looked up again at each call, and none of them captures this
    // instruction, which may be gone by then.
    const bool outside = m_movingToOutside;
    const std::string state = outside ? airlock->GetExitAirlockAnim() : airlock->GetEnterAirlockAnim();
    engine::Handle<ShipTraversableAirlock> airlockHandle(airlock);
    engine::Handle<CharacterAvatar> avatarHandle(avatar);
    auto lockAndPlay = [state](CharacterAvatar* character) {
        if (!character) return;
        if (CharacterMovementController* m = character->GetMovementController()) m->LockMovement(nullptr, nullptr);
        if (CharacterAnimation* animation = character->GetAnimation()) animation->DoTrigger(state);
    };
    auto cycle = [airlockHandle, outside] {
        if (ShipTraversableAirlock* a = airlockHandle.Get()) {
            if (outside)
                a->CycleFromInside();
            else
                a->CycleFromOutside();
        }
    };
    auto finish = [avatarHandle, airlockHandle, outside] {
        FinishState(avatarHandle.Get(), airlockHandle.Get(), outside);
    };
    // The animation starts from the side the character is on: the internal transform going out,
    // the external one coming in. FinishState picks the opposite one.
    engine::Transform* nearSide = outside ? airlock->GetInternalTransform() : airlock->GetExternalTransform();
    // Passing this instruction places the animation ahead of it, so Run is not reached again until
    // the crossing has played.
    runner->QueueSubAction(MakeInstruction<CharacterInstructionAnimationNonInterruptable>(
                               avatar, finish, nullptr, cycle, lockAndPlay, state, nearSide, c_lerpTime, 1.0f, 1.0f),
                           this);
    m_waitingOnAnimation = true;
    return InstructionBaseRunResult::IsStillRunning;
}

void CharacterInstructionTraverseAirlock::FinishState(CharacterAvatar* avatar, ShipTraversableAirlock* airlock,
                                                      bool movingToOutside) {
    // If the airlock vanished during the animation nothing is moved here; the second pass of Run
    // then unlocks the character instead.
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!airlock || !movement) return;
    engine::Transform* exit = movingToOutside ? airlock->GetExternalTransform() : airlock->GetInternalTransform();
    NavMeshArea* area = movingToOutside ? airlock->GetExternalNavMeshArea() : airlock->GetInternalNavMeshArea();
    // Areas first: the warp puts the surrogate on the far side's mesh.
    movement->SetNavMeshArea(area);
    // The exit transform is in world space while the warp takes a nav-mesh point, hence the
    // conversion. An airlock with no exit transform still changes the area and the movement mode.
    if (exit) movement->WarpToPosition(PositionConverter::WorldToNavMeshPoint(exit->GetPosition()), *exit, true);
    // This also replaces the lock taken as the animation began: the character goes to laddering on
    // the hull, or back to default movement aboard.
    if (movingToOutside)
        movement->SetExternalLaddering();
    else
        movement->UnlockMovementToDefault(false);
}

void CharacterInstructionTraverseAirlock::DoFinish() {
    if (ShipTraversableAirlock* airlock = m_airlock.Get(); airlock && m_started && !m_ended) airlock->EndUse();
    // Setting this even when nothing was claimed keeps the destructor from ending the use a second
    // time.
    m_ended = true;
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    const CharacterHealthState* health = avatar ? avatar->GetHealthState() : nullptr;
    // A character whose health state stopped being Normal on the way is detached if it ended up
    // outside.
    if (movement && health && health->GetCurrentState() != CharacterHealthState::CharacterState::Normal)
        movement->DetachIfOutside(true);
}
