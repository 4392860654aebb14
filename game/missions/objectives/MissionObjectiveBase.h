// Base of the objectives placed as components in a mission's objects: registers with the
// objective manager when enabled, and answers the shared state rules (an abort reads `Failed`
// unless `Complete`; a destroyed objective that was still in progress reads `Failed`).
// The manager holds an objective through its record, not the component: when the component's
// object is destroyed the record keeps the last answers, so everyone still holding it reads them
// without touching the freed component.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/missions/objectives/MissionObjective.h"

class MissionObjectiveBase : public engine::Component, public MissionObjective {
public:
    MissionObjectiveBase();
    ~MissionObjectiveBase() override;

    void VisitFields(engine::FieldVisitor& v) override;
    // Kinds that override these call the base step first.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shared rules over the kind's own state.
    MissionObjectiveState GetCurrentObjectiveState() const final;
    // The kind's own state without the abort and destroyed rules.
    MissionObjectiveState GetCurrentObjectiveStateRaw() const { return GetCurrentObjectiveStateInternal(); }
    const engine::Asset* GetChampion() const final { return nullptr; }
    bool GetChampionWasDefeated() const final { return false; }

    bool ForceHide() const override { return false; }
    bool BlockEventsWhileActive() const override { return false; }
    CrewMemberData* GetRescuedCrew(bool) const override { return nullptr; }
    float GetHealthBar() const override { return 0.0f; }
    bool CanHide() const override { return false; }
    void RunUpdateCheck() override {}
    int32_t GetProgressMaxValue() const override { return 1; }
    int32_t GetProgressValue() const override {
        return GetCurrentObjectiveStateInternal() == MissionObjectiveState::Complete ? 1 : 0;
    }
    int32_t GetTimer() const override { return 0; }
    bool IsReturnToBaseObjective() const override { return false; }
    bool IsFollowUpReturnToBaseObjectiveMandatory() const override { return false; }
    bool StopsReturnToBaseObjective() const override { return true; }
    bool CategoriseAsOptional() const override { return false; }
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool) const override {
        return std::nullopt;
    }

    // Lines for the content check: an editor field whose target is missing, named by field.
    virtual void CheckContent(std::vector<std::string>& problems) const {}

    bool IsDestroyed() const { return m_isDestroyed; }
    // What the objective manager lists for this objective; the same record for the component's life.
    const std::shared_ptr<MissionObjective>& GetRecord() const { return m_record; }

    bool m_removeObjectiveOnDisable = false;

protected:
    virtual MissionObjectiveState GetCurrentObjectiveStateInternal() const = 0;

private:
    class Record;
    static MissionObjectiveState ApplyRules(MissionObjectiveState internal, bool destroyed);

    bool m_isDestroyed = false;
    std::shared_ptr<MissionObjective> m_record;
    Record* m_recordImpl = nullptr;
};

// An objective of a generated mission's objective template: told the generated mission once its
// objects are built, before the mission starts.
class MissionData;
class MissionDataDynamic;
class MissionPrefab;

class MissionObjectiveDynamic : public MissionObjectiveBase {
public:
    virtual void SetUp(MissionDataDynamic* missionData, MissionPrefab* missionPrefab) {}
};
