/*
 * Picks between a direct station and a surrogate's; a surrogate wins even when it yields null.
 */
#include "game/missions/stations/LandableStationSurrogate.h"

LandableStation* LandableStationSurrogate::Resolve(LandableStation* station,
                                                   const LandableStationSurrogate* surrogate) {
    return surrogate ? surrogate->GetLandingStation() : station;
}
