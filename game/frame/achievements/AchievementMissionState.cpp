/*
 * Find forwards to the installed lookup on each call, or returns nullptr without one.
 */
#include "game/frame/achievements/AchievementMissionState.h"

namespace {
AchievementMissionState::Finder s_finder = nullptr;
}

const AchievementMissionState* AchievementMissionState::Find() { return s_finder ? s_finder() : nullptr; }

void AchievementMissionState::SetFinder(Finder finder) { s_finder = finder; }
