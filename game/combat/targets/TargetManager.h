// The scene's registry of targets in space: the records of each team in registration order, the
// counts of the countable kinds, the player ship, the priority tag, hang-around blocks, running
// spawners and the next enemy's arrival time. Each frame it passes on the music triggers for the
// number of enemies present, and once a second it groups the tagged enemies into three clusters
// for the player ship's idle behaviour.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/frame/core/Singleton.h"

class KMeansClusterer;

// Scenery fighters may appear behind, as seen from the player ship, while the ship is near it.
class FighterSpawnBehindObject : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    // The place of the fighter at `t` (0 up to below 1) on the line `m_radius` behind the marker,
    // spread across the line of sight from -`m_radius` upward.
    engine::Vector3 GetSpawnPosition(float t) const;
    float GetMinDist() const { return m_minDist; }
    float m_radius = 60.0f;
    float m_minDist = 500.0f;
};

class TargetManager : public OstervaineCommon::Singleton<TargetManager> {
public:
    using TargetType = TargetIdentifier::TargetType;
    using CountableShipTypeRegister = TargetIdentifier::CountableShipTypeRegister;
    using TargetList = std::vector<TargetIdentifier*>;
    static constexpr int c_numClusters = 3;
    // A mothership weighs this many ships more than its own one in the weighted enemy count.
    static constexpr int c_mothershipExtraWeight = 9;

    TargetManager();
    ~TargetManager() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override { QuickFindSingleton(this); }
    void Update() override;
    // One frame of `dt` seconds.
    void UpdateTargets(float dt);

    // The record's own team list; its countable kind is counted (None is not).
    void RegisterTarget(TargetIdentifier* target);
    // Only a record that was in its list lowers its kind's count.
    void RemoveTarget(TargetIdentifier* target);
    void RegisterPlayerShip(TargetIdentifier* target);
    TargetIdentifier* GetPlayerShip() const { return m_playerMainShip.Get(); }
    // The live list; owners remove their records before they go.
    const TargetList& GetTargetList(TargetType type) const {
        return type == TargetType::EnemyTeam ? m_enemyTeamShips : m_allPlayerTeamShips;
    }

    int GetNumOfCountableType(CountableShipTypeRegister kind) const;
    int GetNumNonDroneEnemies() const { return m_numEnemyFightersNonDroneOrTurret; }
    int GetNumActiveEnemies() const;
    int GetCurrentAttackingWings() const;
    const std::array<engine::Vector3, c_numClusters>& GetEnemyClustering() const { return m_currentEnemyClusters; }
    const std::array<int, c_numClusters>& GetEnemyClusterCount() const { return m_numInCluster; }

    void SetPriorityTag();
    TargetIdentifier* GetCurrentPriorityHighlight() const { return m_currentPriorityHighlight.Get(); }
    void SetCurrentPriorityHighlight(TargetIdentifier* t) { m_currentPriorityHighlight = t; }
    TargetIdentifier* GetCurrentPriorityTag() const { return m_currentPriorityTag.Get(); }
    void SetCurrentPriorityTag(TargetIdentifier* t) { m_currentPriorityTag = t; }

    void RegisterHangaroundBlock() { ++m_hangaroundBlock; }
    void RemoveHangaroundBlock() { --m_hangaroundBlock; }
    bool IsHangaroundBlocked() const { return m_hangaroundBlock > 0; }
    void RegisterActiveSpawner() { ++m_activeSpawners; }
    void RemoveActiveSpawner() { --m_activeSpawners; }
    bool GetActiveSpawnersRunning() const { return m_activeSpawners > 0; }

    void SetIncomingTime(float timeUntilSpawn) { m_incomingTime = std::min(m_incomingTime, timeUntilSpawn); }
    float GetIncomingTime() const { return m_incomingTime; }
    void ResetIncomingTime() { m_incomingTime = std::numeric_limits<float>::max(); }

    void RegisterSpawnBehind(FighterSpawnBehindObject* point);
    void RemoveSpawnBehind(FighterSpawnBehindObject* point);
    // One time in five, a point nearer the player ship than its own minimum distance.
    FighterSpawnBehindObject* GetPotentialSpawnPoint();

    bool IsLowTriggerRaised() const { return m_currentLowTrigger; }
    bool IsMidTriggerRaised() const { return m_currentMidTrigger; }
    bool IsHighTriggerRaised() const { return m_currentHighTrigger; }
    bool IsWeirdTriggerRaised() const { return m_currentWeirdTrigger; }

    std::string m_fightersPresentLow;
    std::string m_fightersPresentHigh;
    std::string m_fightersPresentMid;
    std::string m_fightersPresentWeird;

private:
    void UpdateMusic();
    void SetTrigger(bool& current, bool value, const std::string& name);
    void UpdateClusters(float dt);

    bool m_currentLowTrigger = false;
    bool m_currentHighTrigger = false;
    bool m_currentWeirdTrigger = false;
    bool m_currentMidTrigger = false;
    std::array<engine::Vector3, c_numClusters> m_currentEnemyClusters{};
    std::array<int, c_numClusters> m_numInCluster{};
    int m_numEnemyFightersNonDroneOrTurret = 0;
    float m_timeSinceClustersGenerated = 1.0f;
    int m_hangaroundBlock = 0;
    std::vector<engine::Handle<FighterSpawnBehindObject>> m_potentialSpawnPoints;
    // Owners register while active and remove before they go, so the lists hold plain records.
    TargetList m_allPlayerTeamShips;
    TargetList m_enemyTeamShips;
    engine::Handle<TargetIdentifier> m_playerMainShip;
    float m_incomingTime = std::numeric_limits<float>::max();
    std::map<int, int> m_shipRegisterCounter;
    engine::Handle<TargetIdentifier> m_currentPriorityHighlight;
    engine::Handle<TargetIdentifier> m_currentPriorityTag;
    int m_activeSpawners = 0;

    std::unique_ptr<KMeansClusterer> m_clusterer;
    std::vector<engine::Vector3> m_taggedPositions;  // reused each clustering
};
