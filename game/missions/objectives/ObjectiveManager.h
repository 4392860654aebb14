// The running mission's objectives. Each fixed step it runs every objective's check, keeps its
// return-to-base objective listed exactly while no outward objective remains, plays the small
// completion sound, and runs the win and lose timers whose passing 0.5 s shows the banners (they
// are never reset). It answers the mission's questions about its goals and keeps the experience
// earned in the mission.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "game/frame/core/Singleton.h"
#include "game/missions/objectives/MissionObjective.h"
#include "game/missions/objectives/MissionObjectiveReturnToBase.h"

class ObjectiveManager : public OstervaineCommon::Singleton<ObjectiveManager> {
public:
    using MissionObjectiveState = ::MissionObjectiveState;
    using MissionObjectiveInProgressDisplayType = ::MissionObjectiveInProgressDisplayType;
    using OptionalObjectiveCompletion = ::OptionalObjectiveCompletion;
    using ObjectivePtr = std::shared_ptr<MissionObjective>;

    static constexpr const char* c_completeSound = "UI_SMALL_OBJECTIVE_COMPLETE";
    static constexpr const char* c_noTargetError = "[OBJECTIVES] No current objective/objective area!";
    // Seconds a banner's condition must hold before it shows.
    static constexpr float c_bannerDelay = 0.5f;

    ObjectiveManager();
    void FixedUpdate() override;

    // A repeat registration leaves the entry and its completed record as they are.
    void RegisterObjective(ObjectivePtr objective);
    void RemoveObjective(const MissionObjective* objective);
    const std::vector<ObjectivePtr>& GetAllObjectives() const { return m_currentObjectives; }

    bool IsComplete() const;
    bool IsCompleteExcludingReturnToBase();
    bool HasFailedAnyNotAborted() const;
    bool HasReturnToBaseObjective() const;
    bool DoAnyOutwardsMissionObjectivesRemain() const;
    bool DoAnyObjectivesRequireReturningToBase() const;
    bool AreEventsBlocked() const;
    // Where to fly next: the first in-progress required objective's area, else home while the
    // return to base is listed, else the area the ship is in (logged unless optional objectives
    // are still in progress or the mission is lost).
    AreaData* GetTargetArea() const;
    bool ShouldShowCompletionUI() const { return m_completionTimer > c_bannerDelay; }
    bool ShouldShowLoseUI() const { return m_loseTimer > c_bannerDelay; }

    // Keeps the return-to-base objective in or out of the list; also run after every change of
    // the abort request.
    void CheckReturnToBaseObjective();

    // End of mission.
    std::vector<OptionalObjectiveCompletion> GetOptionalCompletions(bool isLandedAtBase) const;
    CrewMemberData* GetRescuedCrewMember(bool isLandedAtBase) const;
    const engine::Asset* GetChampion() const;
    bool GetChampionWasDefeated() const;

    // Adds amt times the multiplier, rounded to the nearest whole number with halves to even.
    void ModifyCurrentXP(int32_t amt);
    float GetXPMultiplier() const { return m_currentXPMultiplier; }
    void SetXPMultiplier(float multiplier) { m_currentXPMultiplier = multiplier; }
    int32_t GetCurrentXP() const { return m_currentXP; }

    MissionObjectiveReturnToBase& GetReturnToBaseObjective() { return *m_returnToBaseObjective; }
    float GetCompletionTimer() const { return m_completionTimer; }
    float GetLoseTimer() const { return m_loseTimer; }

    // Fired at the start of every IsCompleteExcludingReturnToBase.
    engine::Event<> UpdateObjectiveEvents;

    // One fixed step of `seconds`; FixedUpdate runs it with the fixed step's length.
    void Step(float seconds);

private:
    static bool Is(const MissionObjective& o, MissionObjectiveState s) { return o.GetCurrentObjectiveState() == s; }

    std::vector<ObjectivePtr> m_currentObjectives;
    std::unordered_map<const MissionObjective*, bool> m_wasCompleted;
    std::shared_ptr<MissionObjectiveReturnToBase> m_returnToBaseObjective;
    int32_t m_currentXP = 0;
    float m_currentXPMultiplier = 1.0f;
    float m_completionTimer = 0.0f;
    float m_loseTimer = 0.0f;
    std::vector<ObjectivePtr> c_copyObjectives;
};
