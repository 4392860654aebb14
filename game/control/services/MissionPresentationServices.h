// What mission control asks of the presentation: the ship camera's mode, read when tagging mode
// starts and set to enter and leave it. The presentation installs its answer while the mission
// runs; the quiet default has the interior view only and ignores switches.
#pragma once

#include <cstdint>

#include "engine/core/InstallableService.h"

enum class ShipCameraMode : int32_t {
    Interior = 0,
    InteriorCloseUp = 1,
    ExteriorLanded = 2,
    Exterior01 = 3,
    Exterior02 = 4,
    Exterior03 = 5,
    Exterior04 = 6,
    TaggingMode = 7,
    Hyperjump = 8,
    Wormhole = 9,
};

class MissionPresentationServices : public engine::InstallableService<MissionPresentationServices> {
public:
    virtual ~MissionPresentationServices() = default;

    virtual ShipCameraMode GetShipCameraMode() const { return ShipCameraMode::Interior; }
    virtual void SetShipCameraMode(ShipCameraMode mode) {}
};
