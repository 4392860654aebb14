// The content check's look at sound: the sound design's files, and the audio events that other
// content names but the sound design does not map.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

namespace AudioContentCheck {

struct NamedEvent {
    std::string name;
    std::string file;  // the first content file naming it
};

// One line per sound the sound design names that is missing or not a readable WAV file; nothing
// when the content has no sound design. (Bad records are reported when the table loads.)
std::vector<std::string> CheckTable(const std::filesystem::path& contentRoot);
// Audio event names in content: upper-case names ("INTERNAL_DOOR_OPEN") held by fields whose
// names speak of audio, events, alarms, jabber, yelps, cues or music, in order of first naming.
std::vector<NamedEvent> FindNamedEvents(const std::filesystem::path& contentRoot);
// Those of them the sound design does not map (all of them without a sound design).
std::vector<NamedEvent> FindUnmapped(const std::filesystem::path& contentRoot);

}  // namespace AudioContentCheck

}  // namespace engine
