/*
 * Subscribes to an animator's keyframe events and posts their non-empty string parameters as
 * audio, keeping handle and subscription id paired.
 */
#include "engine/animation/AnimationAudioEvents.h"

#include "engine/model/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_COMPONENT(AnimationAudioEvents);

void AnimationAudioEvents::Bind() {
    // OnEnable and Start both come here; a handle already set prevents a second subscription.
    if (m_animator) return;
    Animator* animator = GetGameObject().GetComponentInChildren<Animator>(true);
    if (!animator) return;
    m_animator = animator;
    m_subscription = animator->SubscribeEvent(c_function, [this](const AnimationEvent& e) {
        if (!e.m_stringParameter.empty()) Audio::PostEvent(e.m_stringParameter, &GetGameObject());
    });
}

void AnimationAudioEvents::Unbind() {
    // Needs the id, so it is cleared only afterwards.
    if (Animator* animator = m_animator.Get()) animator->UnsubscribeEvent(c_function, m_subscription);
    m_animator.Reset();
    m_subscription = 0;
}

}  // namespace engine
