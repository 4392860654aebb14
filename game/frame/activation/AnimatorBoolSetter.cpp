/*
 * Both Update overloads compare the wish with the last written value, and Reset forces one write
 * past that comparison.
 */
#include "game/frame/activation/AnimatorBoolSetter.h"

#include <utility>

#include "engine/animation/Animator.h"

AnimatorBoolSetter::AnimatorBoolSetter(std::string name, bool resetAfterFrame)
    : m_resetAfterFrame(resetAfterFrame), m_id(std::move(name)) {}

void AnimatorBoolSetter::Update(engine::Animator* animator) {
    // A null animator leaves the remembered value and a forced write untouched for a later update.
    if (animator && (m_mustWrite || m_currentValue != m_previousValue)) {
        animator->SetBool(m_id, m_currentValue);
        m_previousValue = m_currentValue;
        m_mustWrite = false;
    }
    if (m_resetAfterFrame) m_currentValue = false;
}

void AnimatorBoolSetter::Update(const std::vector<engine::Animator*>& animators) {
    if (m_mustWrite || m_currentValue != m_previousValue) {
        for (engine::Animator* animator : animators)
            if (animator) animator->SetBool(m_id, m_currentValue);
        // Counts as written even if the list was empty or held only nulls.
        m_previousValue = m_currentValue;
        m_mustWrite = false;
    }
    if (m_resetAfterFrame) m_currentValue = false;
}

void AnimatorBoolSetter::Reset() {
    m_previousValue = false;
    m_mustWrite = true;
}
