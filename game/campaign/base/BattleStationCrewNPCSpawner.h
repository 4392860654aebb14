// The home base's nameless extras: spread over the walk nodes and the gathering spots' seats,
// some only sitting, the rest roaming (or alien or dog extras with their own idle life).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine
class BattleStationCrewIdleNavigation;
class CrewMemberData;
class NavMeshArea;

class BattleStationCrewNPCSpawner : public OstervaineCommon::Singleton<BattleStationCrewNPCSpawner> {
public:
    struct Position {
        engine::Vector3 m_position;
        engine::Quaternion m_rotation;
    };

    BattleStationCrewNPCSpawner();
    ~BattleStationCrewNPCSpawner() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override { Spawn(); }

    void Spawn();
    void Respawn();
    // Which of `positions` positions each of `count` extras takes, in spawn order: extra i takes
    // the free position at index i modulo the number still free, which spreads them out.
    static std::vector<size_t> SpawnOrder(size_t positions, size_t count);
    // The walk nodes, then each gathering spot's slots, in order.
    std::vector<Position> GetSpawnPositions() const;
    // The extras in spawn order, and the index of the position each took in GetSpawnPositions.
    const std::vector<engine::Handle<engine::GameObject>>& GetSpawned() const { return m_spawned; }
    const std::vector<size_t>& GetSpawnedPositionIndices() const { return m_spawnedPositions; }

    engine::Template* m_npcPrefab = nullptr;
    engine::Handle<NavMeshArea> m_navMeshArea;
    engine::Handle<BattleStationCrewIdleNavigation> m_idleNavigation;
    int32_t m_numNPCs = 0;
    int32_t m_numSittingOnly = 0;
    bool m_useReravidBehaviour = false;
    bool m_useDogBehaviour = false;

    std::vector<engine::Handle<engine::GameObject>> m_spawned;

private:
    std::vector<size_t> m_spawnedPositions;
    // The extras' nameless records, which their characters read for as long as they live.
    std::vector<std::unique_ptr<CrewMemberData>> m_records;
};
