/*
 * Keeps one replaceable query and asks it on each call, so the answer is never cached.
 */
#include "game/interface/mission/AwayTeamModeState.h"

namespace {
AwayTeamModeState::Query s_query = nullptr;
}

bool AwayTeamModeState::IsAwayTeamMode() { return s_query && s_query(); }

AwayTeamModeState::Query AwayTeamModeState::SetQuery(Query query) {
    Query previous = s_query;
    s_query = query;
    return previous;
}
