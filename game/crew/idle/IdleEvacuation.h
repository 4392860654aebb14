// The evacuation step the crew's and the passengers' idle brains share.
#pragma once

class CharacterAvatar;

namespace IdleEvacuation {
// Launches the escape pod the character sits in when `launchSeatedPod`, else walks it to a free
// pod, else stops it trying (it is no longer told to evacuate). True when it queued either.
bool Queue(CharacterAvatar& avatar, bool launchSeatedPod);
}  // namespace IdleEvacuation
