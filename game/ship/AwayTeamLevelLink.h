// What the ship reads of the away-team level while a team is out: the level's walk collider. The
// away-team manager installs the query; the ship never names it. Without a query there is none.
#pragma once

class WalkCollider;

class AwayTeamLevelLink {
public:
    using WalkColliderQuery = WalkCollider* (*)();
    static WalkCollider* GetLevelWalkCollider();
    // Answers the query it replaces.
    static WalkColliderQuery SetWalkColliderQuery(WalkColliderQuery query);
};
