// The ship computer's chatter in the briefing room: bursts of evenly spaced bleeps with a pause
// between bursts, count, spacing and pause drawn from the shared random source for each burst.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class BriefingRoomAmbientBleeps : public engine::Component {
public:
    static constexpr const char* c_bleepEvent = "SHIPCOMPUTER_JABBER_BRIEFINGROOM";

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void Step(float deltaTime);

    int32_t GetBleepsToDo() const { return m_bleepsToDo; }
    float GetTimer() const { return m_timer; }

    float m_betweenTimingMin = 0.4f;
    float m_betweenTimingMax = 0.4f;
    int32_t m_minBleeps = 3;
    int32_t m_maxBleeps = 7;  // exclusive
    float m_postBleepTimeMin = 1.5f;
    float m_postBleepTimeMax = 3.0f;
    engine::Handle<engine::GameObject> m_audioVoice;

private:
    int32_t m_bleepsToDo = 0;
    float m_fixedBleepLength = 0.0f;
    float m_timer = 0.0f;
};
