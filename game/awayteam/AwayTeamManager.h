// The away-team mission's manager, so far as the ship and the crew read it: whether a team is out
// (the static mode flag), the level's walk collider and the level's root transform. It answers
// the interface's and the ship's away-team queries.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/frame/core/Singleton.h"
#include "game/ship/navigation/WalkCollider.h"

class AwayTeamManager : public OstervaineCommon::Singleton<AwayTeamManager> {
public:
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Transform* GetLevelTransform() const;

    // True while an away team is out on a station's level.
    static bool m_isAwayTeamMode;

    engine::Handle<WalkCollider> m_walkCollider;
    engine::Handle<engine::Transform> m_levelTransform;
};
