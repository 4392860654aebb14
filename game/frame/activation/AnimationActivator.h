// The game's activator: a small state machine, ticked in the frame tick set, that shows its object
// with an optional delay, a show clip and an audio event, rests on an idle clip, and hides it with
// a delay, a hide clip and an audio event before switching it off. Delays count scaled game time;
// the clips can be kept at real-time speed whatever the time scale. The object's colliders are
// off from the start of a hide until it is idle again, so a leaving screen takes no touches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/activation/CustomActivator.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
class Collider;
}  // namespace engine

namespace Common {

class AnimationActivator final : public CustomActivator, public UpdateList::ManualUpdateable {
public:
    enum class State : int32_t {
        Unknown = 0,
        Idle = 1,
        Hidden = 2,
        ActivatingDelay = 3,
        ActivatingAnimation = 4,
        DeactivatingDelay = 5,
        DeactivatingAnimation = 6
    };
    struct MinMax {
        bool Enabled = false;
        float Min = 0.9f;
        float Max = 1.1f;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(std::optional<float> delay, ActivatorCallback callback) override;
    void Hide(std::optional<float> delay, ActivatorCallback callback) override;
    // True exactly while idle.
    bool IsActive() const override { return m_currentState == State::Idle; }
    void Tick() override;

    State GetState() const { return m_currentState; }
    float GetTargetAnimationSpeed() const { return m_targetAnimationSpeed; }

    // Scene values, for code-built objects and tests.
    void SetClips(engine::AnimationClip* show, engine::AnimationClip* idle, engine::AnimationClip* hide) {
        m_animClipShow = show;
        m_animClipIdle = idle;
        m_animClipHide = hide;
    }
    void SetDefaultDelays(float show, float hide) {
        m_defaultDelay = show;
        m_defaultDelayHide = hide;
    }
    void SetCompensateForTimeScale(bool clips, bool idle) {
        m_compensateForTimeScale = clips;
        m_compensateForTimeScaleIdle = idle;
    }
    void SetAudioEvents(std::string show, std::string hide) {
        m_activateAudioEvent = std::move(show);
        m_hideAudioEvent = std::move(hide);
    }
    void SetActivateOnEnable(bool activate) { m_activateOnEnable = activate; }
    void SetFastDisableOnParentDisable(bool fast) { m_fastDisableOnParentDisable = fast; }
    void SetRandomAnimSpeed(MinMax range) { m_randomAnimSpeed = range; }

private:
    engine::ClipPlayer* Player() const;
    // Sets, rewinds, plays and samples the clip at the wanted speed; false without clip or player.
    bool StartClip(engine::AnimationClip* clip);
    void ApplySpeed(engine::AnimationClip* clip);
    void FollowTimeScale(engine::AnimationClip* clip);
    bool IsClipPlaying(engine::AnimationClip* clip) const;
    void StartShowAnimation();
    void StartHideAnimation();
    void EnterIdle();
    void EnterHidden();
    void SwitchColliders(bool enabled);
    // Runs and forgets the pending callback.
    void Complete();

    bool m_activateOnEnable = false;
    float m_defaultDelay = 0.0f;
    float m_defaultDelayHide = 0.0f;
    MinMax m_randomAnimSpeed;
    engine::Handle<engine::ClipPlayer> m_animation;
    engine::AnimationClip* m_animClipShow = nullptr;
    engine::AnimationClip* m_animClipIdle = nullptr;
    engine::AnimationClip* m_animClipHide = nullptr;
    std::string m_activateAudioEvent;
    std::string m_hideAudioEvent;
    bool m_fastDisableOnParentDisable = true;
    bool m_doColliderEnable = true;
    bool m_compensateForTimeScale = false;
    bool m_compensateForTimeScaleIdle = false;
    std::vector<engine::Handle<engine::Collider>> m_colliders;
    State m_currentState = State::Unknown;
    ActivatorCallback m_callbackOnComplete;
    float m_currentTimer = 0.0f;
    float m_lastTimeScale = 1.0f;
    float m_targetAnimationSpeed = 1.0f;
};

}  // namespace Common
