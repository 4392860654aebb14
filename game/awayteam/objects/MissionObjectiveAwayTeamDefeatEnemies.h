// Defeat every enemy of the away level. With do-not-complete-until-instructed, a clear level only
// counts once a mechanism has said so. The team back aboard before it is done fails it.
#pragma once

#include <string>

#include "game/missions/objectives/MissionObjectiveBase.h"

class MissionObjectiveAwayTeamDefeatEnemies : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void RunUpdateCheck() override;
    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    ProcessedStringPtr GetText() const override;
    AreaData* GetAssociatedArea() const override;
    bool IsCompletionRequired() const override { return true; }
    bool CanHide() const override { return true; }

    void SetCanComplete() { m_canComplete = true; }
    bool HasCleared() const { return m_hasCleared; }

    std::string m_objectiveText;
    bool m_doNotCompleteUntilInstructed = false;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    bool m_awayTeamModeActivated = false;
    bool m_hasCleared = false;
    bool m_canComplete = false;
    mutable ProcessedStringPtr m_cachedText;
};
