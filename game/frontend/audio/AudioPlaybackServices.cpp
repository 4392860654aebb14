/*
 * Looks a sound group up once and remembers whether it was found; a found group is asked for its
 * state by its joined path, while a missing one is answered from the watcher's own notes.
 */
#include "game/frontend/audio/AudioPlaybackServices.h"

#include "game/frame/core/DebugLogWrapper.h"

void WatchedSoundGroup::SetUp() {
    const AudioPlaybackServices& audio = AudioPlaybackServices::Get();
    // Tests for a value, not for true: a group that exists but is silent still counts as found.
    m_found = audio.HasSoundGroups() && audio.IsGroupPlaying(m_path).has_value();
    if (audio.HasSoundGroups() && !m_found) DebugLogWrapper::LogError("Couldn't find audio group to monitor...");
}

bool WatchedSoundGroup::IsPlaying() const {
    if (m_found) return AudioPlaybackServices::Get().IsJoinedGroupPlaying(m_path, m_joinedPath);
    return m_startedByUs;
}

std::string AudioPlaybackServices::JoinPath(const std::vector<std::string>& path) {
    std::string joined;
    for (const std::string& part : path) {
        // The slash waits until something is there, so an empty path gives an empty string.
        if (!joined.empty()) joined += '/';
        joined += part;
    }
    return joined;
}
