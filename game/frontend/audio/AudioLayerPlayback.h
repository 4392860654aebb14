// The music's view of the engine's audio layer: the sound design's groups and the cues posts
// started, answered by the current layer. The executable installs it for as long as it runs.
#pragma once

#include "engine/core/RuntimeServices.h"
#include "game/frontend/audio/AudioPlaybackServices.h"

class AudioLayerPlayback final : public AudioPlaybackServices {
public:
    bool HasSoundGroups() const override;
    std::optional<bool> IsGroupPlaying(const std::vector<std::string>& path) const override;
    bool IsJoinedGroupPlaying(const std::vector<std::string>& path, const std::string& joinedPath) const override;
    void SeekLastStartedCues(const std::string& eventName, const engine::Object* on, float fraction) override;
};

// Provides an AudioLayerPlayback in a runtime for its lifetime (make it after the runtime, so it
// goes first).
class ScopedAudioLayerPlayback {
public:
    explicit ScopedAudioLayerPlayback(engine::Runtime& runtime) : m_services(engine::RuntimeServices::Of(runtime)) {
        m_services.Provide<AudioPlaybackServices>(&m_playback);
    }
    ~ScopedAudioLayerPlayback() { m_services.Withdraw<AudioPlaybackServices>(&m_playback); }
    ScopedAudioLayerPlayback(const ScopedAudioLayerPlayback&) = delete;
    ScopedAudioLayerPlayback& operator=(const ScopedAudioLayerPlayback&) = delete;

private:
    engine::RuntimeServices& m_services;
    AudioLayerPlayback m_playback;
};
