// The passenger objectives. Delivering to a station seats its own passengers when enabled and,
// each time the ship lands there, sends the passengers still aboard off it (the door held
// against breaches while landed); it is done once enough stand at the station, and lost once too
// few can still get there. Bringing passengers home asks that enough of those aboard stay alive
// until the ship lands at a mission end; one rare enough is reported as rescued.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class CharacterAvatar;
class CrewMemberDataAsset;
class LandableStation;

class MissionObjectiveTransportPassenger : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void RunUpdateCheck() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override;
    float GetHealthBar() const override;
    int32_t GetProgressMaxValue() const override { return m_rescueMinimum; }
    int32_t GetProgressValue() const override { return m_numberAtStation; }
    AreaData* GetAssociatedArea() const override { return m_targetArea; }
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }

    int32_t GetNumberDead() const { return m_numberDead; }
    int32_t GetNumberAtStation() const { return m_numberAtStation; }
    bool IsDisembarking() const { return m_disembarking; }

    AreaData* m_targetArea = nullptr;
    int32_t m_numPassengersTMP = 1;
    engine::Handle<LandableStation> m_targetLandable;
    int32_t m_rescueMinimum = 1;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    void Recount();
    void SendOff();
    void EndLanding();

    int32_t m_numberDead = 0;
    int32_t m_numberAtStation = 0;
    bool m_disembarking = false;
    bool m_spawned = false;
    // Run time: the first passenger and its starting health, for the single-passenger bar.
    engine::Handle<CharacterAvatar> m_first;
    float m_firstStartingHealth = 0.0f;
};

class MissionObjectiveTransportPassengerToBase : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void RunUpdateCheck() override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override;
    float GetHealthBar() const override;
    int32_t GetProgressMaxValue() const override { return Minimum(); }
    int32_t GetProgressValue() const override;
    AreaData* GetAssociatedArea() const override { return m_targetArea; }
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return !m_isOptional; }
    bool CategoriseAsOptional() const override { return m_isOptional; }
    bool StopsReturnToBaseObjective() const override { return false; }
    bool IsFollowUpReturnToBaseObjectiveMandatory() const override { return true; }
    CrewMemberData* GetRescuedCrew(bool isLandedAtBase) const override;
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool isLandedAtBase) const override;

    int32_t GetNumberDead() const { return m_numberDead; }

    AreaData* m_targetArea = nullptr;
    int32_t m_rescueMinimum = 1;
    bool m_isOptional = false;
    OptionalObjectiveCompletion m_optionalCompletion;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;
    // The passengers that must come home alive.
    virtual int32_t Minimum() const { return m_rescueMinimum; }

private:
    int32_t m_numberDead = 0;
    mutable ProcessedStringPtr m_cachedText;
};

// Bring home the people the away team rescued: as many as the team's rescue objective has targets.
// Until that objective is over the rescued are still to come aboard, so the count cannot fail it
// yet; a failed rescue fails it.
class MissionObjectiveTransportAwayTeamRescueToBase : public MissionObjectiveTransportPassengerToBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void CheckContent(std::vector<std::string>& problems) const override;
    // The mission's start area: home.
    AreaData* GetAssociatedArea() const override;

    engine::Handle<MissionObjectiveBase> m_awayTeamObjective;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;
    int32_t Minimum() const override;
};

// Carry one authored passenger to the target area alive: it is seated aboard when the objective is
// enabled and done once it has walked off at its station (the disembark action says so). The
// listed objectives count only while the passenger is aboard and well; its death fails this one
// and takes them off for good.
class MissionObjectiveTransportPassengerSafely : public MissionObjectiveBase {
public:
    static constexpr const char* c_textKey = "mission_objective_keep_passenger_alive";

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void RunUpdateCheck() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::HealthBar;
    }
    // The health last seen; it stays as it was once the passenger is gone.
    float GetHealthBar() const override { return m_cachedHealth; }
    AreaData* GetAssociatedArea() const override { return m_targetArea; }
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }

    // The passengers have finished walking off.
    void SetComplete();
    CharacterAvatar* GetPassenger() const { return m_passenger.Get(); }

    AreaData* m_targetArea = nullptr;
    CrewMemberDataAsset* m_passengerAppearence = nullptr;
    std::vector<engine::Handle<MissionObjectiveBase>> m_objectivesToRemoveOnFailure;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    void SetListedEnabled(bool enabled);

    float m_cachedHealth = 1.0f;
    bool m_complete = false;
    bool m_failed = false;
    bool m_passengerSpawned = false;
    engine::Handle<CharacterAvatar> m_passenger;
    mutable ProcessedStringPtr m_cachedText;
};
