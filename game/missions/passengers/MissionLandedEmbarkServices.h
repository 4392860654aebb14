// The running mission's embark answers with the landing place filled in: passengers who walk off
// are left at the station the ship is landed at, and stay there when it takes off again.
#pragma once

#include "game/control/services/MissionEmbarkServices.h"

class MissionLandedEmbarkServices : public MissionEmbarkServices {
public:
    engine::Transform* GetLandedAtStation() const override;
};
