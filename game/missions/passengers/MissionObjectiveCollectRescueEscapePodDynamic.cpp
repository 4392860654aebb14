/*
 * Drives the objective of collecting the escape pod that holds a missing crew member. SetUp links
 * it to its mission, finds the pod in the target area, listens for its release from the tractor
 * beam, and takes the crew member's record off the campaign's rescuable list into its own keeping.
 * The area and the text are then answered from the mission. OnDestroy undoes these ties, so
 * neither pod nor mission is left pointing at something gone.
 */
#include "game/missions/passengers/MissionObjectiveCollectRescueEscapePodDynamic.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/missions/areas/MissionPrefab.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/ship/tractorbeam/TractorBeamEscapePod.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(MissionObjectiveCollectRescueEscapePodDynamic);

namespace {
// Null if any link on the way to the campaign's data is missing; SetUp then leaves the rescuable
// list alone.
SaveData* CampaignSave() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    return campaign ? campaign->GetData() : nullptr;
}
}  // namespace

MissionObjectiveCollectRescueEscapePodDynamic::MissionObjectiveCollectRescueEscapePodDynamic() = default;
MissionObjectiveCollectRescueEscapePodDynamic::~MissionObjectiveCollectRescueEscapePodDynamic() = default;

void MissionObjectiveCollectRescueEscapePodDynamic::SetUp(MissionDataDynamic* missionData,
                                                          MissionPrefab* missionPrefab) {
    // Kept even if no pod is found below, so the area and the text can still be answered.
    m_missionDataDynamic = missionData;
    // A missing mission or prefab gives no target, hence no pod, and ends in the logged error.
    engine::GameObject* target =
        missionData && missionPrefab ? missionPrefab->GetAreaHierarchy(missionData->GetTargetArea(), true) : nullptr;
    const TractorBeamEscapePodDynamic* pod =
        target ? target->GetComponentInChildren<TractorBeamEscapePodDynamic>(true) : nullptr;
    // The test of `m_pod` keeps a repeated SetUp from subscribing a second time while the first
    // pod is alive.
    if (TractorBeamGrabbableObject* grabbable = pod ? pod->m_grabbableObject.Get() : nullptr; grabbable && !m_pod) {
        m_pod = grabbable;
        grabbable->OnTractorBeamRelease.Subscribe(this, &MissionObjectiveCollectRescueEscapePodDynamic::OnPodReleased);
    } else if (!pod) {
        DebugLogWrapper::LogError("[OBJECTIVES] The rescue's target area holds no escape pod to collect", this);
    }
    // The record changes owner here while the mission goes on pointing at the same one. Once a
    // record is held, a further SetUp does not replace it.
    if (CrewMemberData* missing = missionData ? missionData->GetRescueCrewMember() : nullptr)
        if (SaveData* save = CampaignSave(); save && !m_takenOffRescuableList)
            m_takenOffRescuableList = save->RemoveFromRescuableList(missing);
}

void MissionObjectiveCollectRescueEscapePodDynamic::OnDestroy() {
    // Done first, so a later release of the pod cannot call into a destroyed objective.
    Unsubscribe();
    // The record goes with this objective: the mission must not name it afterwards.
    if (MissionDataDynamic* mission = m_missionDataDynamic.Get();
        mission && m_takenOffRescuableList && mission->GetRescueCrewMember() == m_takenOffRescuableList.get())
        mission->SetCrewMemberRescue(nullptr);
    // The base class is torn down last, after this class has dropped its own ties.
    MissionObjectiveDynamic::OnDestroy();
}

void MissionObjectiveCollectRescueEscapePodDynamic::Unsubscribe() {
    // A pod that is already destroyed resolves to null and needs no unsubscribing.
    if (TractorBeamGrabbableObject* grabbable = m_pod.Get())
        grabbable->OnTractorBeamRelease.Unsubscribe(this,
                                                    &MissionObjectiveCollectRescueEscapePodDynamic::OnPodReleased);
}

AreaData* MissionObjectiveCollectRescueEscapePodDynamic::GetAssociatedArea() const {
    const MissionDataDynamic* mission = m_missionDataDynamic.Get();
    return mission ? mission->GetTargetArea() : nullptr;
}

ProcessedStringPtr MissionObjectiveCollectRescueEscapePodDynamic::GetText() const {
    // Built once and then reused, so the name is fixed by the first call: SetUp must have run
    // before, and a later change of crew member does not show.
    if (m_cachedText) return m_cachedText;
    const MissionDataDynamic* mission = m_missionDataDynamic.Get();
    CrewMemberData* missing = mission ? mission->GetRescueCrewMember() : nullptr;
    // Just the second name goes into the text; with no mission or crew member the text is built
    // without a name.
    const std::string name = missing ? missing->GetSecondName() : std::string();
    m_cachedText = ObjectiveQueries::Text(c_textKey, {ProcessedString::Make(engine::Utf16::FromUtf8(name))});
    return m_cachedText;
}
