/*
 * Holds a character in one animation state until its state machine reports leaving it. The
 * machine's enter and exit events drive the start and completion actions, while Run only notices
 * that completion has happened and meanwhile blends position, rotation and scale. Subscribing
 * comes before the trigger is fired, and the subscription has to end before the instruction is
 * destroyed. If the state cannot be played or the animation component disappears, the completion
 * action still runs, so whoever waits for it is not left hanging.
 */
#include "game/crew/instructions/CharacterInstructionAnimationNonInterruptable.h"

#include <utility>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionAnimationNonInterruptable::CharacterInstructionAnimationNonInterruptable(
    CharacterAvatar* avatar, Action onAnimComplete, CharacterAction doUpdate, Action onAnimationStart,
    CharacterAction onStateBegin, std::string stateToExit, engine::Transform* nodeToLockTo, float lerpTime,
    float targetScale, float scaleLerpTime)
    : CharacterInstructionBase(avatar),
      m_onComplete(std::move(onAnimComplete)),
      m_onStart(std::move(onAnimationStart)),
      m_doUpdate(std::move(doUpdate)),
      m_onStateBegin(std::move(onStateBegin)),
      m_stateToExit(std::move(stateToExit)),
      m_nodeToLerpTo(nodeToLockTo),
      m_hasNode(nodeToLockTo != nullptr),
      m_lerpTime(lerpTime),
      m_targetScale(targetScale),
      m_scaleLerpTime(scaleLerpTime) {
    // The start pose is taken at construction, not when the instruction begins, so a character
    // that moves while this waits in a queue blends from where it was when this was made.
    if (!avatar) return;
    // Rotations are kept in the ship's frame, so a blend stays true while the ship turns.
    if (const PositionConverter* converter = avatar->GetPositionConverter()) {
        m_startPosition = converter->GetShipLocalPosition();
        m_startRotation = converter->GetShipLocalRotation();
    } else {
        // Without a converter of its own the character's world pose is converted, so both branches
        // give the same frame.
        m_startPosition = PositionConverter::WorldToNavMeshPoint(avatar->GetTransform().GetPosition());
        m_startRotation = PositionConverter::WorldRotationToLocalRotation(avatar->GetTransform().GetRotation());
    }
    m_startScale = avatar->GetTransform().GetLocalScale();
}

// Dropped from a queue without finishing (a total reset), it must not stay subscribed.
CharacterInstructionAnimationNonInterruptable::~CharacterInstructionAnimationNonInterruptable() { Unsubscribe(); }

std::string CharacterInstructionAnimationNonInterruptable::GetDebugInfo() {
    std::string info = m_stateToExit + " ";
    if (const engine::Transform* node = m_nodeToLerpTo.Get()) info += node->GetGameObject().GetName();
    return info;
}

void CharacterInstructionAnimationNonInterruptable::Subscribe() {
    // A second subscription would overwrite the stored ids, and the first pair of handlers could
    // then never be removed.
    if (m_subscribedTo.Get()) return;
    CharacterAvatar* avatar = GetAvatar();
    CharacterAnimation* animation = avatar ? avatar->GetAnimation() : nullptr;
    if (!animation) return;
    m_subscribedTo = animation;
    // Both handlers hold a plain pointer to this instruction, hence the unsubscribing on finish
    // and on destruction.
    m_enterId =
        animation->OnEnterState.Subscribe([this](const engine::AnimatorStateInfo& state) { EnterAnimReceive(state); });
    m_exitId =
        animation->OnExitState.Subscribe([this](const engine::AnimatorStateInfo& state) { ExitAnimReceive(state); });
}

void CharacterInstructionAnimationNonInterruptable::Unsubscribe() {
    // The handle is empty if the animation component is gone, and the subscriptions went with it.
    // Resetting it makes a repeated call harmless.
    if (CharacterAnimation* animation = m_subscribedTo.Get()) {
        animation->OnEnterState.Unsubscribe(m_enterId);
        animation->OnExitState.Unsubscribe(m_exitId);
    }
    m_subscribedTo.Reset();
}

