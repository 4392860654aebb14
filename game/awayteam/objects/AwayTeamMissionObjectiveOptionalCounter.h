// An optional count of an away level's finds (resource pods): how many there are, how many were
// opened and what they gave, paid out as credits or research at the debriefing.
#pragma once

#include <string>

#include "game/missions/objectives/MissionObjectiveBase.h"

// RegisterItem raises the total, and MarkDone raises the opened count and the sum paid. Nothing
// here lowers them, so each item should register once and be marked once.
class AwayTeamMissionObjectiveOptionalCounter : public MissionObjectiveBase {
public:
    // The numbers matter: pods and the manager's lookup identify the reward type by 0 and 1.
    enum class RewardType : int32_t { Credits = 0, Research = 1 };

    void VisitFields(engine::FieldVisitor& v) override;
    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::ObjectCount;
    }
    ProcessedStringPtr GetText() const override;
    AreaData* GetAssociatedArea() const override;
    int32_t GetProgressMaxValue() const override { return m_max; }
    int32_t GetProgressValue() const override { return m_done; }
    bool IsCompletionRequired() const override { return false; }
    bool CategoriseAsOptional() const override { return true; }
    bool ForceHide() const override;
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool) const override;

    void RegisterItem() { ++m_max; }
    // Amounts add up across items, so two finds of 500 pay 1000. The count is not checked against
    // m_max.
    void MarkDone(int amount) {
        ++m_done;
        m_amount += amount;
    }
    int GetMax() const { return m_max; }
    int GetDone() const { return m_done; }
    int GetAmount() const { return m_amount; }

    RewardType m_rewardType = RewardType::Credits;
    std::string m_objectiveText;
    std::string m_completionText;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        // Compares for equality, so a counter with no registered items (0 of 0) already reads as
        // complete.
        return m_max == m_done ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
    }

private:
    int m_max = 0;
    int m_done = 0;
    int m_amount = 0;
};
