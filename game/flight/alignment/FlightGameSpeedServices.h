// What the flight asks of the game speed controls above it: lining up for a hack drops fast
// forward, so the player sees the hack start. Quiet until the game speed controls answer it.
#pragma once

#include "engine/core/InstallableService.h"

class FlightGameSpeedServices : public engine::InstallableService<FlightGameSpeedServices> {
public:
    virtual ~FlightGameSpeedServices() = default;
    virtual void SetFastForwardActive(bool active) {}
};
