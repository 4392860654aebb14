/*
 * Each update moves the remembered value a fraction of the way to the target, writes it if it
 * changed, and clears the target.
 */
#include "game/frame/activation/AnimatorFloatSetterSmoothing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace {
constexpr float c_snapDistance = 0.05f;
}

AnimatorFloatSetterSmoothing::AnimatorFloatSetterSmoothing(std::string name) : m_id(std::move(name)) {}

void AnimatorFloatSetterSmoothing::Update(engine::Animator* animator) {
    Update(animator, static_cast<float>(engine::Time::DeltaTime()));
}

void AnimatorFloatSetterSmoothing::Update(engine::Animator* animator, float deltaTime) {
    // A frame of 1/30 s covers 1/15 of the gap; from 0.5 s on the whole gap is closed.
    const float fraction = std::clamp(2.0f * deltaTime, 0.0f, 1.0f);
    float value = m_previousValue + (m_targetValue - m_previousValue) * fraction;
    // Without the snap the value would creep ever closer and be written every frame.
    if (std::fabs(value - m_targetValue) < c_snapDistance) value = m_targetValue;
    if (animator && (m_mustWrite || value != m_previousValue)) {
        animator->SetFloat(m_id, value);
        m_mustWrite = false;
    }
    m_previousValue = value;
    m_targetValue = 0.0f;
}

void AnimatorFloatSetterSmoothing::Reset() {
    m_previousValue = 0.0f;
    m_mustWrite = true;
}
