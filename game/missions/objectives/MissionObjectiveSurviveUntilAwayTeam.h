// Keep enough crew alive to form an away team: fails while fewer than 3 crew members are alive
// aboard or standing at an outside station, until the away team has gone out; from then on done.
#pragma once

#include <string>

#include "game/missions/objectives/MissionObjectiveBase.h"

class MissionObjectiveSurviveUntilAwayTeam : public MissionObjectiveBase {
public:
    static constexpr int c_minimumCrew = 3;

    void VisitFields(engine::FieldVisitor& v) override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    // The mission's target area.
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }
    bool CanHide() const override { return true; }

    // The mission's crew members who count as alive for the away team.
    static int CountAliveCrew();

    std::string m_objectiveText = "awayteam_objective_keep_alive";

protected:
    // Counted whenever asked; asking also records that the away team went out.
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    mutable bool m_didAwayTeam = false;
};
