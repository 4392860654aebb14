#include "game/frontend/audio/AudioLayerPlayback.h"

#include "engine/audio/AudioLayer.h"

bool AudioLayerPlayback::HasSoundGroups() const {
    const engine::AudioLayer* audio = engine::AudioLayer::Current();
    return audio && audio->HasEventTable();
}

std::optional<bool> AudioLayerPlayback::IsGroupPlaying(const std::vector<std::string>& path) const {
    const engine::AudioLayer* audio = engine::AudioLayer::Current();
    const std::string group = JoinPath(path);
    if (!audio || !audio->HasGroup(group)) return std::nullopt;
    return audio->IsGroupPlaying(group);
}

void AudioLayerPlayback::SeekLastStartedCues(const std::string& eventName, const engine::Object* on, float fraction) {
    engine::AudioLayer* audio = engine::AudioLayer::Current();
    if (!audio) return;
    for (engine::AudioCueId cue : audio->GetLastStartedCues(eventName, on)) audio->SetCuePosition(cue, fraction);
}

std::string AudioLayerPlayback::JoinPath(const std::vector<std::string>& path) {
    std::string joined;
    for (const std::string& part : path) joined += (joined.empty() ? "" : "/") + part;
    return joined;
}
