/*
 * Judges a rescued survivor's way home from live data: each query looks the survivor up again
 * through a handle and asks where the ship is landed, so no update pass is needed. The reward and
 * the crew record are given out only while the state reads as complete, which makes the state
 * query the base of both. Only the starting health and the text are kept between calls.
 */
#include "game/missions/passengers/MissionObjectiveReturnRescuedCrewFromPod.h"

#include <algorithm>

#include "engine/text/Utf16.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/missions/MissionData.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/stations/LandableStation.h"

namespace {
// With the ship landed nowhere the cast gets null and yields null, so the answer is simply no.
bool LandedAtMissionEnd() {
    const auto* station = dynamic_cast<const LandableStation*>(ObjectiveQueries::LandedAt());
    return station && station->IsMissionEnd();
}
}  // namespace

MissionObjectiveReturnRescuedCrewFromPod::MissionObjectiveReturnRescuedCrewFromPod(
    CharacterAvatar* survivor, bool markAsRescued, bool optional, std::optional<OptionalObjectiveCompletion> reward)
    : m_survivor(survivor), m_markAsRescued(markAsRescued), m_optional(optional), m_reward(std::move(reward)) {
    // Health at the time of release is the full mark for the health bar. Without a survivor or
    // health it stays 0, which GetHealthBar reads as an empty bar.
    const CharacterHealthState* health = survivor ? survivor->GetHealthState() : nullptr;
    m_startingHealth = health ? health->GetCurrentHealthTotal() : 0.0f;
}

// A survivor whose character is gone can no longer come home either.
MissionObjectiveState MissionObjectiveReturnRescuedCrewFromPod::GetCurrentObjectiveState() const {
    const CharacterAvatar* survivor = m_survivor.Get();
    const CharacterHealthState* health = survivor ? survivor->GetHealthState() : nullptr;
    // Checked before the landing, so a survivor who is dead on arrival fails the objective even at
    // a mission end.
    if (!health || health->GetCurrentState() == CharacterHealthState::CharacterState::Dead)
        return MissionObjectiveState::Failed;
    return LandedAtMissionEnd() ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
}

std::optional<OptionalObjectiveCompletion> MissionObjectiveReturnRescuedCrewFromPod::GetOptionalObjectiveCompletion(
    bool) const {
    // The landing flag is ignored because a complete state already implies a landing at a mission
    // end.
    if (GetCurrentObjectiveState() != MissionObjectiveState::Complete) return std::nullopt;
    return m_reward;
}

AreaData* MissionObjectiveReturnRescuedCrewFromPod::GetAssociatedArea() const {
    const MissionManager* missions = MissionManager::Instance();
    const MissionData* mission = missions ? missions->GetCurrentMission() : nullptr;
    return mission ? mission->GetStartArea() : nullptr;
}

ProcessedStringPtr MissionObjectiveReturnRescuedCrewFromPod::GetText() const {
    // The text is built once, with the survivor's second name as it is at the first call; later
    // calls return the same object.
    if (m_cachedText) return m_cachedText;
    CharacterAvatar* survivor = m_survivor.Get();
    CrewMemberData* record = survivor ? survivor->GetCrewMemberData() : nullptr;
    const std::string name = record ? record->GetSecondName() : std::string();
    m_cachedText = ObjectiveQueries::Text(c_textKey, {ProcessedString::Make(engine::Utf16::FromUtf8(name))});
    return m_cachedText;
}

float MissionObjectiveReturnRescuedCrewFromPod::GetHealthBar() const {
    const CharacterAvatar* survivor = m_survivor.Get();
    const CharacterHealthState* health = survivor ? survivor->GetHealthState() : nullptr;
    if (!health || m_startingHealth <= 0.0f) return 0.0f;
    // A survivor released with 80 health who now has 60 shows 0.75; one healed to 100 is held at
    // 1.
    return std::clamp(health->GetCurrentHealthTotal() / m_startingHealth, 0.0f, 1.0f);
}

CrewMemberData* MissionObjectiveReturnRescuedCrewFromPod::GetRescuedCrew(bool isLandedAtBase) const {
    if (!isLandedAtBase || !m_markAsRescued || GetCurrentObjectiveState() != MissionObjectiveState::Complete)
        return nullptr;
    CharacterAvatar* survivor = m_survivor.Get();
    return survivor ? survivor->GetCrewMemberData() : nullptr;
}
