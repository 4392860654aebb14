// The colony spaceport's landing and docking stations for mission objects placed apart from it.
#pragma once

#include "game/missions/stations/LandableStationSurrogate.h"

class ColonySpaceportLandable : public LandableStationSurrogate {
public:
    NonPlayerShipDockingStation* GetDockingStation() const override;
    LandableStation* GetLandingStation() const override;
};
