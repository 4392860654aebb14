/*
 * Forwards values to the audio layer by name; a call whose overload doesn't fit the scope is
 * silently dropped.
 */
#include "game/frontend/audio/AudioParameter.h"

#include "engine/audio/AudioLayer.h"

void AudioParameter::SetValue(float value) const {
    if (m_scope == Scope::Global) engine::Audio::SetGlobalParameter(m_name, value);
}

void AudioParameter::SetValue(const engine::Object* voice, float value) const {
    if (m_scope == Scope::Voice) engine::Audio::SetVoiceParameter(m_name, value, voice);
}
