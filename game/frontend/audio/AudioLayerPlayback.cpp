#include "game/frontend/audio/AudioLayerPlayback.h"

#include "engine/audio/AudioLayer.h"

bool AudioLayerPlayback::HasSoundGroups() const {
    const engine::AudioLayer* audio = engine::AudioLayer::Current();
    return audio && audio->HasEventTable();
}

std::optional<bool> AudioLayerPlayback::IsGroupPlaying(const std::vector<std::string>& path) const {
    return IsJoinedGroupPlaying(path, JoinPath(path));
}

std::optional<bool> AudioLayerPlayback::IsJoinedGroupPlaying(const std::vector<std::string>& path,
                                                             const std::string& joinedPath) const {
    const engine::AudioLayer* audio = engine::AudioLayer::Current();
    if (!audio || !audio->HasGroup(joinedPath)) return std::nullopt;
    return audio->IsGroupPlaying(joinedPath);
}

void AudioLayerPlayback::SeekLastStartedCues(const std::string& eventName, const engine::Object* on, float fraction) {
    engine::AudioLayer* audio = engine::AudioLayer::Current();
    if (!audio) return;
    for (engine::AudioCueId cue : audio->GetLastStartedCues(eventName, on)) audio->SetCuePosition(cue, fraction);
}
