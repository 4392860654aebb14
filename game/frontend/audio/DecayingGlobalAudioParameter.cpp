/*
 * Drives one global audio parameter through a hold, a linear fall and a rest. Refresh zeroes the
 * timer and applies the full value at once. Update then counts on, applies nothing during the
 * hold, and afterwards sets a new value each frame until the rest value is reached and it goes
 * idle.
 */
#include "game/frontend/audio/DecayingGlobalAudioParameter.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(DecayingGlobalAudioParameter);

void DecayingGlobalAudioParameter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_parameterName", m_parameterName);
    engine::Field(v, "m_fullValue", m_fullValue);
    engine::Field(v, "m_restValue", m_restValue);
    engine::Field(v, "m_holdSeconds", m_holdSeconds);
    engine::Field(v, "m_decaySeconds", m_decaySeconds);
}

void DecayingGlobalAudioParameter::Start() {
    // A refresh that came before Start keeps its full value instead of being set back to rest.
    if (!m_active) Apply(m_restValue);
}

void DecayingGlobalAudioParameter::Refresh() {
    m_sinceRefresh = 0.0f;
    m_active = true;
    Apply(m_fullValue);
}

void DecayingGlobalAudioParameter::Update() {
    if (!m_active) return;
    // Real time: the ambience keeps its pace while the game's clock is slowed or paused.
    m_sinceRefresh += static_cast<float>(engine::Time::UnscaledDeltaTime());
    const float decaying = m_sinceRefresh - m_holdSeconds;
    if (decaying <= 0.0f) return;
    // A decay time of zero or less drops straight to rest, which also keeps the division below
    // from dividing by zero.
    if (m_decaySeconds <= 0.0f || decaying >= m_decaySeconds) {
        Apply(m_restValue);
        m_active = false;
        return;
    }
    // With the default settings, 5.5 seconds after a refresh decaying is 2.5, t is 0.5 and the
    // value is 0.5.
    const float t = decaying / m_decaySeconds;
    Apply(m_fullValue + (m_restValue - m_fullValue) * t);
}

void DecayingGlobalAudioParameter::Apply(float value) {
    m_value = value;
    if (!m_parameterName.empty()) engine::Audio::SetGlobalParameter(m_parameterName, value);
}
