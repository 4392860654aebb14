// Damage feedback as two scaling bars: the primary bar jumps to every new value, the delayed bar
// lingers where it was after a drop and then slides down to it with acceleration. Repeated drops
// keep extending the wait, but never hold the delayed bar back for longer than m_maxTime. Rises,
// and drops that stay above the delayed bar, move both at once. Ticks in the frame tick set
// while enabled, on scaled time.
#pragma once

#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"
#include "game/interface/widgets/IProgressBar.h"

class ScalingProgressBar;

class ScalingProgressBarHealthDamage : public IProgressBar, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetValue(float target) override;
    void Tick() override;

    void SetBars(ScalingProgressBar* primary, ScalingProgressBar* delayed);
    // The delayed bar's state, for readouts and tests.
    float GetDelayedValue() const { return m_value; }
    float GetCurrentDelay() const { return m_currentDelay; }
    float GetCurrentSpeed() const { return m_currentSpeed; }

private:
    engine::Handle<ScalingProgressBar> m_primaryBar;
    engine::Handle<ScalingProgressBar> m_delayedBar;
    float m_preDelay = 0.1f;
    float m_movementSpeed = 2.0f;
    float m_acceleration = 0.5f;
    float m_maxTime = 3.0f;
    float m_value = 0.0f;
    float m_target = 0.0f;
    float m_targetAllowed = 0.0f;
    float m_currentSpeed = 0.0f;
    float m_currentDelay = 0.0f;
    float m_lastSetValue = -1.0f;
    float m_timeSinceAbleToUpdate = 0.0f;
};
