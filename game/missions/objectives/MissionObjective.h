// The one set of questions every objective answers, whether it is a component placed in a
// mission's objects or a plain object made by code. The objective manager and the objective list
// ask only these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class Asset;
class FieldVisitor;
}  // namespace engine
class AreaData;
class CrewMemberData;

enum class MissionObjectiveState : int32_t { InProgress = 0, Complete = 1, Failed = 2 };

enum class MissionObjectiveInProgressDisplayType : int32_t {
    Blank = 0,
    TimerDisplay = 1,
    ProgressValue = 2,
    HealthBar = 3,
    ObjectCount = 4,
};

// The reward line of a completed optional objective, handed to the debriefing.
struct OptionalObjectiveCompletion {
    std::string m_namedText;
    int32_t m_research = 0;
    int32_t m_credits = 0;
    bool m_shouldUnlockScavengerAchievement = false;
    void VisitFields(engine::FieldVisitor& v);
    bool operator==(const OptionalObjectiveCompletion&) const = default;
};

class MissionObjective {
public:
    virtual ~MissionObjective() = default;

    virtual MissionObjectiveState GetCurrentObjectiveState() const = 0;
    virtual MissionObjectiveInProgressDisplayType GetDisplayType() const = 0;
    // The per-fixed-step check; only the objective manager calls it.
    virtual void RunUpdateCheck() = 0;
    virtual int32_t GetProgressMaxValue() const = 0;
    // The area the player must go to for this objective, or none.
    virtual AreaData* GetAssociatedArea() const = 0;
    virtual int32_t GetProgressValue() const = 0;
    // Whole seconds shown by a timer display.
    virtual int32_t GetTimer() const = 0;
    virtual ProcessedStringPtr GetText() const = 0;
    virtual bool IsReturnToBaseObjective() const = 0;
    virtual bool IsCompletionRequired() const = 0;
    // Fill of a health-bar display, 0..1.
    virtual float GetHealthBar() const = 0;
    virtual bool IsFollowUpReturnToBaseObjectiveMandatory() const = 0;
    // While this objective is in progress the return to base is withheld.
    virtual bool StopsReturnToBaseObjective() const = 0;
    virtual bool CategoriseAsOptional() const = 0;
    virtual bool CanHide() const = 0;
    virtual CrewMemberData* GetRescuedCrew(bool isLandedAtBase) const = 0;
    // The enemy champion this objective is about (champion data), or none.
    virtual const engine::Asset* GetChampion() const = 0;
    virtual bool GetChampionWasDefeated() const = 0;
    virtual std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool isLandedAtBase) const = 0;
    // While in progress, entering an area fires no random event.
    virtual bool BlockEventsWhileActive() const = 0;
    virtual bool ForceHide() const = 0;
};

// Whether the player has asked to abort the mission (false outside a mission).
bool IsMissionAbortRequested();
