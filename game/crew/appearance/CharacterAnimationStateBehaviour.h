// Passes the enter and exit events of a character's state machine on to its CharacterAnimation.
// The machine's asset marks which states notify; the relay lives as long as the component that
// owns it and lets go of the animator when either side is gone.
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
struct AnimatorStateInfo;
}  // namespace engine
class CharacterAnimation;

class CharacterAnimationStateBehaviour {
public:
    CharacterAnimationStateBehaviour() = default;
    ~CharacterAnimationStateBehaviour() { Detach(); }
    CharacterAnimationStateBehaviour(const CharacterAnimationStateBehaviour&) = delete;
    CharacterAnimationStateBehaviour& operator=(const CharacterAnimationStateBehaviour&) = delete;

    // Listens to this animator for that component; a second attach replaces the first.
    void Attach(engine::Animator* animator, CharacterAnimation* target);
    void Detach();
    engine::Animator* GetAnimator() const;

    void OnStateEnter(const engine::AnimatorStateInfo& state);
    void OnStateExit(const engine::AnimatorStateInfo& state);

private:
    engine::Handle<engine::Animator> m_animator;
    engine::Handle<CharacterAnimation> m_target;
    engine::SubscriptionId m_enterId = 0;
    engine::SubscriptionId m_exitId = 0;
};
