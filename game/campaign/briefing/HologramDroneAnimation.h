// The briefing room's hologram drone: rests, swells into a growing bob, drifts fully out along its
// local -z, then snaps back and starts the cycle again. `m_index` offsets the bob's phase so several
// drones never move in step.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class HologramDroneAnimation : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    // One frame of `deltaTime` seconds.
    void Step(float deltaTime);

    float GetCycleTime() const { return m_t; }

    int32_t m_index = 0;
    float m_timeOscillateMax = 4.0f;
    float m_nothingTime = 1.0f;
    float m_oscillateRate = 2.0f;
    float m_amplitude = 3.5f;
    float m_time = 8.0f;

private:
    float m_t = 0.0f;
};
