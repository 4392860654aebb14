// What the tutorial asks of the presentation: how far the player has panned the ship camera. The
// presentation installs its answer while the mission runs; the quiet default has seen no pan.
#pragma once

#include "engine/core/InstallableService.h"
#include "engine/math/Vector2.h"

class MissionCameraPanServices : public engine::InstallableService<MissionCameraPanServices> {
public:
    virtual ~MissionCameraPanServices() = default;

    // The last pan the player gave since the previous read; reading it empties it.
    virtual engine::Vector2 ConsumeCameraPanMotion() { return {}; }
};
