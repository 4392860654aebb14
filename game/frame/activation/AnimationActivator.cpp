/*
 * Plays show, idle and hide clips around an object's appearance, as a state machine. Show and Hide
 * record the request and either start the clip or leave a delay for Tick to count down. When Tick
 * finds the clip no longer playing, it enters Idle or Hidden, which runs the stored callback. A
 * missing player or clip counts as a clip already over, so the request still completes. Colliders
 * go on when the show ends and off as soon as a hide is requested.
 */
#include "game/frame/activation/AnimationActivator.h"

#include "engine/model/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/Collider.h"

namespace Common {

VX_REGISTER_COMPONENT(AnimationActivator);

void AnimationActivator::MinMax::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Enabled", Enabled);
    engine::Field(v, "Min", Min);
    engine::Field(v, "Max", Max);
}

void AnimationActivator::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_activateOnEnable", m_activateOnEnable);
    engine::Field(v, "m_defaultDelay", m_defaultDelay);
    engine::Field(v, "m_defaultDelayHide", m_defaultDelayHide);
    engine::Field(v, "m_randomAnimSpeed", m_randomAnimSpeed);
    engine::Field(v, "m_animation", m_animation);
    engine::Field(v, "m_animClipShow", m_animClipShow);
    engine::Field(v, "m_animClipIdle", m_animClipIdle);
    engine::Field(v, "m_animClipHide", m_animClipHide);
    engine::Field(v, "m_activateAudioEvent", m_activateAudioEvent);
    engine::Field(v, "m_hideAudioEvent", m_hideAudioEvent);
    engine::Field(v, "m_fastDisableOnParentDisable", m_fastDisableOnParentDisable);
    engine::Field(v, "m_doColliderEnable", m_doColliderEnable);
    engine::Field(v, "m_compensateForTimeScale", m_compensateForTimeScale);
    engine::Field(v, "m_compensateForTimeScaleIdle", m_compensateForTimeScaleIdle);
}

void AnimationActivator::OnEnable() {
    UpdateList::RegisterUpdate(this);
    // The player and the colliders must be known before Show: with no delay and no show clip, it
    // goes straight through to EnterIdle and switches the colliders within this call.
    if (!m_animation) m_animation = GetGameObject().GetComponent<engine::ClipPlayer>();
    std::vector<engine::Collider*> colliders;
    GetGameObject().GetComponentsInChildren<engine::Collider>(colliders, true);
    m_colliders.assign(colliders.begin(), colliders.end());
    if (m_activateOnEnable)
        Show(std::nullopt, {});
    else
        m_currentState = State::Idle;
}

void AnimationActivator::OnDisable() {
    UpdateList::DeregisterUpdate(this);
    // With the updates deregistered, a hide in progress could not finish through Tick. This
    // completes it now and runs its callback.
    if (m_fastDisableOnParentDisable &&
        (m_currentState == State::DeactivatingDelay || m_currentState == State::DeactivatingAnimation))
        EnterHidden();
}

engine::ClipPlayer* AnimationActivator::Player() const { return m_animation.Get(); }

void AnimationActivator::ApplySpeed(engine::AnimationClip* clip) {
    engine::ClipPlayer* player = Player();
    if (!player || !clip) return;
    float speed = m_targetAnimationSpeed;
    if (m_compensateForTimeScale) {
        m_lastTimeScale = static_cast<float>(engine::Time::TimeScale());
        // Dividing by the time scale cancels it: a target of 1 at time scale 0.5 gives speed 2,
        // and 2 * 0.5 is 1 again. At time scale 0 the speed is 0, which avoids the division.
        speed = m_lastTimeScale == 0.0f ? 0.0f : m_targetAnimationSpeed / m_lastTimeScale;
    }
    player->SetSpeed(clip->GetName(), speed);
}

bool AnimationActivator::StartClip(engine::AnimationClip* clip) {
    engine::ClipPlayer* player = Player();
    if (!player || !clip) return false;
    player->AddClip(clip);
    player->SetClip(clip->GetName());
    player->Rewind();
    player->Play();
    player->Sample();
    // The speed is drawn once per start and kept, so a later time-scale change rescales the same
    // draw instead of picking another.
    m_targetAnimationSpeed =
        m_randomAnimSpeed.Enabled ? engine::SharedRandom::Range(m_randomAnimSpeed.Min, m_randomAnimSpeed.Max) : 1.0f;
    ApplySpeed(clip);
    return true;
}

void AnimationActivator::FollowTimeScale(engine::AnimationClip* clip) {
    engine::ClipPlayer* player = Player();
    const float scale = static_cast<float>(engine::Time::TimeScale());
    // The speed is set again only when the scale has moved. With a target of 1.5, a change from 1
    // to 0.5 raises it from 1.5 to 3.
    if (!player || !clip || scale == m_lastTimeScale) return;
    m_lastTimeScale = scale;
    player->SetSpeed(clip->GetName(), scale == 0.0f ? 0.0f : m_targetAnimationSpeed / scale);
}

bool AnimationActivator::IsClipPlaying(engine::AnimationClip* clip) const {
    const engine::ClipPlayer* player = Player();
    return player && clip && player->IsPlaying(clip->GetName());
}

