/*
 * Answers crew speech's questions about characters by looking up the scene's crew spawner on each
 * call, so no crew list is kept here that could go stale. Questions about one character's record,
 * health, roles or station first pass the spawner's membership test, which turns away null and
 * passengers. A failed lookup gives an empty or null answer, or Dead for health, and never an
 * error.
 */
#include "game/control/services/MissionSpeechCrew.h"

#include "engine/core/TypeRegistry.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/ship/stations/Station.h"

VX_REGISTER_COMPONENT(MissionSpeechCrew);

std::vector<CharacterAvatar*> MissionSpeechCrew::GetSpawnedCrew() const {
    std::vector<CharacterAvatar*> crew;
    FillSpawnedCrew(crew);
    return crew;
}

// Clearing first lets a caller reuse one vector, and leaves it empty when the scene has no
// spawner. Handles whose character is gone are skipped, so the result holds no null.
void MissionSpeechCrew::FillSpawnedCrew(std::vector<CharacterAvatar*>& out) const {
    out.clear();
    if (const CrewSpawner* spawner = MissionSceneParts::Crew())
        for (const auto& avatar : spawner->GetSpawnedCrew())
            if (avatar) out.push_back(avatar.Get());
}

bool MissionSpeechCrew::IsCrewMember(const CharacterAvatar* avatar) const {
    const CrewSpawner* spawner = MissionSceneParts::Crew();
    return spawner && avatar && spawner->IsCrewMember(avatar);
}

// The membership test also rejects null, which is why the avatar can be dereferenced after it.
CrewMemberData* MissionSpeechCrew::GetCrewMemberData(const CharacterAvatar* avatar) const {
    return IsCrewMember(avatar) ? avatar->GetCrewMemberData() : nullptr;
}

CharacterAvatar* MissionSpeechCrew::GetCrewFor(const CrewMemberData* crewman) const {
    const CrewSpawner* spawner = MissionSceneParts::Crew();
    return spawner && crewman ? spawner->GetCrewFor(crewman) : nullptr;
}

SpeechCrewServices::SpeakerHealth MissionSpeechCrew::GetHealth(const CharacterAvatar* avatar) const {
    // Someone who is not (or no longer) of the crew says nothing.
    const CharacterHealthState* health = IsCrewMember(avatar) ? avatar->GetHealthState() : nullptr;
    if (!health) return SpeakerHealth::Dead;
    switch (health->GetCurrentState()) {
        case CharacterHealthState::CharacterState::Normal:
            return SpeakerHealth::Normal;
        case CharacterHealthState::CharacterState::Incapacitated:
            return SpeakerHealth::Incapacitated;
        // Dead shares the final return with the fallback, so a state outside these three also
        // silences the speaker.
        case CharacterHealthState::CharacterState::Dead:
            break;
    }
    return SpeakerHealth::Dead;
}

std::string MissionSpeechCrew::GetPrimaryRoleType(const CharacterAvatar* avatar) const {
    const CrewMemberData* record = GetCrewMemberData(avatar);
    const CrewMemberRoleData* role = record ? record->GetRolePrimary() : nullptr;
    return role ? role->GetRoleType() : std::string();
}

std::string MissionSpeechCrew::GetSecondaryRoleType(const CharacterAvatar* avatar) const {
    const CrewMemberData* record = GetCrewMemberData(avatar);
    const CrewMemberRoleData* role = record ? record->GetRoleSecondary() : nullptr;
    return role ? role->GetRoleType() : std::string();
}

std::optional<ShipStations::StationType> MissionSpeechCrew::GetCurrentStationType(const CharacterAvatar* avatar) const {
    const Station* station = IsCrewMember(avatar) ? avatar->GetCurrentStation() : nullptr;
    if (!station) return std::nullopt;
    return station->GetStationType();
}

// No membership test here, unlike the questions above: whoever has an in-mission controller can be
// marked or unmarked.
void MissionSpeechCrew::MarkAsSpeaking(CharacterAvatar* avatar, bool speaking) {
    if (CharacterInMissionController* controller = avatar ? avatar->GetInMissionController() : nullptr)
        controller->MarkAsSpeaking(speaking);
}
