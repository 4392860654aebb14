/*
 * Holds a mission's visited fields and answers questions about its areas, crew and scripted
 * objects. Areas are matched through their own comparison, crew by index into a list of flags, and
 * the objects' template is loaded from its content path when asked for. The queries change nothing
 * in the mission, so they can be repeated in any order.
 */
#include "game/missions/MissionData.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaData.h"

VX_REGISTER_ASSET(MissionData);

MissionData::MissionData() = default;

void MissionData::MissionArea::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_area", m_area); }

void MissionData::TimedBoarding::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_time", m_time);
    engine::Field(v, "m_boarders", m_boarders);
    engine::Field(v, "m_startNode", m_startNode);
    engine::Field(v, "m_endNode", m_endNode);
}

void MissionData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_startArea", m_startArea);
    engine::Field(v, "m_validAreas", m_validAreas);
    engine::Field(v, "m_targetArea", m_targetArea);
    engine::Field(v, "m_missionObjectsPrefab", m_missionObjectsPrefab);
    engine::Field(v, "m_missionObjectsSoftReference", m_missionObjectsSoftReference);
    engine::Field(v, "m_allowTractorBeamEvents", m_allowTractorBeamEvents);
    engine::Field(v, "m_allowScanEvents", m_allowScanEvents);
    engine::Field(v, "m_blockCompletionAudio", m_blockCompletionAudio);
    engine::Field(v, "m_allowedBreakEventsOutwards", m_allowedBreakEventsOutwards);
    engine::Field(v, "m_allowedBreakEventsComplete", m_allowedBreakEventsComplete);
    engine::Field(v, "m_containsHackingEvent", m_containsHackingEvent);
    engine::Field(v, "m_restrictCrew", m_restrictCrew);
    engine::Field(v, "m_crewRestrictFlags", m_crewRestrictFlags);
    engine::Field(v, "m_fullyConnectPathsOnMap", m_fullyConnectPathsOnMap);
    engine::Field(v, "m_additionalTargetAreas", m_additionalTargetAreas);
    engine::Field(v, "m_timedBoardings", m_timedBoardings);
}

// Returns a new list in the order of the valid areas, one entry for each, so an entry with no area
// set appears as a null pointer and duplicates stay.
std::vector<AreaData*> MissionData::GetAreas() const {
    std::vector<AreaData*> areas;
    areas.reserve(m_validAreas.size());
    for (const MissionArea& entry : m_validAreas) areas.push_back(entry.m_area);
    return areas;
}

// Matches with SameAreaAs instead of by pointer, so a different area object can count as the same
// one: two areas both named "Start" match. A null area is in no mission.
bool MissionData::AreaExistsInMission(const AreaData* area) const {
    return area && std::any_of(m_validAreas.begin(), m_validAreas.end(),
                               [&](const MissionArea& entry) { return area->SameAreaAs(entry.m_area); });
}

// Looks at the flags alone, not at whether the mission restricts its crew; CrewMemberComes
// combines the two. An index the list doesn't cover is allowed: with three flags, crew member 5 or
// -1 may come, while 1 follows its flag.
bool MissionData::AllowCrewMember(int i) const {
    if (m_crewRestrictFlags.empty() || i < 0 || i >= static_cast<int>(m_crewRestrictFlags.size())) return true;
    return m_crewRestrictFlags[i];
}

engine::Template* MissionData::GetMissionObjectsPrefabSoftReference() const {
    if (m_missionObjectsSoftReference.empty()) return nullptr;
    // There may be no current content library, in which case the caller gets null just as it does
    // for a mission without a path.
    engine::ContentLibrary* library = engine::ContentLibrary::Current();
    return library ? library->Load<engine::Template>(m_missionObjectsSoftReference) : nullptr;
}

engine::Template* MissionData::GetMissionObjectsPrefab() const {
    engine::Log::Error("Please use GetMissionObjectsPrefabSoftReference() instead.");
    // This is the direct pointer, independent of the content path: setting one does not change the
    // other.
    return m_missionObjectsPrefab;
}

void MissionData::SetMissionObjectsPrefab(engine::Template* prefab) {
    engine::Log::Error("Please use GetMissionObjectsPrefabSoftReference() instead.");
    m_missionObjectsPrefab = prefab;
}
