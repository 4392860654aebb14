// The root of an away-team level: where the team and its pack mule appear, where rescued
// passengers run to, and the merged tree the game renders beside the editable tile tree. A level
// waits inactive, linked to its landable station, until an away team goes in.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
class NavMeshGeometry;
}  // namespace engine

class AwayTeamLevel : public engine::Component {
public:
    static constexpr const char* c_optimisedHierarchyName = "OptimisedHierarchy";
    static constexpr const char* c_oldOptimisedHierarchyName = "{OLD OPTIMISED -- DELETE}";

    void VisitFields(engine::FieldVisitor& v) override;

    engine::Transform* GetPackMuleSpawn() const { return m_packMuleSpawnPoint.Get(); }
    void SetPackMuleSpawn(engine::Transform* node) { m_packMuleSpawnPoint = node; }
    const std::vector<engine::Handle<engine::Transform>>& GetStartingPositions() const { return m_startingPositions; }
    const std::vector<engine::Handle<engine::Transform>>& GetRescuePositions() const { return m_rescuePositions; }
    engine::GameObject* GetEditorHierarchy() const;
    engine::GameObject* GetCurrentOptimisedHierarchy() const;
    // The prefix format filled with the level's name.
    std::string GetMeshNamePrefix() const;
    // Replaces the merged tree by a new empty one under the root.
    engine::GameObject* GetNewOptimisedHierarchy();

    // Empty when the level can be played; else the first fault, naming the field. A level needs
    // one return room, a trigger volume for every room, a starting place per team member and
    // sound mechanism links.
    std::string CheckPlayable(int teamSize) const;

    engine::Handle<engine::Transform> m_packMuleSpawnPoint;
    std::vector<engine::Handle<engine::Transform>> m_startingPositions;
    std::vector<engine::Handle<engine::Transform>> m_rescuePositions;
    // The level's own walking floor, laid into the away navigation area when the team goes in.
    engine::NavMeshGeometry* m_navMeshGeometry = nullptr;
    engine::Handle<engine::GameObject> m_optimisedHierarchy;
    engine::Handle<engine::GameObject> m_unoptimisedHierarchy;
    std::string m_optimisedClusterMeshNamePrefix = "Assets/_DLC02/Meshes/Environment/ClusterMeshes/{0}";
};
