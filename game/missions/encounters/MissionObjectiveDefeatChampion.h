// Defeating an enemy champion: made by the champion when it is set up in a mission. Optional for a
// champion that turned up by chance, the mission's goal for a hunted one. It fails while the
// champion is gone or the ship is away from the area it appeared in, and reports the champion to
// the debriefing unless it was a forced challenge.
#pragma once

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjective.h"

class EnemyChampionInMission;

class MissionObjectiveDefeatChampion : public MissionObjective {
public:
    static constexpr const char* c_textKey = "mission_objective_defeat_champion";

    MissionObjectiveDefeatChampion(EnemyChampionInMission* champion, bool isPrimaryObjective,
                                   bool isForcedSpawnChallenge);

    // The champion has been destroyed.
    void SetIsComplete() { m_championDefeated = true; }

    MissionObjectiveState GetCurrentObjectiveState() const override;
    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::HealthBar;
    }
    void RunUpdateCheck() override {}
    int32_t GetProgressMaxValue() const override { return 1; }
    AreaData* GetAssociatedArea() const override;
    int32_t GetProgressValue() const override {
        return GetCurrentObjectiveState() == MissionObjectiveState::Complete ? 1 : 0;
    }
    int32_t GetTimer() const override { return 0; }
    ProcessedStringPtr GetText() const override;
    bool IsReturnToBaseObjective() const override { return false; }
    bool IsCompletionRequired() const override { return m_isPrimaryObjective; }
    float GetHealthBar() const override;
    bool IsFollowUpReturnToBaseObjectiveMandatory() const override { return false; }
    bool StopsReturnToBaseObjective() const override { return m_isPrimaryObjective; }
    bool CategoriseAsOptional() const override { return !m_isPrimaryObjective; }
    bool CanHide() const override { return false; }
    CrewMemberData* GetRescuedCrew(bool) const override { return nullptr; }
    const engine::Asset* GetChampion() const override;
    bool GetChampionWasDefeated() const override { return m_championDefeated && !m_isForcedSpawnChallenge; }
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool) const override {
        return std::nullopt;
    }
    bool BlockEventsWhileActive() const override { return false; }
    bool ForceHide() const override { return false; }

    engine::Handle<EnemyChampionInMission> m_champion;
    bool m_isPrimaryObjective = false;
    bool m_championDefeated = false;
    const engine::Asset* m_championData = nullptr;
    bool m_isForcedSpawnChallenge = false;
};
