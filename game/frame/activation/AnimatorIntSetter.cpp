/*
 * Both Update overloads share the remembered value and the forced write, so a write through one
 * also counts for the other.
 */
#include "game/frame/activation/AnimatorIntSetter.h"

#include <utility>

#include "engine/animation/Animator.h"

AnimatorIntSetter::AnimatorIntSetter(std::string name, bool resetAfterFrame)
    : m_resetAfterFrame(resetAfterFrame), m_id(std::move(name)) {}

void AnimatorIntSetter::Update(engine::Animator* animator) {
    if (animator && (m_mustWrite || m_currentValue != m_previousValue)) {
        animator->SetInteger(m_id, m_currentValue);
        m_previousValue = m_currentValue;
        m_mustWrite = false;
    }
    // Runs for a null animator too, so the wish does not outlast the update.
    if (m_resetAfterFrame) m_currentValue = 0;
}

void AnimatorIntSetter::Update(const std::vector<engine::Animator*>& animators) {
    if (m_mustWrite || m_currentValue != m_previousValue) {
        for (engine::Animator* animator : animators)
            if (animator) animator->SetInteger(m_id, m_currentValue);
        m_previousValue = m_currentValue;
        m_mustWrite = false;
    }
    if (m_resetAfterFrame) m_currentValue = 0;
}

void AnimatorIntSetter::Reset() {
    // A remembered 0 alone would suppress a wanted 0; the flag makes it go out.
    m_previousValue = 0;
    m_mustWrite = true;
}
