/*
 * Forwards an animator's state events to one component: two subscriptions call back into this
 * object, which passes each event to the target's SetEnterState or SetExitState. Both sides are
 * held through handles and looked up again at each use.
 */
#include "game/crew/appearance/CharacterAnimationStateBehaviour.h"

#include "engine/animation/Animator.h"
#include "game/crew/appearance/CharacterAnimation.h"

void CharacterAnimationStateBehaviour::Attach(engine::Animator* animator, CharacterAnimation* target) {
    // Detaching first keeps a second attach from overwriting the ids while the old subscriptions
    // still fire. It runs before the null check, so a null argument still ends the previous relay.
    Detach();
    if (!animator || !target) return;
    m_animator = animator;
    m_target = target;
    m_enterId =
        animator->OnStateEnter.Subscribe([this](const engine::AnimatorStateInfo& state) { OnStateEnter(state); });
    m_exitId = animator->OnStateExit.Subscribe([this](const engine::AnimatorStateInfo& state) { OnStateExit(state); });
}

void CharacterAnimationStateBehaviour::Detach() {
    if (engine::Animator* animator = m_animator.Get()) {
        animator->OnStateEnter.Unsubscribe(m_enterId);
        animator->OnStateExit.Unsubscribe(m_exitId);
    }
    m_animator.Reset();
    m_target.Reset();
}

engine::Animator* CharacterAnimationStateBehaviour::GetAnimator() const { return m_animator.Get(); }

void CharacterAnimationStateBehaviour::OnStateEnter(const engine::AnimatorStateInfo& state) {
    if (CharacterAnimation* target = m_target.Get()) target->SetEnterState(state);
}

void CharacterAnimationStateBehaviour::OnStateExit(const engine::AnimatorStateInfo& state) {
    if (CharacterAnimation* target = m_target.Get()) target->SetExitState(state);
}
