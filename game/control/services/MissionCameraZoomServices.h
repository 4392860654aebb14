// What the camera zoom display asks of the presentation: the zoom level of the ship camera on
// show, -1 when that camera has none. The presentation installs its answer while the mission
// runs; the quiet default has no zoom level.
#pragma once

#include <cstdint>

#include "engine/core/InstallableService.h"

class MissionCameraZoomServices : public engine::InstallableService<MissionCameraZoomServices> {
public:
    virtual ~MissionCameraZoomServices() = default;

    virtual int32_t GetShipCameraZoomLevel() const { return -1; }
};
