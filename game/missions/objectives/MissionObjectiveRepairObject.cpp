#include "game/missions/objectives/MissionObjectiveRepairObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/repair/ExternalRepairableObject.h"
#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/objectives/MissionObjectiveTractorBeamObject.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(MissionObjectiveRepairObject);

void MissionObjectiveRepairObject::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_toRepair", m_toRepair);
    engine::Field(v, "m_objectiveText", m_objectiveText);
}

void MissionObjectiveRepairObject::Start() {
    const ExternalRepairableObject* object = m_toRepair.Get();
    m_objectiveTextString = ObjectiveQueries::Text(
        m_objectiveText, {ProcessedString::Make(object ? object->GetObjectName() : std::u16string()),
                          ObjectiveQueries::AreaShortName(ObjectLocation())});
}

void MissionObjectiveRepairObject::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_toRepair, "m_toRepair", problems);
}

AreaData* MissionObjectiveRepairObject::ObjectLocation() const {
    const ExternalRepairableObject* object = m_toRepair.Get();
    const auto* locator = object ? object->GetGameObject().GetComponentInParent<MissionObjectLocator>() : nullptr;
    return locator ? locator->GetCurrentAreaData() : nullptr;
}

AreaData* MissionObjectiveRepairObject::GetAssociatedArea() const {
    const ExternalRepairableObject* object = m_toRepair.Get();
    const ExternalRepairableObjectModuleInteractive* next = object ? object->GetNextPartToRepair() : nullptr;
    const TractorBeamGrabbableObject* module = next ? next->GetTractorGrabbable() : nullptr;
    if (!module || module->IsOnBoardShip()) return ObjectLocation();
    return GrabbableCurrentArea(module);
}

MissionObjectiveState MissionObjectiveRepairObject::GetCurrentObjectiveStateInternal() const {
    const ExternalRepairableObject* object = m_toRepair.Get();
    return object && object->IsFullyRepaired() ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
}