bool CharacterInstructionAnimationNonInterruptable::CanPlayState() const {
    const CharacterAvatar* avatar = GetAvatar();
    const CharacterAnimation* animation = avatar ? avatar->GetAnimation() : nullptr;
    const engine::Animator* animator = animation ? animation->GetAnimator() : nullptr;
    const engine::AnimationStateMachine* machine = animator ? animator->GetStateMachine() : nullptr;
    if (!machine) return false;
    // A matching name is not enough: the state must also have its notify flag set, since this
    // instruction ends through the state's events.
    for (const engine::AnimatorLayerData& layer : machine->GetLayers())
        for (const engine::AnimatorStateData& state : layer.m_states)
            if (state.m_name == m_stateToExit && state.m_notify) return true;
    return false;
}

void CharacterInstructionAnimationNonInterruptable::DoBegin() {
    // Begun again after a sub-action ran ahead of it: it is already under way.
    Subscribe();
    if (m_begun) return;
    m_begun = true;
    // Runs after Subscribe, so an event raised directly by the trigger is already heard. It may
    // even complete the instruction, which is why the check below looks at m_isDone first.
    if (m_onStateBegin) m_onStateBegin(GetAvatar());
    // A character whose machine cannot play the state would wait for ever: it goes through the
    // motions at once instead.
    if (!m_isDone && !CanPlayState()) {
        engine::Log::Warning("\"" + m_stateToExit + "\" cannot play on this character; its animation ends at once");
        // The start action runs before completion here too, so callers see both in their usual
        // order.
        if (m_onStart) m_onStart();
        Complete();
    }
}

void CharacterInstructionAnimationNonInterruptable::DoFinish() { Unsubscribe(); }

void CharacterInstructionAnimationNonInterruptable::Complete() {
    if (m_isDone) return;
    // Set before the action is called, so an action that leads back here cannot run it twice.
    m_isDone = true;
    if (m_onComplete) m_onComplete();
}

void CharacterInstructionAnimationNonInterruptable::EnterAnimReceive(const engine::AnimatorStateInfo& state) {
    if (state.m_name == m_stateToExit && m_onStart) m_onStart();
}

void CharacterInstructionAnimationNonInterruptable::ExitAnimReceive(const engine::AnimatorStateInfo& state) {
    // Events for other states of the machine arrive here as well and are ignored.
    if (state.m_name == m_stateToExit) Complete();
}

InstructionBaseRunResult CharacterInstructionAnimationNonInterruptable::Run() {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return InstructionBaseRunResult::IsFinished;
    // Comes before the done check, so the update also runs on the last tick.
    if (m_doUpdate) m_doUpdate(avatar);
    if (m_isDone) return InstructionBaseRunResult::IsFinished;
    // The machine that was to end the state is gone with its events.
    if (!m_subscribedTo.Get()) {
        Complete();
        return InstructionBaseRunResult::IsFinished;
    }
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    // One counter serves both blends, each dividing it by its own duration.
    m_lerpCounter += dt;
    if (const engine::Transform* node = m_nodeToLerpTo.Get()) {
        // A zero duration means arriving at once and avoids dividing by zero. With 0.25 seconds
        // and a counter of 0.1 the blend stands at 0.4; past 0.25 it stays at 1.
        const float a = m_lerpTime == 0.0f ? 1.0f : engine::Mathf::Clamp01(m_lerpCounter / m_lerpTime);
        // Read again every tick, so the blend follows a node that moves.
        const engine::Vector3 target = PositionConverter::WorldToNavMeshPoint(node->GetPosition());
        const engine::Quaternion nodeRotation = PositionConverter::WorldRotationToLocalRotation(node->GetRotation());
        const engine::Quaternion rotation = engine::Quaternion::Slerp(m_startRotation, nodeRotation, a);
        // The position is worked out from the fixed start, not from the last tick's result, which
        // keeps the motion even. The rotation is blended in the ship's frame and turned back to
        // world space for the warp.
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->WarpToPosition(m_startPosition + (target - m_startPosition) * a,
                                     PositionConverter::LocalRotationToWorldRotation(rotation));
    }
    // Scaling works without a node too. From 1 to 0.5 over one second, a third of a second gives 1
    // - 0.5 x 0.333, about 0.83.
    const float b = m_scaleLerpTime == 0.0f ? 1.0f : engine::Mathf::Clamp01(m_lerpCounter / m_scaleLerpTime);
    avatar->GetTransform().SetLocalScale(m_startScale + (engine::Vector3{1, 1, 1} * m_targetScale - m_startScale) * b);
    return InstructionBaseRunResult::IsStillRunning;
}
