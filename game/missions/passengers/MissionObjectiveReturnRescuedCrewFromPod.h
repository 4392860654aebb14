// Made when an escape pod with a survivor is let go by the tractor beam: bring the survivor home
// alive. Lost once the survivor dies; done once the ship is landed at a mission end with the
// survivor alive. The survivor joins the crew at the debriefing only when its pod said so.
#pragma once

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjective.h"

class CharacterAvatar;

class MissionObjectiveReturnRescuedCrewFromPod : public MissionObjective {
public:
    static constexpr const char* c_textKey = "mission_objective_return_crew";

    // `reward` is handed to the debriefing once the survivor is home.
    MissionObjectiveReturnRescuedCrewFromPod(CharacterAvatar* survivor, bool markAsRescued, bool optional,
                                             std::optional<OptionalObjectiveCompletion> reward = std::nullopt);

    MissionObjectiveState GetCurrentObjectiveState() const override;
    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::HealthBar;
    }
    void RunUpdateCheck() override {}
    int32_t GetProgressMaxValue() const override { return 0; }
    int32_t GetProgressValue() const override { return 0; }
    // The mission's start area: home.
    AreaData* GetAssociatedArea() const override;
    int32_t GetTimer() const override { return 0; }
    ProcessedStringPtr GetText() const override;
    bool IsReturnToBaseObjective() const override { return false; }
    bool IsCompletionRequired() const override { return !m_optional; }
    float GetHealthBar() const override;
    bool IsFollowUpReturnToBaseObjectiveMandatory() const override { return true; }
    bool StopsReturnToBaseObjective() const override { return false; }
    bool CategoriseAsOptional() const override { return m_optional; }
    bool CanHide() const override { return false; }
    CrewMemberData* GetRescuedCrew(bool isLandedAtBase) const override;
    const engine::Asset* GetChampion() const override { return nullptr; }
    bool GetChampionWasDefeated() const override { return false; }
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool isLandedAtBase) const override;
    bool BlockEventsWhileActive() const override { return false; }
    bool ForceHide() const override { return false; }

    CharacterAvatar* GetSurvivor() const { return m_survivor.Get(); }
    bool IsMarkedAsRescued() const { return m_markAsRescued; }

private:
    engine::Handle<CharacterAvatar> m_survivor;
    bool m_markAsRescued = false;
    bool m_optional = false;
    std::optional<OptionalObjectiveCompletion> m_reward;
    float m_startingHealth = 0.0f;
    mutable ProcessedStringPtr m_cachedText;
};
