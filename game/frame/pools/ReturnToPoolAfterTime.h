// Returns its own pooled object to its pool a fixed time of scaled game time after it was
// enabled (handed out).
#pragma once

#include "engine/core/Component.h"
#include "game/frame/core/UpdateList.h"

class ReturnToPoolAfterTime : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    float GetTimer() const { return m_timer; }
    void SetTime(float seconds) { m_time = seconds; }

private:
    float m_time = 0.0f;
    float m_timer = 0.0f;
};
