// Stands in for a station on mission objects that lead to a station living elsewhere in the scene
// (one a set piece builds), so they need not reach it through a handle of their own.
#pragma once

#include "engine/core/Component.h"

class LandableStation;
class NonPlayerShipDockingStation;

class LandableStationSurrogate : public engine::Component {
public:
    virtual NonPlayerShipDockingStation* GetDockingStation() const { return nullptr; }
    virtual LandableStation* GetLandingStation() const = 0;

    // The surrogate's station when there is a surrogate, else `station`.
    static LandableStation* Resolve(LandableStation* station, const LandableStationSurrogate* surrogate);
};
