// What mission control asks of the away team: whether a team is out on a level, whether one may
// leave the ship now, who is in it (in team order), who stands in its return-to-ship room and
// whether one sits at a station with a code to find, and the fog over the room a character is in. The away team's side installs its answer
// while the mission runs; the quiet default has no away team, which is every mission spent aboard
// the ship.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/InstallableService.h"

class CharacterAvatar;
class NavMeshArea;
namespace engine {
class Transform;
}

class MissionAwayTeamServices : public engine::InstallableService<MissionAwayTeamServices> {
public:
    virtual ~MissionAwayTeamServices() = default;

    virtual bool IsAwayTeamMode() const { return false; }
    // Not out yet, no excursion this mission, landed at a station that allows one.
    virtual bool CanGoToAwayTeam() const { return false; }
    virtual std::vector<CharacterAvatar*> GetCrewToTake() const { return {}; }
    // The member is one of the player characters inside the level's return-to-ship room.
    virtual bool IsInReturnToShipArea(const CharacterAvatar& member) const { return false; }
    // A team member sits at a single-hack away station whose code is not shown on screen.
    virtual bool IsAnyMemberAtUnprintedHackStation() const { return false; }
    // Where people met on the current level are put, and the floor they walk; none without one.
    virtual engine::Transform* GetLevelTransform() const { return nullptr; }
    virtual NavMeshArea* GetLevelWalkArea() const { return nullptr; }

    // The fog over the level's rooms a character stands in: whether any of them shows its fog as
    // last drawn, and whether the first one's fog is wanted now. None outside every room.
    struct RoomFog {
        bool showing = false;
        bool active = false;
    };
    virtual std::optional<RoomFog> GetRoomFog(const CharacterAvatar& character) const { return std::nullopt; }
};
