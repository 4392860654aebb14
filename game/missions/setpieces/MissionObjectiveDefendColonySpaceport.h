// Keep the colony spaceport standing while its attackers are cleared: waking the objective wakes
// the spaceport's parts, it is done when its clear-enemies objective is, and it fails whenever the
// spaceport falls, also after that. Its bar is the spaceport's health.
#pragma once

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class MissionObjectiveClearAllEnemies;

class MissionObjectiveDefendColonySpaceport : public MissionObjectiveBase {
public:
    static constexpr const char* c_textKey = "mission_objective_defend_spaceport";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void RunUpdateCheck() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::HealthBar;
    }
    float GetHealthBar() const override;
    AreaData* GetAssociatedArea() const override { return m_area; }
    ProcessedStringPtr GetText() const override { return m_text; }
    bool IsCompletionRequired() const override { return false; }
    bool StopsReturnToBaseObjective() const override { return false; }
    bool CategoriseAsOptional() const override { return true; }
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool) const override;

    engine::Handle<MissionObjectiveClearAllEnemies> m_clearEnemiesObjective;
    OptionalObjectiveCompletion m_optionalCompletion;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override { return m_state; }

private:
    MissionObjectiveState Evaluate() const;
    void WakeSpaceport();

    MissionObjectiveState m_state = MissionObjectiveState::InProgress;
    ProcessedStringPtr m_text;
    AreaData* m_area = nullptr;
    bool m_hasWokenSpaceport = false;
    bool m_checkedOnce = false;
};
