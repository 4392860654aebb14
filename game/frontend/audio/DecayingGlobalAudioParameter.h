// A global audio parameter that a refresh lifts to its full value; it holds there a while, then
// falls back to its resting value over the decay time. Between refreshes it rests.
#pragma once

#include <string>

#include "game/flight/motion/IDecayingAudioParameter.h"

class DecayingGlobalAudioParameter : public IDecayingAudioParameter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void Refresh() override;
    // The value last given to the audio layer.
    float GetValue() const { return m_value; }

    std::string m_parameterName;
    float m_fullValue = 1.0f;
    float m_restValue = 0.0f;
    float m_holdSeconds = 3.0f;
    float m_decaySeconds = 5.0f;

private:
    void Apply(float value);

    float m_value = 0.0f;
    float m_sinceRefresh = 0.0f;
    bool m_active = false;
};
