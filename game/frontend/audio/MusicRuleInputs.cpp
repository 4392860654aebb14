/*
 * Answers the away-team question from AwayTeamManager's static mode query, so the header need not
 * include the manager.
 */
#include "game/frontend/audio/MusicRuleInputs.h"

#include "game/awayteam/AwayTeamManager.h"

bool MusicRuleInputs::IsAwayTeamMode() const { return AwayTeamManager::IsAwayTeamMode(); }
