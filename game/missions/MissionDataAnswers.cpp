/*
 * Answers mission control's questions by asking the mission, area and objective managers at the
 * moment of each call; nothing is cached here. Any manager may be absent, and each answer then
 * falls back to a neutral one: no restriction, no blocking, no jumps, no objective. Questions
 * about the mission itself go through one helper, so they agree on which mission is meant.
 */
#include "game/missions/MissionDataAnswers.h"

#include "engine/core/TypeRegistry.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"

VX_REGISTER_COMPONENT(MissionDataAnswers);

namespace {

// The crew is spawned on the scene's first frame, before the manager has loaded the mission's
// content and set it: until then the answer is the mission the game was asked to play.
const MissionData* CurrentMission() {
    const MissionManager* missions = MissionManager::Instance();
    if (const MissionData* current = missions ? missions->GetCurrentMission() : nullptr) return current;
    const CurrentGameState* state = CurrentGameState::InstanceDontFetch();
    const CurrentGameState::CurrentMissionInfo* info = state ? state->GetCurrentMissionData() : nullptr;
    // The state holds the mission through a more general type; one that is not a MissionData gives
    // null and counts as no mission.
    return info ? dynamic_cast<const MissionData*>(info->m_missionData) : nullptr;
}

}  // namespace

bool MissionDataAnswers::IsCrewRestricted() const {
    const MissionData* mission = CurrentMission();
    return mission && mission->ShouldRestrictCrew();
}

// With no mission everyone comes. Otherwise CrewMemberComes decides, which heeds the flags only
// when the mission restricts its crew.
bool MissionDataAnswers::AllowCrewMember(int saveIndex) const {
    const MissionData* mission = CurrentMission();
    return !mission || mission->CrewMemberComes(saveIndex);
}

bool MissionDataAnswers::DoesCurrentAreaBlockCallInSkills() const {
    const AreaManager* areas = AreaManager::Instance();
    const AreaData* area = areas ? areas->GetCurrentArea() : nullptr;
    return area && area->BlocksCallInSkills();
}

// The area's address serves as an opaque key: callers can compare two keys without knowing the
// area type. Null means there is no current area.
const void* MissionDataAnswers::GetCurrentAreaKey() const {
    const AreaManager* areas = AreaManager::Instance();
    return areas ? areas->GetCurrentArea() : nullptr;
}

// Counts from the mission's start area to the area the ship is in now, so it needs both a mission
// and a current area.
int MissionDataAnswers::GetJumpsFromMissionStart() const {
    const AreaManager* areas = AreaManager::Instance();
    const MissionData* mission = CurrentMission();
    AreaData* here = areas ? areas->GetCurrentArea() : nullptr;
    if (!mission || !here) return 0;  // no sector flown: the ship is where it started
    return areas->GetJumpDistance(mission->GetStartArea(), here);
}

// Passes the request on to the objective manager; without one there is nothing to check.
void MissionDataAnswers::CheckReturnToBaseObjective() {
    if (ObjectiveManager* objectives = ObjectiveManager::Instance()) objectives->CheckReturnToBaseObjective();
}

bool MissionDataAnswers::HasReturnToBaseObjective() const { return MissionHasReturnToBaseObjective(); }

// Static, so it can be asked without an instance of this component; the member answer above
// forwards here and the two cannot differ.
bool MissionDataAnswers::MissionHasReturnToBaseObjective() {
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    return objectives && objectives->HasReturnToBaseObjective();
}
