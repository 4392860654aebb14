// The home base's crew: one character per member of the campaign save's crew list, kept in line
// with it (new members get a character, gone members lose theirs), stood at the starting nodes
// and sent to idle life, and lined up in front of the camera by the screens that show the crew.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class Camera;
class Template;
class Transform;
}  // namespace engine
class BattleStationCrewIdleNavigation;
class CharacterAvatar;
class CrewMemberData;
class NavMeshArea;

class BattleStationCrewSpawner : public OstervaineCommon::Singleton<BattleStationCrewSpawner> {
public:
    struct BattleStationCrewLink {
        CrewMemberData* m_forCrewMember = nullptr;  // the saved record, by identity
        engine::Handle<CharacterAvatar> m_spawnedAvatar;
        int m_index = 0;  // the member's place in the save's crew list
    };
    using Nodes = std::vector<engine::Handle<engine::Transform>>;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    void ReSpawn(const Nodes& startNodes);
    void Refresh() { ReSpawn(m_startingNodes); }
    void FullRespawn();
    void ClearAll();
    CharacterAvatar* SpawnSingle(CrewMemberData& member);
    // Only drops the characters of members no longer in the crew list.
    void RemoveExtra();
    void WarpAndWalk(const Nodes& startNodes, const Nodes& endNodes);
    void WalkSingle(const CrewMemberData& member, const Nodes& nodes);
    void WalkSingle(const CrewMemberData& member, engine::Transform* node);
    void WarpSingle(const CrewMemberData& member, const engine::Transform* node);
    void DoIdleNavigation();
    BattleStationCrewLink* GetCrewLinkFor(const CrewMemberData& member);
    const std::vector<BattleStationCrewLink>& GetAllCrew() const { return m_allSpawnedCrew; }

    engine::Template* m_crewMemberPrefab = nullptr;
    Nodes m_startingNodes;
    engine::Handle<NavMeshArea> m_navMeshArea;
    engine::Handle<BattleStationCrewIdleNavigation> m_idleNavigation;
    engine::Handle<engine::Camera> m_mainCamera;

private:
    // Steps 1 to 3 of a respawn: the members without a character, in crew-list order.
    std::vector<CrewMemberData*> DropGoneMembers();
    void Renumber();
    void WarpToNodes(const Nodes& nodes);

    std::vector<BattleStationCrewLink> m_allSpawnedCrew;
};
