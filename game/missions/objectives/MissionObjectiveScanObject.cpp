/*
 * Implements the scan objectives in two ways. Those built on MissionObjectiveObjectFlag keep no
 * progress and ask the scannable itself whether it is scanned each time the state is read.
 * MissionObjectiveScanMultipleObjects instead counts scan events between Start and OnDestroy. The
 * spawner variant has no scannable in its content, so it looks for one when enabled and at later
 * checks until it has found it.
 */
#include "game/missions/objectives/MissionObjectiveScanObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/flight/alignment/ScannableObject.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/spawners/FighterSpawner.h"

VX_REGISTER_COMPONENT(MissionObjectiveScanObject);
VX_REGISTER_COMPONENT(MissionObjectiveScanMultipleObjects);
VX_REGISTER_COMPONENT(MissionObjectiveScanObjectFromSpawner);

void MissionObjectiveObjectFlag::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_isOptional", m_isOptional);
    engine::Field(v, "m_namedText", m_namedText);
    engine::Field(v, "m_doOptionalObjectiveComplete", m_doOptionalObjectiveComplete);
    engine::Field(v, "m_optionalCompletion", m_optionalCompletion);
}

ProcessedStringPtr MissionObjectiveObjectFlag::GetText() const {
    // The text is looked up on first use and kept, so a later change to m_namedText has no effect.
    if (!m_cachedString) m_cachedString = ObjectiveQueries::Text(m_namedText);
    return m_cachedString;
}

std::optional<OptionalObjectiveCompletion> MissionObjectiveObjectFlag::GetOptionalObjectiveCompletion(bool) const {
    // The completion data is handed out only when it is switched on and the objective is complete;
    // until then the caller gets an empty optional.
    if (!m_doOptionalObjectiveComplete || GetCurrentObjectiveState() != MissionObjectiveState::Complete)
        return std::nullopt;
    return m_optionalCompletion;
}

void MissionObjectiveScanObject::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveObjectFlag::VisitFields(v);
    engine::Field(v, "m_scannable", m_scannable);
}

void MissionObjectiveScanObject::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_scannable, "m_scannable", problems);
}

namespace {
AreaData* ScannableArea(const ScannableObject* scannable) {
    // The cast gives null for a missing locator or one of another type, and the area is then null
    // too.
    const auto* locator = scannable ? dynamic_cast<const MissionObjectLocator*>(scannable->GetLocator()) : nullptr;
    return locator ? locator->GetCurrentAreaData() : nullptr;
}
}  // namespace

AreaData* MissionObjectiveScanObject::GetAssociatedArea() const { return ScannableArea(m_scannable.Get()); }

// A missing scannable counts as not scanned, so losing the object never completes the objective.
bool MissionObjectiveScanObject::IsObjectDone() const {
    const ScannableObject* scannable = m_scannable.Get();
    return scannable && scannable->IsScanned();
}

void MissionObjectiveScanObjectFromSpawner::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveObjectFlag::VisitFields(v);
    engine::Field(v, "m_spawner", m_spawner);
}

// Looking right away matters when the wave has already come: the objective then has its object and
// area without waiting for the first check.
void MissionObjectiveScanObjectFromSpawner::OnEnable() {
    MissionObjectiveObjectFlag::OnEnable();
    FindScannable();
}

void MissionObjectiveScanObjectFromSpawner::RunUpdateCheck() {
    // Once found, the scannable is kept even if the spawner sends another wave. The search resumes
    // only if the handle becomes empty.
    if (!m_scannable) FindScannable();
}

void MissionObjectiveScanObjectFromSpawner::FindScannable() {
    const FighterSpawner* spawner = m_spawner.Get();
    // The list must be known to hold something before front is called on it below.
    if (!spawner || spawner->GetLastActionSpawnedFighters().empty()) return;
    const TargetIdentifier* fighter = spawner->GetLastActionSpawnedFighters().front().Get();
    // The handle of the first fighter can be empty; the others are not tried, and the next check
    // looks again.
    if (!fighter) return;
    engine::GameObject& carrier = fighter->GetGameObject();
    m_scannable = carrier.GetComponentInChildren<ScannableObject>(true);
    // Leaving here keeps the handle empty, so the next check searches again and the locators stay
    // untouched.
    if (!m_scannable) return;
    // The carrier was spawned where the ship is: its locators start in this area.
    std::vector<MissionObjectLocator*> locators;
    carrier.GetComponentsInChildren<MissionObjectLocator>(locators, true);
    // GetAssociatedArea reads the area from the scannable's locator, so it has to be set for the
    // objective to point somewhere. This happens once per find, not at each check.
    for (MissionObjectLocator* locator : locators) locator->SetCurrentAreaData(ObjectiveQueries::CurrentArea());
}

// Only the spawner is required, since the scannable is found at run time.
void MissionObjectiveScanObjectFromSpawner::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_spawner, "m_spawner", problems);
}

AreaData* MissionObjectiveScanObjectFromSpawner::GetAssociatedArea() const { return ScannableArea(m_scannable.Get()); }

bool MissionObjectiveScanObjectFromSpawner::IsObjectDone() const {
    const ScannableObject* scannable = m_scannable.Get();
    return scannable && scannable->IsScanned();
}

void MissionObjectiveScanMultipleObjects::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_scannables", m_scannables);
    engine::Field(v, "m_namedText", m_namedText);
}

// Scans are counted from here on. With three objects listed, two scans leave the objective in
// progress at 2 of 3 and the third completes it.
void MissionObjectiveScanMultipleObjects::Start() {
    for (const auto& handle : m_scannables)
        if (ScannableObject* scannable = handle.Get())
            scannable->OnObjectScanned().Subscribe(this, &MissionObjectiveScanMultipleObjects::OnObjectScanned);
}

// The subscriptions are undone for the same list, or a later scan would call into a destroyed
// objective.
void MissionObjectiveScanMultipleObjects::OnDestroy() {
    for (const auto& handle : m_scannables)
        if (ScannableObject* scannable = handle.Get())
            scannable->OnObjectScanned().Unsubscribe(this, &MissionObjectiveScanMultipleObjects::OnObjectScanned);
    MissionObjectiveBase::OnDestroy();
}

AreaData* MissionObjectiveScanMultipleObjects::GetAssociatedArea() const {
    // A separate flag marks the cache as filled, because null can itself be the stored area and
    // would otherwise be looked up again on each call.
    if (!m_areaCached) {
        m_cachedArea = ObjectiveQueries::CurrentArea();
        m_areaCached = true;
    }
    return m_cachedArea;
}

ProcessedStringPtr MissionObjectiveScanMultipleObjects::GetText() const {
    if (!m_cachedString) m_cachedString = ObjectiveQueries::Text(m_namedText);
    return m_cachedString;
}
