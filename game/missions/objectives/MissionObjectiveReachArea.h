// Objectives of getting somewhere: reach an area (authored, or the generated mission's target
// area), or come within range of a waypoint. Reaching an area is kept after leaving it, unless a
// linked clear objective reopens it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/missions/objectives/MissionObjectiveBase.h"
#include "game/missions/objectives/MissionObjectiveClearAllEnemies.h"

class SetActiveWrapper;

class MissionObjectiveReachArea : public MissionObjectiveBase, public IReopenableObjective {
public:
    static constexpr const char* c_textKey = "mission_objective_reach_area";

    void VisitFields(engine::FieldVisitor& v) override;
    void RunUpdateCheck() override;
    void Uncomplete() override { m_hasBeenCompleted = false; }
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    AreaData* GetAssociatedArea() const override { return m_forArea; }
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }
    bool CanHide() const override { return true; }

    AreaData* m_forArea = nullptr;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return m_hasBeenCompleted ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
    }

private:
    bool m_hasBeenCompleted = false;
};

// The generated mission's reach objective: its area is the mission's target area.
class MissionObjectiveReachAreaDynamic : public MissionObjectiveDynamic, public IReopenableObjective {
public:
    void SetUp(MissionDataDynamic* missionData, MissionPrefab* missionPrefab) override;
    void RunUpdateCheck() override;
    void Uncomplete() override { m_hasBeenCompleted = false; }

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    AreaData* GetAssociatedArea() const override { return m_targetArea; }
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }
    bool CanHide() const override { return true; }

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return m_hasBeenCompleted ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
    }

private:
    // Kept at set-up: the mission's record may go before the scene's objectives do.
    AreaData* m_targetArea = nullptr;
    bool m_hasBeenCompleted = false;
};

// Come within `m_range` of a point. Without `m_reachOnce` it reopens when the ship leaves the range,
// unless the task at the waypoint (told by a mission event) is done. The in-range hierarchy is
// shown while in range or once that task is done.
class MissionObjectiveReachWaypoint : public MissionObjectiveBase {
public:
    static constexpr const char* c_textKey = "mission_objective_reach_waypoint";

    void VisitFields(engine::FieldVisitor& v) override;
    void RunUpdateCheck() override;
    void SetTaskAtWaypointComplete() { m_completedTaskAtWaypoint = true; }
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    // The area the ship is in when first asked.
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }

    bool IsInRange() const { return m_inRange; }

    engine::Handle<engine::Transform> m_transformToReach;
    float m_range = 0.0f;
    bool m_reachOnce = false;
    engine::Handle<SetActiveWrapper> m_enableWhileInRange;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return m_completedTaskAtWaypoint || m_inRange ? MissionObjectiveState::Complete
                                                      : MissionObjectiveState::InProgress;
    }

private:
    void ShowInRangeHierarchy(bool shown);

    bool m_inRange = false;
    bool m_completedTaskAtWaypoint = false;
    mutable AreaData* m_cachedArea = nullptr;
    mutable bool m_areaCached = false;
    mutable ProcessedStringPtr m_cachedText;
};
