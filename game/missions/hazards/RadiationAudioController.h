// The crew's radiation as sound: the total the crew took this frame, as a rate, raises a warning
// when it starts (a sharper one above the high threshold), another when it stops, and repeats a
// high or low warning while it goes on, never more often than its repeat delays allow.
#pragma once

#include <string>

#include "engine/core/Component.h"

class RadiationAudioController : public engine::Component {
public:
    static constexpr const char* c_upEvent = "RADIATION_UP";
    // Spelled so in the sound bank.
    static constexpr const char* c_upHighEvent = "RADIATIUON_UP_HIGH";
    static constexpr const char* c_downEvent = "RADIATION_DOWN";
    static constexpr const char* c_highEvent = "RADIATION_HIGH";
    static constexpr const char* c_lowEvent = "RADIATION_LOW";

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    // One frame of `dt` seconds in which the crew took `intake`; answers the event posted (empty
    // when none).
    std::string Step(float dt, float intake);

    float GetPrevious() const { return m_previous; }
    float GetTimeSinceAudio() const { return m_timeSinceAudio; }

    float m_lowThreshold = 0.5f;
    float m_highThreshold = 2.0f;
    float m_audioRepeatDelay = 4.0f;
    float m_audioRepeatDelayInfrequent = 4.0f;

private:
    float m_previous = 0.0f;
    float m_timeSinceAudio = 0.0f;
};
