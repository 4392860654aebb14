/*
 * Holds one installed music service and falls back to a static default, so Get() has an object to
 * return either way.
 */
#include "game/control/MissionMusicServices.h"

namespace {
MissionMusicServices s_default;
MissionMusicServices* s_installed = nullptr;
}  // namespace

MissionMusicServices& MissionMusicServices::Get() { return s_installed ? *s_installed : s_default; }

// Passing nullptr brings the default back.
MissionMusicServices* MissionMusicServices::Install(MissionMusicServices* services) {
    MissionMusicServices* previous = s_installed;
    s_installed = services;
    return previous;
}
