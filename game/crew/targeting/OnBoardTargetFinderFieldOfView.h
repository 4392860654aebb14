// The target finder of away-team enemies and turrets: sight within a view cone and range (a longer
// range once alert), hearing of targets that have just fired, a record of awareness per target
// and an alert state that calms by itself once nothing has been seen or sensed for a while. The
// records are kept for the finder's life and hold handles, so a target destroyed since reads empty
// and is never reached.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/crew/targeting/OnBoardTarget.h"

class CharacterAvatar;

class OnBoardTargetFinderFieldOfView : public engine::Component {
public:
    struct TargetInfo {
        engine::Handle<OnBoardTarget> m_target;
        float m_timeSinceSeen = 999.0f;
        float m_timeSinceSeenLOS = 999.0f;
        bool m_awareOfTarget = false;
        bool m_canSeeLOS = false;
    };

    void VisitFields(engine::FieldVisitor& v) override;

    void UpdateTarget();
    void UpdateTarget(float deltaTime);
    bool HasLineOfSight();
    OnBoardTarget* GetCurrentTarget() const { return m_currentTarget.Get(); }
    // Created and appended when missing. The reference holds until the next record is made.
    TargetInfo& GetTargetInfoFor(OnBoardTarget* target);
    void SetIsAlert(bool value) { m_isAlert = value; }
    bool IsAlert() const { return m_isAlert; }

    engine::Handle<CharacterAvatar> m_avatar;
    OnBoardTarget::TargetTeam m_searchForTeam = OnBoardTarget::TargetTeam::PlayerTeam;
    int32_t m_visibilityLayer = 0;
    float m_hearingRange = 7.5f;
    float m_fovConeDegrees = 45.0f;
    float m_viewRange = 10.0f;
    float m_viewRangeAlert = 15.0f;
    engine::Handle<engine::Transform> m_forwardTransform;
    float m_lineOfSightUpMovement = 0.5f;
    bool m_copyAlertNearby = true;
    OnBoardTarget::TargetTeam m_friendlyTeam = OnBoardTarget::TargetTeam::EnemyTeam;
    float m_timeToLoseTarget = 10.0f;
    engine::Handle<OnBoardTarget> m_currentTarget;
    std::vector<TargetInfo> m_currentTargets;
    engine::Vector3 m_lastKnownTargetPosition;
    bool m_isAlert = false;

private:
    TargetInfo* FindInfo(const OnBoardTarget* target);
};
