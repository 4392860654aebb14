#include "game/missions/areas/MissionAreaTractorBeamServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(MissionAreaTractorBeamServices);

engine::Transform* MissionAreaTractorBeamServices::GetSpaceHierarchy() const {
    const AreaManager* areas = AreaManager::Instance();
    engine::GameObject* hierarchy = areas ? areas->GetCurrentSpawningHierarchy(true) : nullptr;
    return hierarchy ? &hierarchy->GetTransform() : nullptr;
}

void MissionAreaTractorBeamServices::RecordMissionArea(TractorBeamGrabbableObject* object) {
    const AreaManager* areas = AreaManager::Instance();
    if (!object || !areas) return;
    if (MissionObjectLocator* locator = object->GetGameObject().GetComponentInParent<MissionObjectLocator>())
        locator->SetCurrentAreaData(areas->GetCurrentArea());
}
