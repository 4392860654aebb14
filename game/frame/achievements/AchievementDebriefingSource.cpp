/*
 * Holds one replaceable lookup function; until SetFinder supplies it, Find returns nullptr.
 */
#include "game/frame/achievements/AchievementDebriefingSource.h"

namespace {
AchievementDebriefingSource::Finder s_finder = nullptr;
}

const AchievementDebriefingSource* AchievementDebriefingSource::Find() { return s_finder ? s_finder() : nullptr; }

void AchievementDebriefingSource::SetFinder(Finder finder) { s_finder = finder; }
