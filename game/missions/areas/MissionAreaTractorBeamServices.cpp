/*
 * Ties the tractor beam to the running mission through AreaManager and ObjectiveManager, which are
 * fetched anew on a call and not cached. When a manager is missing, the hierarchy lookup yields
 * null and the recording methods do nothing. Finding a pod's passenger needs neither manager: it
 * follows the data attached to the pod itself.
 */
#include "game/missions/areas/MissionAreaTractorBeamServices.h"

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaManager.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/data/MissionDataDynamicPassthrough.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/passengers/MissionObjectiveReturnRescuedCrewFromPod.h"
#include "game/ship/tractorbeam/TractorBeamEscapePod.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(MissionAreaTractorBeamServices);

engine::Transform* MissionAreaTractorBeamServices::GetSpaceHierarchy() const {
    const AreaManager* areas = AreaManager::Instance();
    engine::GameObject* hierarchy = areas ? areas->GetCurrentSpawningHierarchy(true) : nullptr;
    return hierarchy ? &hierarchy->GetTransform() : nullptr;
}

// The locator is searched for up the object's parents, so a grabbed part can tag the mission
// object it belongs to. Tagging may also detach that object: a locator with m_reparentOnSet drops
// its parent as soon as the area is set.
void MissionAreaTractorBeamServices::RecordMissionArea(TractorBeamGrabbableObject* object) {
    const AreaManager* areas = AreaManager::Instance();
    if (!object || !areas) return;
    if (MissionObjectLocator* locator = object->GetGameObject().GetComponentInParent<MissionObjectLocator>())
        locator->SetCurrentAreaData(areas->GetCurrentArea());
}

void MissionAreaTractorBeamServices::RegisterRescueObjective(const RescueObjective& objective) {
    auto* survivor = dynamic_cast<CharacterAvatar*>(objective.passenger);
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    if (!survivor || !objectives) return;
    // Stays empty unless the request asks for an optional completion, so the objective can tell no
    // reward from a reward of zero.
    std::optional<OptionalObjectiveCompletion> reward;
    if (objective.withOptionalCompletion) {
        const TractorBeamServices::RescueReward& r = objective.reward;
        reward = OptionalObjectiveCompletion{r.namedText, r.research, r.credits, r.unlocksScavengerAchievement};
    }
    objectives->RegisterObjective(std::make_shared<MissionObjectiveReturnRescuedCrewFromPod>(
        survivor, objective.addToRescuedCrew, objective.optional, std::move(reward)));
}

const CrewMemberData* MissionAreaTractorBeamServices::PodPassengerRecord(const engine::Component* pod) const {
    const auto* generated = dynamic_cast<const TractorBeamEscapePodDynamic*>(pod);
    // Falling back to the base class is for pods that are not generated. A generated pod with no
    // passthrough data, or no mission behind it, yields null instead.
    if (!generated) return MissionTractorBeamServices::PodPassengerRecord(pod);
    const auto* passthrough = dynamic_cast<const MissionDataDynamicPassthrough*>(generated->m_passthroughData.Get());
    const MissionDataDynamic* mission = passthrough ? passthrough->GetMissionData() : nullptr;
    return mission ? mission->GetRescueCrewMember() : nullptr;
}
