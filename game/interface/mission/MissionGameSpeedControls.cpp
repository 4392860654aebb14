/*
 * Holds one process-wide lookup, run anew on each Find; SetFinder returns the previous one so it
 * can be restored.
 */
#include "game/interface/mission/MissionGameSpeedControls.h"

namespace {
MissionGameSpeedControls::Finder s_finder = nullptr;
}

MissionGameSpeedControls* MissionGameSpeedControls::Find() { return s_finder ? s_finder() : nullptr; }

MissionGameSpeedControls::Finder MissionGameSpeedControls::SetFinder(Finder finder) {
    Finder previous = s_finder;
    s_finder = finder;
    return previous;
}
