/*
 * Answers playback questions from whichever audio layer is current at the time of the call. No
 * layer is kept between calls, so one that appears or goes away later is noticed. With no layer
 * the answers are false or nullopt, and a seek does nothing.
 */
#include "game/frontend/audio/AudioLayerPlayback.h"

#include "engine/audio/AudioLayer.h"

bool AudioLayerPlayback::HasSoundGroups() const {
    const engine::AudioLayer* audio = engine::AudioLayer::Current();
    return audio && audio->HasEventTable();
}

std::optional<bool> AudioLayerPlayback::IsGroupPlaying(const std::vector<std::string>& path) const {
    const engine::AudioLayer* audio = engine::AudioLayer::Current();
    const std::string group = JoinPath(path);
    // An empty result means there is no layer or no such group; false means the group exists and
    // is silent.
    if (!audio || !audio->HasGroup(group)) return std::nullopt;
    return audio->IsGroupPlaying(group);
}

// A group the layer lacks has no voice playing in it, so the group need not be found first.
bool AudioLayerPlayback::IsJoinedGroupPlaying(const std::vector<std::string>& path,
                                              const std::string& joinedPath) const {
    const engine::AudioLayer* audio = engine::AudioLayer::Current();
    return audio && audio->IsGroupPlaying(joinedPath);
}

void AudioLayerPlayback::SeekLastStartedCues(const std::string& eventName, const engine::Object* on, float fraction) {
    engine::AudioLayer* audio = engine::AudioLayer::Current();
    if (!audio) return;
    for (engine::AudioCueId cue : audio->GetLastStartedCues(eventName, on)) audio->SetCuePosition(cue, fraction);
}
