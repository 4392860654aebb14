/*
 * Both Update overloads write on a difference from the last written value or after a Reset, then
 * drop the wish if asked to.
 */
#include "game/frame/activation/AnimatorFloatSetter.h"

#include <utility>

#include "engine/animation/Animator.h"

AnimatorFloatSetter::AnimatorFloatSetter(std::string name, bool resetAfterFrame)
    : m_resetAfterFrame(resetAfterFrame), m_id(std::move(name)) {}

void AnimatorFloatSetter::Update(engine::Animator* animator) {
    // The comparison is exact, so even a tiny change is written.
    if (animator && (m_mustWrite || m_currentValue != m_previousValue)) {
        animator->SetFloat(m_id, m_currentValue);
        m_previousValue = m_currentValue;
        m_mustWrite = false;
    }
    if (m_resetAfterFrame) m_currentValue = 0.0f;
}

void AnimatorFloatSetter::Update(const std::vector<engine::Animator*>& animators) {
    if (m_mustWrite || m_currentValue != m_previousValue) {
        for (engine::Animator* animator : animators)
            if (animator) animator->SetFloat(m_id, m_currentValue);
        m_previousValue = m_currentValue;
        m_mustWrite = false;
    }
    // Cleared after the write; unless set again, the next update writes 0.
    if (m_resetAfterFrame) m_currentValue = 0.0f;
}

void AnimatorFloatSetter::Reset() {
    m_previousValue = 0.0f;
    m_mustWrite = true;
}
