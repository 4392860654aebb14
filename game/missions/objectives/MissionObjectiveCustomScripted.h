// An objective made and driven by another component (an outpost, a released object): its owner
// writes its state and texts, and keeps it registered with the objective manager while it counts.
#pragma once

#include <memory>

#include "game/missions/objectives/MissionObjective.h"

class MissionObjectiveCustomScripted : public MissionObjective,
                                       public std::enable_shared_from_this<MissionObjectiveCustomScripted> {
public:
    MissionObjectiveCustomScripted(ProcessedStringPtr title, AreaData* targetArea);

    void SetTitle(ProcessedStringPtr title) { m_title = std::move(title); }
    void SetTargetArea(AreaData* area) { m_targetArea = area; }
    void SetObjectiveState(MissionObjectiveState state) { m_state = state; }
    void SetDisplayType(MissionObjectiveInProgressDisplayType type) { m_displayType = type; }
    // Registers or removes it with the objective manager; a repeat of the current flag does nothing.
    void SetObjectiveRegistered(bool registered);
    bool IsRegistered() const { return m_registered; }

    // An abort reads as failed even when the owner has set it complete.
    MissionObjectiveState GetCurrentObjectiveState() const override;
    MissionObjectiveInProgressDisplayType GetDisplayType() const override { return m_displayType; }
    void RunUpdateCheck() override {}
    int32_t GetProgressMaxValue() const override { return m_progressMaxValue; }
    AreaData* GetAssociatedArea() const override { return m_targetArea; }
    int32_t GetProgressValue() const override { return m_progressValue; }
    int32_t GetTimer() const override { return 0; }
    ProcessedStringPtr GetText() const override { return m_title; }
    bool IsReturnToBaseObjective() const override { return false; }
    bool IsCompletionRequired() const override { return !m_isOptional; }
    float GetHealthBar() const override { return m_progressBarValue; }
    bool IsFollowUpReturnToBaseObjectiveMandatory() const override { return false; }
    bool StopsReturnToBaseObjective() const override { return !m_isOptional; }
    bool CategoriseAsOptional() const override { return m_isOptional; }
    bool CanHide() const override { return false; }
    CrewMemberData* GetRescuedCrew(bool) const override { return nullptr; }
    const engine::Asset* GetChampion() const override { return nullptr; }
    bool GetChampionWasDefeated() const override { return false; }
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool) const override;
    bool BlockEventsWhileActive() const override { return false; }
    bool ForceHide() const override { return false; }

    MissionObjectiveState m_state = MissionObjectiveState::InProgress;
    ProcessedStringPtr m_title;
    MissionObjectiveInProgressDisplayType m_displayType = MissionObjectiveInProgressDisplayType::Blank;
    AreaData* m_targetArea = nullptr;
    int32_t m_progressValue = 0;
    int32_t m_progressMaxValue = 0;
    float m_progressBarValue = 0.0f;
    bool m_isOptional = false;
    std::optional<OptionalObjectiveCompletion> m_optionalCompletionReward;

private:
    bool m_registered = false;
};
