// What the ship reads of the away-team level while a team is out: the level's walk collider and root. The
// away-team manager installs the query; the ship never names it. Without a query there is none.
#pragma once

class WalkCollider;
namespace engine {
class Transform;
}

class AwayTeamLevelLink {
public:
    using WalkColliderQuery = WalkCollider* (*)();
    static WalkCollider* GetLevelWalkCollider();
    // Answers the query it replaces.
    static WalkColliderQuery SetWalkColliderQuery(WalkColliderQuery query);
    // The level's root transform while a team is out, none aboard; items dropped there hang in it.
    using LevelTransformQuery = engine::Transform* (*)();
    static engine::Transform* GetLevelTransform();
    static LevelTransformQuery SetLevelTransformQuery(LevelTransformQuery query);
};
