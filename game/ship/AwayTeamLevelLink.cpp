/*
 * Holds one function pointer that is called afresh on each read; installing null takes the level's
 * collider away again.
 */
#include "game/ship/AwayTeamLevelLink.h"

namespace {
AwayTeamLevelLink::WalkColliderQuery s_query = nullptr;
}

WalkCollider* AwayTeamLevelLink::GetLevelWalkCollider() { return s_query ? s_query() : nullptr; }

AwayTeamLevelLink::WalkColliderQuery AwayTeamLevelLink::SetWalkColliderQuery(WalkColliderQuery query) {
    WalkColliderQuery previous = s_query;
    s_query = query;
    return previous;
}
