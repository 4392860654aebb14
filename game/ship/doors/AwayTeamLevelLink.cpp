/*
 * Holds one function pointer per question and calls it anew on each read, so no level object is
 * cached here; a null pointer makes its getter answer null.
 */
#include "game/ship/doors/AwayTeamLevelLink.h"

namespace {
AwayTeamLevelLink::WalkColliderQuery s_query = nullptr;
AwayTeamLevelLink::LevelTransformQuery s_levelQuery = nullptr;
}  // namespace

WalkCollider* AwayTeamLevelLink::GetLevelWalkCollider() { return s_query ? s_query() : nullptr; }

// Handing back the former query lets a caller restore it later.
AwayTeamLevelLink::WalkColliderQuery AwayTeamLevelLink::SetWalkColliderQuery(WalkColliderQuery query) {
    WalkColliderQuery previous = s_query;
    s_query = query;
    return previous;
}

engine::Transform* AwayTeamLevelLink::GetLevelTransform() { return s_levelQuery ? s_levelQuery() : nullptr; }

AwayTeamLevelLink::LevelTransformQuery AwayTeamLevelLink::SetLevelTransformQuery(LevelTransformQuery query) {
    LevelTransformQuery previous = s_levelQuery;
    s_levelQuery = query;
    return previous;
}
