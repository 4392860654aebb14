/*
 * Drives two bars from one value: SetValue passes it straight to the primary bar and sets up the
 * wait, and Tick later moves the delayed bar. The newest value is m_target, while m_targetAllowed
 * is the one the delayed value may move towards; a running wait keeps the two apart. Either bar
 * may be absent, as each is checked before use.
 */
#include "game/interface/widgets/ScalingProgressBarHealthDamage.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/widgets/ScalingProgressBar.h"

VX_REGISTER_COMPONENT(ScalingProgressBarHealthDamage);

void ScalingProgressBarHealthDamage::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_primaryBar", m_primaryBar);
    engine::Field(v, "m_delayedBar", m_delayedBar);
    engine::Field(v, "m_preDelay", m_preDelay);
    engine::Field(v, "m_movementSpeed", m_movementSpeed);
    engine::Field(v, "m_acceleration", m_acceleration);
    engine::Field(v, "m_maxTime", m_maxTime);
}

void ScalingProgressBarHealthDamage::OnEnable() { UpdateList::RegisterUpdate(this); }

void ScalingProgressBarHealthDamage::OnDisable() { UpdateList::DeregisterUpdate(this); }

void ScalingProgressBarHealthDamage::SetBars(ScalingProgressBar* primary, ScalingProgressBar* delayed) {
    m_primaryBar = primary;
    m_delayedBar = delayed;
}

void ScalingProgressBarHealthDamage::SetValue(float target) {
    // NaN would compare false everywhere and leave the delayed bar stuck: show it as empty.
    if (std::isnan(target)) target = 0.0f;
    if (ScalingProgressBar* primary = m_primaryBar.Get()) primary->SetValue(target);
    // A rise ends any wait and puts the delayed value on the new one, even from above: delayed
    // 1.0, target 0.5, then 0.9 gives 0.9. The delayed bar itself is written in the next Tick.
    if (m_target < target || m_value < target) {
        m_targetAllowed = m_value = target;
        m_currentSpeed = 0.0f;
        m_currentDelay = 0.0f;
        m_timeSinceAbleToUpdate = 0.0f;
    }
    if (m_target > target) {
        // A drop during a running delay extends it only to half the pre-delay.
        if (m_currentDelay <= m_preDelay * 0.5f)
            m_currentDelay = m_currentDelay <= 0.0f ? m_preDelay : m_preDelay * 0.5f;
        // An empty bar skips both the wait and the acceleration, so the slide starts at full
        // speed.
        if (target <= 0.0f) {
            m_currentDelay = 0.0f;
            m_targetAllowed = 0.0f;
            m_currentSpeed = m_movementSpeed;
        }
    }
    m_target = target;
}

void ScalingProgressBarHealthDamage::Tick() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    // m_targetAllowed stays as it is during the wait, so a slide already under way goes on to the
    // earlier target while a new drop waits.
    if (m_currentDelay > 0.0f) {
        m_timeSinceAbleToUpdate += dt;
        // The time counts on through extended waits, so steady drops cannot hold the bar back
        // forever; past the limit the newest target is released.
        if (m_timeSinceAbleToUpdate > m_maxTime) {
            m_timeSinceAbleToUpdate = 0.0f;
            m_currentDelay = 0.0f;
            m_targetAllowed = m_target;
        }
        m_currentDelay -= dt;
    } else {
        m_targetAllowed = m_target;
        m_timeSinceAbleToUpdate = 0.0f;
    }

    const float d = m_targetAllowed - m_value;
    if (d == 0.0f) {
        m_currentSpeed = 0.0f;
    } else {
        m_currentSpeed = std::min(m_currentSpeed + dt * m_acceleration, m_movementSpeed);
        // The last step lands exactly on the target instead of passing it, which is what lets the
        // test for d == 0 detect arrival. At speed 2 and 0.01 s frames, the final 0.02 or less is
        // closed this way.
        if (std::abs(d) < m_currentSpeed * dt) {
            m_value = m_targetAllowed;
            m_currentSpeed = 0.0f;
        } else {
            m_value += (d > 0.0f ? 1.0f : -1.0f) * m_currentSpeed * dt;
        }
    }

    // The start value of -1 makes the first Tick write the delayed bar even when the value is
    // still 0.
    if (m_value != m_lastSetValue) {
        if (ScalingProgressBar* delayed = m_delayedBar.Get()) delayed->SetValue(m_value);
        m_lastSetValue = m_value;
    }
}
