/*
 * Launches the game into one mission from a design scene and switches which of the mission's areas
 * is visible there. Update launches a single time, passing the component's settings to
 * SkipMissionLaunch, which applies them once the start-up object exists. ShowArea and
 * IsCurrentlyShowing work apart from that: both walk the same two roots, one for area instances
 * and one for the mission object, so the second reads back what the first set.
 */
#include "game/missions/authoring/MissionBuilder.h"

#include <optional>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/startup/GameStartup.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/MissionPrefab.h"
#include "game/missions/authoring/SkipMissionLaunch.h"

VX_REGISTER_COMPONENT(MissionBuilder);

namespace {

std::vector<AreaInformation*> InstancesUnder(engine::GameObject* root) {
    std::vector<AreaInformation*> found;
    // The true argument takes in inactive children; without it ShowArea could not bring back an
    // instance it had hidden.
    if (root) root->GetComponentsInChildren<AreaInformation>(found, true);
    return found;
}

MissionPrefab* MissionObjectUnder(engine::GameObject* root) {
    return root ? root->GetComponentInChildren<MissionPrefab>(true) : nullptr;
}

}  // namespace

void MissionBuilder::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_missionData", m_missionData);
    engine::Field(v, "m_drawWorldMapArea", m_drawWorldMapArea);
    engine::Field(v, "m_areaDataRoot", m_areaDataRoot);
    engine::Field(v, "m_missionPrefabRoot", m_missionPrefabRoot);
    engine::Field(v, "m_sceneToLoad", m_sceneToLoad);
    engine::Field(v, "m_useSaveSlot", m_useSaveSlot);
    engine::Field(v, "m_useMissionBalance", m_useMissionBalance);
    engine::Field(v, "m_skipSaveSlot", m_skipSaveSlot);
    engine::Field(v, "m_equipmentOverlay", m_equipmentOverlay);
}

void MissionBuilder::Update() {
    if (m_launched) return;
    // Set before the mission check, so a builder without a mission logs its error once and not on
    // every frame.
    m_launched = true;
    // Without its mission the builder would boot the default test mission instead: it stays put.
    if (!m_missionData) {
        DebugLogWrapper::LogError("MissionBuilder on " + GetGameObject().GetName() + ": m_missionData: no mission",
                                  this);
        return;
    }
    // Copied into locals because [=] would capture `this` for a member, and the builder goes away
    // with its scene before the lambda runs.
    MissionDataBase* mission = m_missionData;
    // An empty optional means no slot is used, which is different from slot 0, the default of
    // m_skipSaveSlot.
    const std::optional<int32_t> slot = m_useSaveSlot ? std::optional<int32_t>(m_skipSaveSlot) : std::nullopt;
    const bool balance = m_useMissionBalance;
    ShipUpgradeLayoutBase* overlay = m_equipmentOverlay;
    DebugLogWrapper::Log("[SKIP MISSION] " + m_missionData->GetName() + " from its mission builder", this);
    SkipMissionLaunch::LoadAndArm(
        m_sceneToLoad, [=](GameStartup& startup) { startup.SetSkipMission(mission, slot, balance, overlay); });
}

bool MissionBuilder::IsCurrentlyShowing(const AreaData* area) const {
    if (!area) return false;
    // One hidden instance is enough for false. An area with no instances passes this loop and is
    // settled by the mission object.
    for (AreaInformation* instance : InstancesUnder(m_areaDataRoot.Get()))
        if (area->SameAreaAs(instance->GetAreaData()) && !instance->GetGameObject().GetActiveSelf()) return false;
    const MissionPrefab* mission = MissionObjectUnder(m_missionPrefabRoot.Get());
    return mission && mission->IsAreaActive(area);
}

void MissionBuilder::ShowArea(const AreaData* area) {
    // A null area matches nothing, so every instance is hidden.
    for (AreaInformation* instance : InstancesUnder(m_areaDataRoot.Get()))
        instance->GetGameObject().SetActive(area && area->SameAreaAs(instance->GetAreaData()));
    if (MissionPrefab* mission = MissionObjectUnder(m_missionPrefabRoot.Get())) mission->ShowArea(area);
}
