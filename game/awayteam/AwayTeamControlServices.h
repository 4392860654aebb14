// The away team's answers to mission control while a mission runs: whether a team is out on a
// level, whether one may leave now, who is in it, who stands in the return room and the fog over
// the room a character is in.
#pragma once

#include "game/control/services/MissionAwayTeamServices.h"
#include "game/control/services/MissionInstalledService.h"

class AwayTeamControlServices : public MissionInstalledService<MissionAwayTeamServices> {
public:
    bool IsAwayTeamMode() const override;
    bool CanGoToAwayTeam() const override;
    std::vector<CharacterAvatar*> GetCrewToTake() const override;
    bool IsInReturnToShipArea(const CharacterAvatar& member) const override;
    engine::Transform* GetLevelTransform() const override;
    NavMeshArea* GetLevelWalkArea() const override;
    std::optional<RoomFog> GetRoomFog(const CharacterAvatar& character) const override;
};
