// The running mission's answers to what embarking a character asks above the crew: the hub's
// control block and hidden interface, and the ship's security camera over the cargo bay, locked,
// while a character is staged aboard, and the station the ship is landed at, where passengers who
// walk off are left behind. The feature-block mask and the ship camera's interior view keep the
// quiet default until the missions and presentation answer them.
#pragma once

#include "game/control/services/MissionInstalledService.h"
#include "game/crew/hub/CharacterEmbarkServices.h"

class MissionEmbarkServices : public MissionInstalledService<CharacterEmbarkServices> {
public:
    void SetEmbarkStaging(bool staged) override;
    engine::Transform* GetLandedAtStation() const override;
};
