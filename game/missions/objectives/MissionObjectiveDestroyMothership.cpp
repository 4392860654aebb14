/*
 * Implements two objectives on the enemy mothership: destroying it and bringing down its shield
 * generators. Both fetch their text and subscribe to the mothership's destroyed event in Start,
 * and detach in OnDestroy. The first completes through that event alone. The second also completes
 * whenever a live count finds no active generator, so its state can change between two calls
 * without an event.
 */
#include "game/missions/objectives/MissionObjectiveDestroyMothership.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/capital/EnemyMothership.h"

VX_REGISTER_COMPONENT(MissionObjectiveDestroyMothership);
VX_REGISTER_COMPONENT(MissionObjectiveDestroyMothershipGenerators);

namespace {
// Shared by both Start methods. With no catalogue it falls back to the placeholder for missing
// text, so the result can be processed either way.
ProcessedStringPtr Text(const std::string& key) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return (catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing())->GetProcessed();
}
}  // namespace

void MissionObjectiveDestroyMothership::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_mothership", m_mothership);
    // The area is authored for this objective, whereas the generators objective asks the area
    // manager and has no such field.
    engine::Field(v, "m_area", m_area);
    engine::Field(v, "m_mothershipObjectiveText", m_mothershipObjectiveText);
    engine::Field(v, "m_optional", m_optional);
}

void MissionObjectiveDestroyMothership::Start() {
    // Resolved after the fields are loaded, so an authored key replaces the default. Changing the
    // key after Start has no effect on the shown text.
    m_cachedText = Text(m_mothershipObjectiveText);
    if (EnemyMothership* mothership = m_mothership.Get())
        mothership->OnMothershipDestroyed.Subscribe(this, &MissionObjectiveDestroyMothership::OnMothershipDestroyed);
}

void MissionObjectiveDestroyMothership::OnDestroy() {
    if (EnemyMothership* mothership = m_mothership.Get())
        mothership->OnMothershipDestroyed.Unsubscribe(this, &MissionObjectiveDestroyMothership::OnMothershipDestroyed);
    MissionObjectiveBase::OnDestroy();
}

float MissionObjectiveDestroyMothership::GetHealthBar() const {
    const EnemyMothership* mothership = m_mothership.Get();
    return mothership ? mothership->GetHealthNormalised() : 0.0f;
}

void MissionObjectiveDestroyMothershipGenerators::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_mothership", m_mothership);
    engine::Field(v, "m_mothershipObjectiveText", m_mothershipObjectiveText);
    engine::Field(v, "m_optional", m_optional);
}

void MissionObjectiveDestroyMothershipGenerators::Start() {
    m_cachedText = Text(m_mothershipObjectiveText);
    // Listens for the mothership's destruction, not for single generators: those are counted on
    // request.
    if (EnemyMothership* mothership = m_mothership.Get())
        mothership->OnMothershipDestroyed.Subscribe(
            this, &MissionObjectiveDestroyMothershipGenerators::OnMothershipDestroyed);
}

void MissionObjectiveDestroyMothershipGenerators::OnDestroy() {
    if (EnemyMothership* mothership = m_mothership.Get())
        mothership->OnMothershipDestroyed.Unsubscribe(
            this, &MissionObjectiveDestroyMothershipGenerators::OnMothershipDestroyed);
    MissionObjectiveBase::OnDestroy();
}

AreaData* MissionObjectiveDestroyMothershipGenerators::GetAssociatedArea() const {
    const AreaManager* areas = AreaManager::Instance();
    // Not cached, so the answer follows the player's current area as it changes.
    return areas ? areas->GetCurrentArea() : nullptr;
}

// Not latched: it reads the generators every time it is asked.
MissionObjectiveState MissionObjectiveDestroyMothershipGenerators::GetCurrentObjectiveStateInternal() const {
    // The flag comes first because the mothership may no longer resolve after its destruction, and
    // the count below would then report the objective as in progress.
    if (m_complete) return MissionObjectiveState::Complete;
    const EnemyMothership* mothership = m_mothership.Get();
    // A mothership with no generators at all also counts as complete, while a missing one does
    // not.
    return mothership && mothership->GetActiveShieldGeneratorCount() == 0 ? MissionObjectiveState::Complete
                                                                          : MissionObjectiveState::InProgress;
}

int32_t MissionObjectiveDestroyMothershipGenerators::GetProgressMaxValue() const {
    const EnemyMothership* mothership = m_mothership.Get();
    return mothership ? mothership->GetTotalShieldGeneratorCount() : 0;
}

int32_t MissionObjectiveDestroyMothershipGenerators::GetProgressValue() const {
    const EnemyMothership* mothership = m_mothership.Get();
    // With four generators in total and one still active, this gives 4 - 1 = 3.
    return mothership ? mothership->GetTotalShieldGeneratorCount() - mothership->GetActiveShieldGeneratorCount() : 0;
}