void AnimationActivator::Show(std::optional<float> delay, ActivatorCallback callback) {
    m_callbackOnComplete = std::move(callback);  // a pending one is dropped unrun
    // An explicit delay of 0 overrides the default; only an absent one falls back to it.
    m_currentTimer = delay.value_or(m_defaultDelay);
    if (m_currentTimer > 0.0f) {
        m_currentState = State::ActivatingDelay;
        // Wait frozen in the first pose of the show.
        if (engine::ClipPlayer* player = Player(); player && m_animClipShow) {
            player->AddClip(m_animClipShow);
            player->SetClip(m_animClipShow->GetName());
            player->Rewind();
            player->Play();
            player->Sample();
            // Speed 0 holds the pose. StartClip sets the real speed once the delay has run out.
            player->SetSpeed(m_animClipShow->GetName(), 0.0f);
        }
        return;
    }
    StartShowAnimation();
}

void AnimationActivator::StartShowAnimation() {
    if (!m_activateAudioEvent.empty()) engine::Audio::PostEvent(m_activateAudioEvent, &GetGameObject());
    if (!StartClip(m_animClipShow)) {
        EnterIdle();
        return;
    }
    m_currentState = State::ActivatingAnimation;
}

void AnimationActivator::EnterIdle() {
    SwitchColliders(true);
    m_currentState = State::Idle;
    if (m_animClipIdle) {
        // The idle clip keeps the general rule; only later time-scale changes follow the idle flag.
        StartClip(m_animClipIdle);
    }
    // Comes last because the callback may call Hide, whose new state and clip must not be
    // overwritten by the steps above.
    Complete();
}

void AnimationActivator::Hide(std::optional<float> delay, ActivatorCallback callback) {
    SwitchColliders(false);
    m_callbackOnComplete = std::move(callback);
    // Under a hidden parent there are no ticks to count a delay or notice the end of a clip, so
    // the hide completes at once.
    if (m_fastDisableOnParentDisable && !GetGameObject().IsActiveInHierarchy()) {
        EnterHidden();
        return;
    }
    m_currentTimer = delay.value_or(m_defaultDelayHide);
    if (m_currentTimer != 0.0f) {
        m_currentState = State::DeactivatingDelay;
        return;
    }
    StartHideAnimation();
}

void AnimationActivator::StartHideAnimation() {
    if (!m_hideAudioEvent.empty()) engine::Audio::PostEvent(m_hideAudioEvent, &GetGameObject());
    if (!StartClip(m_animClipHide)) {
        EnterHidden();
        return;
    }
    m_currentState = State::DeactivatingAnimation;
}

void AnimationActivator::EnterHidden() {
    // Set before the object is switched off: that leads to OnDisable, which would otherwise see a
    // hide in progress and enter here again.
    m_currentState = State::Hidden;
    // The callback may destroy the object and this activator with it, so the object is held
    // through a local handle and no member is touched after Complete.
    engine::Handle<engine::GameObject> object(&GetGameObject());
    Complete();
    if (engine::GameObject* still = object.Get()) still->SetActive(false);
}

void AnimationActivator::Complete() {
    // Moved out and cleared before the call, so a callback that calls Show or Hide can store a new
    // one without losing it.
    ActivatorCallback callback = std::move(m_callbackOnComplete);
    m_callbackOnComplete = nullptr;
    if (callback) callback();
}

void AnimationActivator::SwitchColliders(bool enabled) {
    if (!m_doColliderEnable) return;
    // A collider destroyed since OnEnable leaves an empty handle and is skipped.
    for (const engine::Handle<engine::Collider>& handle : m_colliders)
        if (engine::Collider* collider = handle.Get()) collider->SetEnabled(enabled);
}

void AnimationActivator::Tick() {
    switch (m_currentState) {
        case State::Idle:
            if (m_compensateForTimeScaleIdle) FollowTimeScale(m_animClipIdle);
            break;
        case State::ActivatingDelay:
            m_currentTimer -= static_cast<float>(engine::Time::DeltaTime());
            // A delay of 0.5 with frames of 0.2 counts 0.3, 0.1, -0.1, so the clip starts on the
            // third tick.
            if (m_currentTimer <= 0.0f) StartShowAnimation();
            break;
        case State::ActivatingAnimation:
            if (m_compensateForTimeScale) FollowTimeScale(m_animClipShow);
            if (!IsClipPlaying(m_animClipShow)) EnterIdle();
            break;
        case State::DeactivatingDelay:
            m_currentTimer -= static_cast<float>(engine::Time::DeltaTime());
            if (m_currentTimer <= 0.0f) StartHideAnimation();
            break;
        case State::DeactivatingAnimation:
            if (m_compensateForTimeScale) FollowTimeScale(m_animClipHide);
            // Also reached when the player or the clip has gone, so the hide does not get stuck in
            // this state.
            if (!IsClipPlaying(m_animClipHide)) EnterHidden();
            break;
        case State::Unknown:
        case State::Hidden:
            break;
    }
}

}  // namespace Common
