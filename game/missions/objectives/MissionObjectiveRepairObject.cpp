/*
 * Holds an objective that completes once its object reports itself fully repaired, and a variant
 * that finds its object at run time. State and area are worked out from m_toRepair on each call,
 * while the text is built once and kept. The base class asks the virtual ObjectLocation where the
 * object is, so the gate variant can supply its own answer and still share GetAssociatedArea and
 * the state logic. With m_toRepair empty, the objective stays in progress.
 */
#include "game/missions/objectives/MissionObjectiveRepairObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/repair/ExternalRepairableObject.h"
#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/objectives/MissionObjectiveTractorBeamObject.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(MissionObjectiveRepairObject);
VX_REGISTER_COMPONENT(MissionObjectiveRepairHyperspaceWaypoint);

void MissionObjectiveRepairObject::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_toRepair", m_toRepair);
    engine::Field(v, "m_objectiveText", m_objectiveText);
}

// The text is fixed here, so the area name in it stays the one known at start even if the object's
// location changes later.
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

// With the object in P and its next module adrift in Q this gives Q; once the module is aboard it
// gives P. If no part is left, or the part has no grabbable, it also falls back to the object's
// location.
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

// This calls the visitor of MissionObjectiveBase and skips the direct parent's, so m_toRepair is
// not visited: FindGate fills it at run time.
void MissionObjectiveRepairHyperspaceWaypoint::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_targetArea", m_targetArea);
    engine::Field(v, "m_objectiveText", m_objectiveText);
}

// The parent's Start is not called, since there is no object yet to name in the text.
void MissionObjectiveRepairHyperspaceWaypoint::Start() { StartRoutine(FindGate()); }

// The mission's objects start before its areas are loaded: the gate is found a few frames later.
engine::Routine MissionObjectiveRepairHyperspaceWaypoint::FindGate() {
    const AreaInformation* here = nullptr;
    // The wait covers both a manager that does not exist yet and one that has no current area yet.
    while (!(here = AreaManager::Instance() ? AreaManager::Instance()->GetCurrentAreaInformation() : nullptr))
        co_await engine::NextFrame();
    const HyperspaceWaypoint* record = m_targetArea ? here->FindWaypoint(m_targetArea) : nullptr;
    const JumpGate* gate = record ? record->GetGameObject().GetComponent<JumpGate>() : nullptr;
    // The cast yields null when the gate's repairable object is of another type, which then counts
    // as no gate found.
    m_toRepair = gate ? dynamic_cast<ExternalRepairableObject*>(gate->GetRepairableObject()) : nullptr;
    // The search is not repeated after this: the text stays empty and the state in progress.
    if (!m_toRepair) co_return;
    // The area is stored at lookup, so it remains the gate's area after the ship has jumped
    // elsewhere.
    m_gateArea = here->GetAreaData();
    const ExternalRepairableObject* object = m_toRepair.Get();
    m_objectiveTextString = ObjectiveQueries::Text(m_objectiveText, {ProcessedString::Make(object->GetObjectName())});
}

// The area is reported only while the gate is held, so an empty handle never leads the player to a
// stored area.
AreaData* MissionObjectiveRepairHyperspaceWaypoint::ObjectLocation() const { return m_toRepair ? m_gateArea : nullptr; }

// The parent's check on m_toRepair is replaced, because here that handle is empty until the gate
// is found.
void MissionObjectiveRepairHyperspaceWaypoint::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(m_targetArea != nullptr, "m_targetArea", problems);
}
