#include "game/frontend/audio/AudioPlaybackServices.h"

#include "game/frame/core/DebugLogWrapper.h"

namespace {
AudioPlaybackServices s_default;
AudioPlaybackServices* s_installed = nullptr;
}  // namespace

AudioPlaybackServices& AudioPlaybackServices::Get() { return s_installed ? *s_installed : s_default; }

AudioPlaybackServices* AudioPlaybackServices::Install(AudioPlaybackServices* services) {
    AudioPlaybackServices* previous = s_installed;
    s_installed = services;
    return previous;
}

void WatchedSoundGroup::SetUp() {
    const AudioPlaybackServices& audio = AudioPlaybackServices::Get();
    m_found = audio.HasSoundGroups() && audio.IsGroupPlaying(m_path).has_value();
    if (audio.HasSoundGroups() && !m_found) DebugLogWrapper::LogError("Couldn't find audio group to monitor...");
}

bool WatchedSoundGroup::IsPlaying() const {
    if (m_found) return AudioPlaybackServices::Get().IsGroupPlaying(m_path).value_or(false);
    return m_startedByUs;
}
