// The shared life of the attack instructions: each raises its animation's trigger and follows the
// machine's state enter and exit events for its own states (the damage itself comes from the
// animation's keyframe events, on the attack components). They cannot be cancelled: a cleared
// queue keeps them until their animation ends. The state handlers are unsubscribed when the
// instruction finishes or is dropped.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

namespace engine {
struct AnimatorStateInfo;
}
class CharacterAnimation;

class CharacterInstructionAnimatedAttack : public CharacterInstructionBase {
public:
    using Callback = std::function<void()>;

    ~CharacterInstructionAnimatedAttack() override { Unsubscribe(); }

    bool CanCancel() override { return false; }
    void DoBegin() override;
    void DoFinish() override;

    virtual void EnterAnimReceive(const engine::AnimatorStateInfo& state);
    virtual void ExitAnimReceive(const engine::AnimatorStateInfo& state);
    bool HasStarted() const { return m_hasStarted; }

protected:
    CharacterInstructionAnimatedAttack(CharacterAvatar* character, Callback onComplete,
                                       std::span<const std::string_view> stateNames, bool reportsAttack);
    bool IsAttackState(const std::string& name) const;
    CharacterAnimation* GetAnimation() const;
    virtual void OnAttackStateEntered() {}
    virtual void OnAttackStateLeft() {}

    Callback m_onComplete;
    bool m_hasStarted = false;

private:
    void Unsubscribe();

    std::span<const std::string_view> m_stateNames;  // each attack's own constant list
    bool m_reportsAttack = false;
    engine::Handle<CharacterAnimation> m_subscribedAnimation;
    engine::SubscriptionId m_enterId = 0;
    engine::SubscriptionId m_exitId = 0;
};
