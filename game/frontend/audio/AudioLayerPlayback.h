// The music's view of the engine's audio layer: the sound design's groups and the cues posts
// started, answered by the current layer. The executable installs it for as long as it runs.
#pragma once

#include "game/frontend/audio/AudioPlaybackServices.h"

class AudioLayerPlayback final : public AudioPlaybackServices {
public:
    bool HasSoundGroups() const override;
    std::optional<bool> IsGroupPlaying(const std::vector<std::string>& path) const override;
    void SeekLastStartedCues(const std::string& eventName, const engine::Object* on, float fraction) override;

    // "MainMixer", "MusicMixer", "Soundtrack" -> "MainMixer/MusicMixer/Soundtrack".
    static std::string JoinPath(const std::vector<std::string>& path);
};

// Installs an AudioLayerPlayback for its lifetime (make it before the runtime, so it outlives it).
class ScopedAudioLayerPlayback {
public:
    ScopedAudioLayerPlayback() : m_previous(AudioPlaybackServices::Install(&m_playback)) {}
    ~ScopedAudioLayerPlayback() { AudioPlaybackServices::Install(m_previous); }
    ScopedAudioLayerPlayback(const ScopedAudioLayerPlayback&) = delete;
    ScopedAudioLayerPlayback& operator=(const ScopedAudioLayerPlayback&) = delete;

private:
    AudioLayerPlayback m_playback;
    AudioPlaybackServices* m_previous;
};
