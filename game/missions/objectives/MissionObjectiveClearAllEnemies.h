// The objectives of ridding an area of enemies: done once the area has held no enemy, with no
// spawner still to bring any, for more than 7.5 s in a row. Leaving the area fails them, unless a
// linked reach objective is reopened instead (the clear then starts over on the next arrival).
#pragma once

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

// An objective the clear objective may send back to in progress when the ship leaves.
class IReopenableObjective {
public:
    virtual ~IReopenableObjective() = default;
    virtual void Uncomplete() = 0;
};

class MissionObjectiveClearAllEnemies : public MissionObjectiveBase {
public:
    static constexpr const char* c_textKey = "mission_objective_destroy_fighters";
    static constexpr float c_quietSeconds = 7.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    // Disabling never withdraws it from the objective manager.
    void OnDisable() override {}
    void RunUpdateCheck() override;
    // One check over a step of `dt` seconds.
    void Check(float dt);

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    // `m_forArea`, or the area the ship is in now.
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }
    bool CanHide() const override { return true; }

    float GetCompletionTime() const { return m_completionTime; }
    bool HasStarted() const { return m_hasStarted; }

    AreaData* m_forArea = nullptr;
    bool m_waitForEnemiesToExist = false;
    float m_minimumTime = 0.0f;
    engine::Handle<engine::Component> m_reachAreaOptional;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override { return m_state; }
    // What a ship outside the area does to the objective.
    virtual void OnOutsideArea();
    bool IsShipInArea() const;

    MissionObjectiveState m_state = MissionObjectiveState::InProgress;
    float m_completionTime = 0.0f;
    bool m_hasStarted = false;
    float m_timer = 0.0f;
};

// The same, for the area the ship is in when it is first asked; never linked, so leaving fails it.
class MissionObjectiveClearAllEnemiesCurrentArea : public MissionObjectiveClearAllEnemies {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    AreaData* GetAssociatedArea() const override;
    bool CategoriseAsOptional() const override { return m_isOptional; }
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool) const override;

    bool m_isOptional = false;
    OptionalObjectiveCompletion m_optionalCompletion;

protected:
    void OnOutsideArea() override { m_state = MissionObjectiveState::Failed; }

private:
    mutable AreaData* m_area = nullptr;
};

// A generated mission's clear objective: it judges only the mission's target area, and never fails.
class MissionObjectiveClearAllEnemiesDynamic : public MissionObjectiveDynamic {
public:
    void SetUp(MissionDataDynamic* missionData, MissionPrefab* missionPrefab) override;
    void RunUpdateCheck() override;
    void Check(float dt);

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }
    bool CanHide() const override { return true; }

    float GetCompletionTime() const { return m_completionTime; }

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return m_hasBeenCompleted ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
    }

private:
    // The mission's target area, kept at set-up: the mission's record may go before the scene's
    // objectives do.
    AreaData* m_targetArea = nullptr;
    bool m_hasBeenCompleted = false;
    float m_completionTime = 0.0f;
    bool m_hasStarted = false;
};
