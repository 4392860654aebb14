// The away team's answers to mission control while a mission runs: whether a team is out on a
// level. Departing, the team and its return room come with the away-team missions; until then
// no team may leave, so there is no one to take and no one in the room.
#pragma once

#include "game/control/services/MissionAwayTeamServices.h"
#include "game/control/services/MissionInstalledService.h"

class AwayTeamControlServices : public MissionInstalledService<MissionAwayTeamServices> {
public:
    bool IsAwayTeamMode() const override;
};
