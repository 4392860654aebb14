// The mission a template generates from a seed: the areas, start and target it chose, what to
// spawn in each area, the template's objectives and balance objects, and the substitutions of the
// template's texts. At mission start it builds the mission's object hierarchy from these.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/missions/MissionData.h"

class CrewMemberData;
class MissionPrefab;

class MissionDataDynamic : public MissionData {
public:
    static constexpr const char* c_rootName = "DynamicMissionObject";

    struct MissionDataDynamicAreaSpawn {
        AreaData* m_forArea = nullptr;
        std::string m_prefabSoftReference;  // the area's contents; empty for none
        std::string m_awayTeamLandablePrefabSoftReference;
        std::string m_awayTeamLevelPrefabSoftReference;
        bool operator==(const MissionDataDynamicAreaSpawn&) const = default;
    };

    bool BlockCompletionAudio() const override { return m_enemyChampion != nullptr; }
    // Builds the mission's object hierarchy: a toggle hierarchy per area with its contents, the
    // away team's station and level, the objectives and balance objects; registers it with the
    // area manager. Run once the areas are loaded.
    void DoMissionStartSpawns() override;
    // Per spawn set-up: contents, away-team level, away-team station (empty ones included).
    std::vector<std::string> GetAdditionalMissionPrefabsSoftReferencePaths() const;

    void SetSpawnSetups(std::vector<MissionDataDynamicAreaSpawn> spawns, engine::Template* objective,
                        engine::Template* balance, AreaData* targetArea, AreaData* startArea);
    void SetReravidChampion(const engine::Asset* champion) { m_enemyChampion = champion; }
    void SetCrewMemberRescue(CrewMemberData* crew) { m_missingCrewMember = crew; }
    const engine::Asset* GetReravidChampion() const { return m_enemyChampion; }
    CrewMemberData* GetRescueCrewMember() const { return m_missingCrewMember; }
    engine::GameObject* GetAwayTeamTargetLandable() const { return m_awayTeamLandable.Get(); }
    const std::vector<ProcessedStringPtr>& GetDynamicStrings() const { return m_dynamicBriefingText; }
    void AddDynamicString(ProcessedStringPtr text) { m_dynamicBriefingText.push_back(std::move(text)); }
    const std::vector<MissionDataDynamicAreaSpawn>& GetSpawnSetUps() const { return m_spawnSetUps; }
    engine::Template* GetObjectivePrefab() const { return m_objectivePrefab; }
    engine::Template* GetBalancePrefab() const { return m_balancePrefab; }
    // The hierarchy DoMissionStartSpawns built, or nullptr.
    MissionPrefab* GetMissionHierarchy() const;

private:
    std::vector<MissionDataDynamicAreaSpawn> m_spawnSetUps;
    engine::Template* m_objectivePrefab = nullptr;
    engine::Template* m_balancePrefab = nullptr;
    std::vector<ProcessedStringPtr> m_dynamicBriefingText;
    const engine::Asset* m_enemyChampion = nullptr;
    CrewMemberData* m_missingCrewMember = nullptr;
    engine::Handle<engine::GameObject> m_awayTeamLandable;
    engine::Handle<MissionPrefab> m_missionHierarchy;
};
