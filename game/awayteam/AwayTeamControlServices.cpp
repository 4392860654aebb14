/*
 * Answers mission control's questions by asking the AwayTeamManager afresh on each call; the class
 * keeps no state between calls. Where there is no manager the answers are neutral ones: false, an
 * empty list, null or no fog, so callers can ask at any time. Room questions are settled by
 * comparing the address of the character with the occupants that the room areas list.
 */
#include "game/awayteam/AwayTeamControlServices.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/ship/navigation/WalkCollider.h"

VX_REGISTER_COMPONENT(AwayTeamControlServices);

bool AwayTeamControlServices::IsAwayTeamMode() const { return AwayTeamManager::IsAwayTeamMode(); }

bool AwayTeamControlServices::CanGoToAwayTeam() const {
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    return manager && manager->CanGoToAwayTeam();
}

std::vector<CharacterAvatar*> AwayTeamControlServices::GetCrewToTake() const {
    std::vector<CharacterAvatar*> out;
    if (const AwayTeamManager* manager = AwayTeamManager::Instance())
        for (const auto& member : manager->GetCurrentTeamSelection())
            if (member) out.push_back(member.Get());
    return out;
}

bool AwayTeamControlServices::IsInReturnToShipArea(const CharacterAvatar& member) const {
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    const AwayTeamRoomArea* room = manager ? manager->GetReturnToShipArea() : nullptr;
    if (!room) return false;
    const auto& occupants = room->GetPlayerOccupants();
    return std::any_of(occupants.begin(), occupants.end(), [&](const auto& h) { return h.Get() == &member; });
}

engine::Transform* AwayTeamControlServices::GetLevelTransform() const {
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    return manager ? manager->GetLevelTransform() : nullptr;
}

NavMeshArea* AwayTeamControlServices::GetLevelWalkArea() const {
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    const WalkCollider* walk = manager ? manager->GetWalkCollider() : nullptr;
    return walk ? walk->GetNavMeshArea() : nullptr;
}

// No value means that the character stands in no known room; a value with both flags false means a
// room whose fog, if it has one, is neither active nor blocking the view.
std::optional<MissionAwayTeamServices::RoomFog> AwayTeamControlServices::GetRoomFog(
    const CharacterAvatar& character) const {
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    if (!manager) return std::nullopt;
    std::optional<RoomFog> fog;
    for (const auto& handle : manager->GetRoomAreas()) {
        const AwayTeamRoomArea* room = handle.Get();
        if (!room) continue;
        const auto& inside = room->GetContained();
        if (std::none_of(inside.begin(), inside.end(), [&](const auto& h) { return h.Get() == &character; })) continue;
        const AwayTeamFogOfWar* region = room->GetFogOfWar();
        // A character can be inside two overlapping rooms. The first one found settles the active
        // flag, while a later one can still turn showing on: an unblocked room followed by a
        // blocked one gives showing true.
        if (!fog) fog = RoomFog{false, region && region->IsFogOfWarActive()};
        fog->showing = fog->showing || (region && region->GetLastVisibilityIsBlockedStatus());
    }
    return fog;
}
