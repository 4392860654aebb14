/*
 * Keeps the installed lookup for the mission's input state; until one is installed, Find answers
 * null.
 */
#include "game/interface/MissionInputState.h"

namespace {
MissionInputState::Finder s_finder = nullptr;
}

const MissionInputState* MissionInputState::Find() { return s_finder ? s_finder() : nullptr; }

void MissionInputState::SetFinder(Finder finder) { s_finder = finder; }
