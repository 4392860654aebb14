/*
 * Loads, lists and checks the content of a mode's random break events and their environmental
 * add-ons. The VisitFields methods hand each field to the visitor under a fixed name, the list
 * passing its two vectors and each entry its own fields. GetAllTemplatePaths and CheckContent then
 * read the filled vectors without changing them, and both treat a template path as relevant only
 * when the entry's m_spawnPrefab is set.
 */
#include "game/missions/encounters/MissionManagerEventList.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(MissionManagerEventList);

// The names are plain strings, not tied to the members by the compiler, so renaming a member does
// not rename the field that content uses.
void MissionManagerEventList::MissionRandomEventSpawn::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_chanceWeight", m_chanceWeight);
    engine::Field(v, "m_spawnPrefab", m_spawnPrefab);
    engine::Field(v, "m_prefabSoftReferenceToSpawn", m_prefabSoftReferenceToSpawn);
    engine::Field(v, "m_repeatableGroup", m_repeatableGroup);
    engine::Field(v, "m_unrepeatableSelfOnly", m_unrepeatableSelfOnly);
    engine::Field(v, "m_blockIfRescuableCrew", m_blockIfRescuableCrew);
    engine::Field(v, "m_blockIfCargoBayFull", m_blockIfCargoBayFull);
    engine::Field(v, "m_identifier", m_identifier);
    engine::Field(v, "m_availableInDemo", m_availableInDemo);
    engine::Field(v, "m_canCombineWithEnvironmentalType", m_canCombineWithEnvironmentalType);
    engine::Field(v, "m_breakEventType", m_breakEventType);
    engine::Field(v, "m_allowedContexts", m_allowedContexts);
    engine::Field(v, "m_alwaysHasEnemies", m_alwaysHasEnemies);
    engine::Field(v, "m_providesHackCode", m_providesHackCode);
    engine::Field(v, "m_usesHackCode", m_usesHackCode);
    engine::Field(v, "m_requiresMedBayPartDepleted", m_requiresMedBayPartDepleted);
    engine::Field(v, "m_blockIfOneJumpFromHome", m_blockIfOneJumpFromHome);
}

void MissionManagerEventList::AdditionalEnvironmentalSpawn::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_chanceWeight", m_chanceWeight);
    engine::Field(v, "m_spawnPrefab", m_spawnPrefab);
    engine::Field(v, "m_prefabSoftReferenceToSpawn", m_prefabSoftReferenceToSpawn);
    engine::Field(v, "m_allowedContexts", m_allowedContexts);
    engine::Field(v, "m_environmentalOnlyIdentifier", m_environmentalOnlyIdentifier);
    engine::Field(v, "m_breakEventType", m_breakEventType);
}

void MissionManagerEventList::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_randomEvents", m_randomEvents);
    engine::Field(v, "m_additionalEnvironmentalSpawns", m_additionalEnvironmentalSpawns);
}

// Events come first, then the add-ons, each in list order. A path used by several entries appears
// several times, so a caller that needs unique paths must filter them. An entry with a path but
// without m_spawnPrefab is left out.
std::vector<std::string> MissionManagerEventList::GetAllTemplatePaths() const {
    std::vector<std::string> paths;
    for (const auto& e : m_randomEvents)
        if (e.m_spawnPrefab && !e.m_prefabSoftReferenceToSpawn.empty()) paths.push_back(e.m_prefabSoftReferenceToSpawn);
    for (const auto& e : m_additionalEnvironmentalSpawns)
        if (e.m_spawnPrefab && !e.m_prefabSoftReferenceToSpawn.empty()) paths.push_back(e.m_prefabSoftReferenceToSpawn);
    return paths;
}

// Collects all problems instead of stopping at the first, each with its index, as in
// "m_randomEvents[2].m_identifier: is empty". A list without add-ons is not reported, while one
// without events is.
void MissionManagerEventList::CheckContent(std::vector<std::string>& problems) const {
    if (m_randomEvents.empty()) problems.push_back("m_randomEvents: is empty");
    for (size_t i = 0; i < m_randomEvents.size(); ++i) {
        const auto& e = m_randomEvents[i];
        const std::string at = "m_randomEvents[" + std::to_string(i) + "]";
        if (e.m_identifier.empty()) problems.push_back(at + ".m_identifier: is empty");
        // GetAllTemplatePaths silently drops such an entry, so this is where it becomes visible.
        if (e.m_spawnPrefab && e.m_prefabSoftReferenceToSpawn.empty())
            problems.push_back(at + ".m_prefabSoftReferenceToSpawn: names no template");
        // A weight of 0 is accepted.
        if (e.m_chanceWeight < 0.0f) problems.push_back(at + ".m_chanceWeight: is negative");
    }
    for (size_t i = 0; i < m_additionalEnvironmentalSpawns.size(); ++i) {
        const auto& e = m_additionalEnvironmentalSpawns[i];
        const std::string at = "m_additionalEnvironmentalSpawns[" + std::to_string(i) + "]";
        if (e.m_environmentalOnlyIdentifier.empty())
            problems.push_back(at + ".m_environmentalOnlyIdentifier: is empty");
        if (e.m_spawnPrefab && e.m_prefabSoftReferenceToSpawn.empty())
            problems.push_back(at + ".m_prefabSoftReferenceToSpawn: names no template");
    }
}
