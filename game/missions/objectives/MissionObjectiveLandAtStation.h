// The landing objectives. A station is landable only while an objective wants the ship there: a
// required landing opens its station when enabled and closes it once the ship is down (or, with a
// linked away-team objective, leaves that to the away team); disabling any of them closes it.
// The away-team pair: land at the station, then send the team out from it; the generated twins
// take the station and area from the generated mission.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class LandableStation;
class LandableStationSurrogate;

class MissionObjectiveLandAtStation : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void RunUpdateCheck() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    // The current area when optional without a set area, else `m_targetArea`.
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return !m_isOptional; }
    bool StopsReturnToBaseObjective() const override { return !m_isOptional; }
    bool CategoriseAsOptional() const override { return m_isOptional; }
    bool CanHide() const override { return true; }

    AreaData* m_targetArea = nullptr;
    engine::Handle<LandableStation> m_targetLandable;
    // When set, its station becomes `m_targetLandable` when the objective is enabled.
    engine::Handle<LandableStationSurrogate> m_targetLandableSurrogate;
    std::string m_objectiveText = "mission_objective_dock_at_outpost";
    bool m_isOptional = false;
    bool m_hasLinkedAwayTeamObjective = false;

protected:
    // Landed once is done; a missing station can never be landed at, so it reads `Failed`.
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    void ResolveSurrogate();

    bool m_didLand = false;
};

// What both halves of the away-team pair share: the station, its area and the text.
template <class Base>
class AwayTeamLandingObjective : public Base {
public:
    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    // The mission's target area when optional or without a set area, else `m_targetArea`.
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return !m_isOptional; }
    bool StopsReturnToBaseObjective() const override { return !m_isOptional; }
    bool CategoriseAsOptional() const override { return m_isOptional; }
    bool CanHide() const override { return true; }
    void OnDisable() override;

    AreaData* m_targetArea = nullptr;
    engine::Handle<LandableStation> m_targetLandable;
    std::string m_objectiveText;
    bool m_isOptional = false;

protected:
    void VisitSharedFields(engine::FieldVisitor& v, bool withStation);
    void SetStationLandable(bool landable) const;
    bool IsLandedAtStation() const;
};

// Send the away team out from the station.
template <class Base>
class AwayTeamSendObjective : public AwayTeamLandingObjective<Base> {
public:
    AwayTeamSendObjective() { this->m_objectiveText = "awayteam_objective_sendawayteam"; }
    void OnEnable() override;
    void RunUpdateCheck() override;

    bool DidAwayTeam() const { return m_didAwayTeam; }

protected:
    // Opens the station when required and not yet done.
    void OpenStation();
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    bool m_didAwayTeam = false;
};

// Land at the station the away team leaves from: done while landed there, and for good once the
// paired send objective is done.
template <class Base>
class AwayTeamArriveObjective : public AwayTeamLandingObjective<Base> {
public:
    AwayTeamArriveObjective() { this->m_objectiveText = "awayteam_objective_land_at_station"; }
    void OnEnable() override;

    engine::Handle<MissionObjectiveBase> m_otherObjective;

protected:
    // Opens the station while the paired send objective is still to do, optional or not.
    void OpenStation();
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;
};

class MissionObjectiveLandAtStationGoToAwayTeam : public AwayTeamSendObjective<MissionObjectiveBase> {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void CheckContent(std::vector<std::string>& problems) const override;
};

class MissionObjectiveLandAtStationPreAwayTeam : public AwayTeamArriveObjective<MissionObjectiveBase> {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void CheckContent(std::vector<std::string>& problems) const override;
};

class MissionObjectiveLandAtStationGoToAwayTeamDynamic : public AwayTeamSendObjective<MissionObjectiveDynamic> {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetUp(MissionDataDynamic* missionData, MissionPrefab* missionPrefab) override;
};

class MissionObjectiveLandAtStationPreAwayTeamDynamic : public AwayTeamArriveObjective<MissionObjectiveDynamic> {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetUp(MissionDataDynamic* missionData, MissionPrefab* missionPrefab) override;
};
