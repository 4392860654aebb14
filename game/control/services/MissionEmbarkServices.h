// The running mission's answers to what embarking a character asks above the crew: the hub's
// control block and hidden interface, and the ship's security camera over the cargo bay, locked,
// while a character is staged aboard. The feature-block mask, the ship camera's interior view and
// the landing place keep the quiet default until the missions, presentation and flight answer them.
#pragma once

#include "game/control/services/MissionInstalledService.h"
#include "game/crew/hub/CharacterEmbarkServices.h"

class MissionEmbarkServices : public MissionInstalledService<CharacterEmbarkServices> {
public:
    void SetEmbarkStaging(bool staged) override;
};
