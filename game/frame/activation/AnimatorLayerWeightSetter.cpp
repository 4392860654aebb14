#include "game/frame/activation/AnimatorLayerWeightSetter.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

AnimatorLayerWeightSetter::AnimatorLayerWeightSetter(std::string layerName, bool resetAfterFrame, float offDelay)
    : m_layerName(std::move(layerName)), m_resetAfterFrame(resetAfterFrame), m_offDelay(offDelay) {}

void AnimatorLayerWeightSetter::SetValue(bool value) {
    m_currentValue = value;
    if (value) m_timer = m_offDelay;
}

void AnimatorLayerWeightSetter::Update(engine::Animator* animator) {
    Update(animator, static_cast<float>(engine::Time::DeltaTime()));
}

void AnimatorLayerWeightSetter::Update(engine::Animator* animator, float deltaTime) {
    if (!animator) {
        if (m_resetAfterFrame) m_currentValue = false;
        return;
    }
    // Looked up again only for another machine, so a setter moved to a new animator still works.
    if (animator != m_lookedUpOn) {
        m_lookedUpOn = animator;
        m_layerIndex = animator->GetLayerIndex(m_layerName);
    }
    const bool timerRunning = m_timer > 0.0f;
    m_timer -= deltaTime;
    const bool wanted = m_currentValue || timerRunning;
    if (m_layerIndex >= 0 && (m_mustWrite || wanted != m_previousState)) {
        animator->SetLayerWeight(m_layerIndex, wanted ? 1.0f : 0.0f);
        m_previousState = wanted;
        m_mustWrite = false;
    }
    // Cleared even for a missing layer: a request that never ends would keep blocking the
    // requests that yield to it.
    if (m_resetAfterFrame) m_currentValue = false;
}

void AnimatorLayerWeightSetter::Reset() {
    m_previousState = false;
    m_mustWrite = true;
}
