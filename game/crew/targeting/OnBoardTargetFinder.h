// Picks, whenever its owner asks, the registered character target of one team that the owner
// should fight: the nearest one in sight, with a bias toward the current target (its distance
// counts three quarters) and a grace before a target out of sight is dropped (kept by the choice
// for 2 s, dropped after 3 s). It never ticks by itself. Sight lines are world-space casts on the
// visibility layers; a seated target is also seen through the line to its station.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/targeting/OnBoardTarget.h"

class OnBoardTargetFinder : public engine::Component {
public:
    static constexpr float c_currentTargetBias = 0.75f;
    static constexpr float c_keepUnseenWhileChoosing = 2.0f;
    static constexpr float c_loseTargetAfter = 3.0f;

    void VisitFields(engine::FieldVisitor& v) override;

    void UpdateTarget();
    void UpdateTarget(float deltaTime);
    bool HasLineOfSight() const { return m_currentTarget && m_timeSinceSeen == 0.0f; }
    OnBoardTarget* GetCurrentTarget() const { return m_currentTarget.Get(); }
    void SetCurrentTarget(OnBoardTarget* target) { m_currentTarget = target; }
    void SetIgnoreSeated(bool value) { m_ignoreSeated = value; }
    void SetIgnoreLOS(bool value) { m_ignoreLineOfSight = value; }
    int32_t GetVisibilityLayer() const { return m_visibilityLayer; }
    float GetTimeSinceSeen() const { return m_timeSinceSeen; }

    OnBoardTarget::TargetTeam m_searchForTeam = OnBoardTarget::TargetTeam::EnemyTeam;
    int32_t m_visibilityLayer = 0;
    bool m_usePhatCast = false;
    engine::Handle<OnBoardTarget> m_currentTarget;
    float m_timeSinceSeen = 0.0f;
    engine::Vector3 m_lastKnownTargetPosition;
    bool m_ignoreSeated = false;
    bool m_ignoreLineOfSight = false;
};

namespace OnBoardSight {
// True when nothing on the layers lies between `from` and `from + direction * distance`.
bool IsClear(const engine::Vector3& from, const engine::Vector3& direction, float distance, int32_t layers);
// The unit vector from `from` to `to` and their distance (zero vector within 0.00001).
engine::Vector3 DirectionTo(const engine::Vector3& from, const engine::Vector3& to, float& distance);
// A seated target at a station that does not hide it: the line from `eye` to the station's
// standing point nearest `finderPosition`, raised by half of `up`. False without such a station.
bool IsStationLineClear(const OnBoardTarget& target, const engine::Vector3& eye, const engine::Vector3& finderPosition,
                        const engine::Vector3& up, int32_t layers);
}  // namespace OnBoardSight
