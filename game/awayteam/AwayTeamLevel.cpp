/*
 * Holds the level's authored places and its two object trees, and judges whether the level can be
 * played. CheckPlayable walks the level's own children and stops at the first fault, so later
 * faults show up once the earlier ones are mended. GetNewOptimisedHierarchy swaps the merged tree
 * and keeps m_optimisedHierarchy pointing at the current one.
 */
#include "game/awayteam/AwayTeamLevel.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/physics/Collider.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/awayteam/inputs/AwayTeamFloorCodeDisplay.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismNetwork.h"

VX_REGISTER_COMPONENT(AwayTeamLevel);

void AwayTeamLevel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_packMuleSpawnPoint", m_packMuleSpawnPoint);
    engine::Field(v, "m_startingPositions", m_startingPositions);
    engine::Field(v, "m_rescuePositions", m_rescuePositions);
    engine::Field(v, "m_navMeshGeometry", m_navMeshGeometry);
    engine::Field(v, "m_optimisedHierarchy", m_optimisedHierarchy);
    engine::Field(v, "m_unoptimisedHierarchy", m_unoptimisedHierarchy);
    engine::Field(v, "m_optimisedClusterMeshNamePrefix", m_optimisedClusterMeshNamePrefix);
}

engine::GameObject* AwayTeamLevel::GetEditorHierarchy() const { return m_unoptimisedHierarchy.Get(); }
engine::GameObject* AwayTeamLevel::GetCurrentOptimisedHierarchy() const { return m_optimisedHierarchy.Get(); }

std::string AwayTeamLevel::GetMeshNamePrefix() const {
    std::string out = m_optimisedClusterMeshNamePrefix;
    // Just the first {0} is filled in: on a level object named Depot the default prefix ends in
    // ClusterMeshes/Depot. A prefix without the mark comes back unchanged.
    if (const size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, GetGameObject().GetName());
    return out;
}

engine::GameObject* AwayTeamLevel::GetNewOptimisedHierarchy() {
    if (engine::GameObject* old = m_optimisedHierarchy.Get()) {
        old->SetName(c_oldOptimisedHierarchyName);
        old->SetActive(false);
        // The old tree is gone once this returns, so pointers into it that a caller still holds
        // must not be used.
        engine::Runtime::Current().DestroyImmediate(old);
    }
    engine::GameObject* fresh =
        engine::Runtime::Current().CreateGameObject(c_optimisedHierarchyName, nullptr, &GetGameObject());
    m_optimisedHierarchy = fresh;
    return fresh;
}

std::string AwayTeamLevel::CheckPlayable(int teamSize) const {
    std::vector<AwayTeamRoomArea*> rooms;
    GetGameObject().GetComponentsInChildren(rooms, true);
    int returnRooms = 0;
    for (const AwayTeamRoomArea* room : rooms) {
        if (room->IsReturnToShipArea()) ++returnRooms;
        const engine::Collider* volume = room->GetGameObject().GetComponent<engine::Collider>();
        // A collider that isn't a trigger counts as a fault just like a missing one.
        if (!volume || !volume->IsTrigger())
            return "room \"" + room->GetGameObject().GetName() + "\" has no trigger volume";
    }
    // Exactly one is accepted: none leaves no way back, and two would leave open which one is
    // meant.
    if (returnRooms != 1)
        return "m_isReturnToShipArea: " + std::to_string(returnRooms) + " return rooms, one is needed";
    // Counts the handles that are set, not the length of the list: four entries with one empty
    // give 3, which is too few for a team of four.
    int starts = 0;
    for (const auto& start : m_startingPositions)
        if (start) ++starts;
    if (starts < teamSize)
        return "m_startingPositions: " + std::to_string(starts) + " set, " + std::to_string(teamSize) + " needed";
    std::vector<AwayTeamFloorCodeDisplay*> codes;
    GetGameObject().GetComponentsInChildren(codes, true);
    // An empty string from CheckFits means that the code fits; otherwise its text is added after
    // the name of the display.
    for (const AwayTeamFloorCodeDisplay* code : codes)
        if (std::string fault = code->CheckFits(); !fault.empty())
            return "floor code \"" + code->GetGameObject().GetName() + "\" " + fault;
    return AwayTeamMechanismNetwork::Check(GetGameObject());
}
