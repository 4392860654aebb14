/*
 * Turns the animator's state events into the progress of an attack. DoBegin subscribes to the
 * character's animation, entering a listed state marks the attack as started, and leaving one runs
 * the callback; two hooks let each attack react. DoFinish unsubscribes and, if asked to, reports
 * the attack to the in-mission controller.
 */
#include "game/crew/combat/CharacterInstructionAnimatedAttack.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"

CharacterInstructionAnimatedAttack::CharacterInstructionAnimatedAttack(CharacterAvatar* character, Callback onComplete,
                                                                       std::span<const std::string_view> stateNames,
                                                                       bool reportsAttack)
    : CharacterInstructionBase(character),
      m_onComplete(std::move(onComplete)),
      m_stateNames(stateNames),
      m_reportsAttack(reportsAttack) {}

CharacterAnimation* CharacterInstructionAnimatedAttack::GetAnimation() const {
    CharacterAvatar* avatar = GetAvatar();
    return avatar ? avatar->GetAnimation() : nullptr;
}

bool CharacterInstructionAnimatedAttack::IsAttackState(const std::string& name) const {
    return std::find(m_stateNames.begin(), m_stateNames.end(), name) != m_stateNames.end();
}

void CharacterInstructionAnimatedAttack::DoBegin() {
    // Makes a second DoBegin on the same object harmless: without it each event would arrive
    // twice.
    Unsubscribe();
    CharacterAnimation* animation = GetAnimation();
    if (!animation) return;
    m_subscribedAnimation = animation;
    // Both handlers capture this, so they must be removed before the instruction is destroyed.
    m_exitId = animation->OnExitState.Subscribe([this](const engine::AnimatorStateInfo& s) { ExitAnimReceive(s); });
    m_enterId = animation->OnEnterState.Subscribe([this](const engine::AnimatorStateInfo& s) { EnterAnimReceive(s); });
}

void CharacterInstructionAnimatedAttack::Unsubscribe() {
    // Uses the animation remembered at subscription, since the avatar's current one may differ by
    // now.
    if (CharacterAnimation* animation = m_subscribedAnimation.Get()) {
        animation->OnExitState.Unsubscribe(m_exitId);
        animation->OnEnterState.Unsubscribe(m_enterId);
    }
    m_subscribedAnimation.Reset();
    m_exitId = 0;
    m_enterId = 0;
}

void CharacterInstructionAnimatedAttack::DoFinish() {
    Unsubscribe();
    if (!m_reportsAttack) return;
    if (CharacterAvatar* avatar = GetAvatar())
        if (CharacterInMissionController* controller = avatar->GetInMissionController())
            controller->NotifyDidAttackOnBoardTarget();
}

void CharacterInstructionAnimatedAttack::EnterAnimReceive(const engine::AnimatorStateInfo& state) {
    if (!IsAttackState(state.m_name)) return;
    m_hasStarted = true;
    OnAttackStateEntered();
}

void CharacterInstructionAnimatedAttack::ExitAnimReceive(const engine::AnimatorStateInfo& state) {
    if (!IsAttackState(state.m_name)) return;
    // Runs for each listed state left, so an attack that blends through two states calls back
    // twice.
    if (m_onComplete) m_onComplete();
    OnAttackStateLeft();
}
