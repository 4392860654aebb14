// Find the champion a generated champion hunt is about: done once the champion has arrived and the
// ship is in the mission's target area, at the first check after the arrival.
#pragma once

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class ReravidChampionSpawnerDynamicMission;

class MissionObjectiveLocateChampionDynamic : public MissionObjectiveDynamic {
public:
    static constexpr const char* c_textKey = "mission_objective_locate_champion";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void SetUp(MissionDataDynamic* missionData, MissionPrefab* missionPrefab) override;
    void RunUpdateCheck() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }

    engine::Handle<ReravidChampionSpawnerDynamicMission> m_spawner;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return m_hasBeenCompleted ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
    }

private:
    void OnChampionSpawned() { m_hasSpawned = true; }

    bool m_hasSpawned = false;
    bool m_hasBeenCompleted = false;
    // The mission's data may go first when the scene is torn down.
    engine::Handle<MissionDataDynamic> m_missionData;
};
