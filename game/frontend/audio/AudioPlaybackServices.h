// What the music reads of the audio beyond posting events: whether a sound group (the
// soundtrack, the mess hall's music) plays anything, and moving the cues an event just started
// to a point of their length. The audio layer has no sound groups or cues yet; until it does the
// quiet default knows no groups, and the music takes what it started as playing until it stops
// it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/InstallableService.h"

namespace engine {
class Object;
}

class AudioPlaybackServices : public engine::InstallableService<AudioPlaybackServices> {
public:
    virtual ~AudioPlaybackServices() = default;

    // Whether the audio has sound groups to ask at all.
    virtual bool HasSoundGroups() const { return false; }
    // Whether any sound of the group at `path` (from the audio root) plays; none without the group.
    virtual std::optional<bool> IsGroupPlaying(const std::vector<std::string>& path) const { return std::nullopt; }
    // Whether the group plays, false without it, for an asker that keeps the path joined
    // ("MainMixer/MusicMixer/Soundtrack") and has looked the group up once: the music asks every
    // frame, and joining the path or finding the group each time would be wasted.
    virtual bool IsJoinedGroupPlaying(const std::vector<std::string>& path, const std::string& joinedPath) const {
        return IsGroupPlaying(path).value_or(false);
    }
    // Moves every cue that `eventName` started last on `on` to `fraction` of its length.
    virtual void SeekLastStartedCues(const std::string& eventName, const engine::Object* on, float fraction) {}

    // "MainMixer", "MusicMixer", "Soundtrack" -> "MainMixer/MusicMixer/Soundtrack".
    static std::string JoinPath(const std::vector<std::string>& path);
};

// One sound group that music watches, with the fallback for an audio without it: the group is
// taken as playing from a start the watcher is told of until the stop it is told of.
class WatchedSoundGroup {
public:
    explicit WatchedSoundGroup(std::vector<std::string> path)
        : m_path(std::move(path)), m_joinedPath(AudioPlaybackServices::JoinPath(m_path)) {}

    // Looks the group up; logs "Couldn't find audio group to monitor..." when the audio has
    // groups but not this one.
    void SetUp();
    bool IsPlaying() const;
    void NoteStarted() { m_startedByUs = true; }
    void NoteStopped() { m_startedByUs = false; }

private:
    std::vector<std::string> m_path;
    std::string m_joinedPath;
    bool m_found = false;
    bool m_startedByUs = false;
};
