/*
 * Holds one lookup function that Find calls each time; with none installed, Find gives nullptr.
 */
#include "game/interface/mission/MissionInputState.h"

namespace {
MissionInputState::Finder s_finder = nullptr;
}

MissionInputState* MissionInputState::Find() { return s_finder ? s_finder() : nullptr; }

MissionInputState::Finder MissionInputState::SetFinder(Finder finder) {
    Finder previous = s_finder;
    s_finder = finder;
    return previous;
}
