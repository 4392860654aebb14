// The objective the objective manager adds itself once no outward objective remains: fly home
// and land at a station that ends the mission. Required only when an objective asked for a
// mandatory return at the moment it was added.
#pragma once

#include "engine/core/InstallableService.h"
#include "game/missions/objectives/MissionObjective.h"

// Whether the player ship is landed at a station that ends the mission; the landing stations
// answer it while a mission runs. Quiet default: not landed.
class MissionEndLandingServices : public engine::InstallableService<MissionEndLandingServices> {
public:
    virtual ~MissionEndLandingServices() = default;
    virtual bool IsLandedAtMissionEndStation() const { return false; }
};

class MissionObjectiveReturnToBase : public MissionObjective {
public:
    static constexpr const char* c_textKey = "mission_objective_return_to_base";

    void SetIsRequired(bool required) { m_isRequired = required; }

    // Complete once landed at a mission-end station; never failed, whatever the abort says.
    MissionObjectiveState GetCurrentObjectiveState() const override;
    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    void RunUpdateCheck() override {}
    int32_t GetProgressMaxValue() const override { return 1; }
    // The running mission's start area.
    AreaData* GetAssociatedArea() const override;
    int32_t GetProgressValue() const override {
        return GetCurrentObjectiveState() == MissionObjectiveState::Complete ? 1 : 0;
    }
    int32_t GetTimer() const override { return 0; }
    ProcessedStringPtr GetText() const override;
    bool IsReturnToBaseObjective() const override { return true; }
    bool IsCompletionRequired() const override { return m_isRequired; }
    float GetHealthBar() const override { return 0.0f; }
    bool IsFollowUpReturnToBaseObjectiveMandatory() const override { return false; }
    bool StopsReturnToBaseObjective() const override { return false; }
    bool CategoriseAsOptional() const override { return false; }
    bool CanHide() const override { return false; }
    CrewMemberData* GetRescuedCrew(bool) const override { return nullptr; }
    const engine::Asset* GetChampion() const override { return nullptr; }
    bool GetChampionWasDefeated() const override { return false; }
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool) const override {
        return std::nullopt;
    }
    bool BlockEventsWhileActive() const override { return false; }
    bool ForceHide() const override { return false; }

    bool m_isRequired = false;
};
