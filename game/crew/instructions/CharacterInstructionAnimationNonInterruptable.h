// Plays one animation state of the character through to its end: sitting down at a station,
// standing up from it, going through an airlock. It ends when the character's state machine
// leaves the state it waits for, not after a set time, and nothing may cancel it, so an order
// given meanwhile waits behind it. Meanwhile it can blend the character onto a node and scale it.
#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

namespace engine {
class Transform;
struct AnimatorStateInfo;
}  // namespace engine
class CharacterAnimation;

class CharacterInstructionAnimationNonInterruptable : public CharacterInstructionBase {
public:
    using Action = std::function<void()>;
    using CharacterAction = std::function<void(CharacterAvatar*)>;

    // `onStateBegin` runs as the instruction begins (it usually fires the trigger that enters the
    // state), `onAnimationStart` when the state is entered, `onAnimComplete` when it is left;
    // `doUpdate` runs every tick. With `nodeToLockTo` the character blends onto it over
    // `lerpTime`; its scale goes to `targetScale` over `scaleLerpTime`.
    CharacterInstructionAnimationNonInterruptable(CharacterAvatar* avatar, Action onAnimComplete,
                                                  CharacterAction doUpdate, Action onAnimationStart,
                                                  CharacterAction onStateBegin, std::string stateToExit,
                                                  engine::Transform* nodeToLockTo, float lerpTime, float targetScale,
                                                  float scaleLerpTime);
    ~CharacterInstructionAnimationNonInterruptable() override;

    std::string GetDebugInfo() override;
    bool CanCancel() override { return false; }
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

    void EnterAnimReceive(const engine::AnimatorStateInfo& state);
    void ExitAnimReceive(const engine::AnimatorStateInfo& state);

    const std::string& GetStateToExit() const { return m_stateToExit; }
    bool IsDone() const { return m_isDone; }

private:
    void Subscribe();
    void Unsubscribe();
    // Whether the character's machine can play the state at all; one that cannot would never end.
    bool CanPlayState() const;
    void Complete();

    Action m_onComplete;
    Action m_onStart;
    CharacterAction m_doUpdate;
    CharacterAction m_onStateBegin;
    std::string m_stateToExit;
    bool m_isDone = false;
    bool m_begun = false;
    engine::Handle<engine::Transform> m_nodeToLerpTo;
    bool m_hasNode = false;
    float m_lerpTime = 0.0f;
    engine::Vector3 m_startPosition;
    engine::Quaternion m_startRotation;
    bool m_flipRotation = false;
    float m_lerpCounter = 0.0f;
    float m_targetScale = 1.0f;
    engine::Vector3 m_startScale{1, 1, 1};
    float m_scaleLerpTime = 0.0f;

    engine::Handle<CharacterAnimation> m_subscribedTo;
    engine::SubscriptionId m_enterId = 0;
    engine::SubscriptionId m_exitId = 0;
};
