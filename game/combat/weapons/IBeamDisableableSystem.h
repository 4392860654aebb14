// What the system-disable beam asks of a player ship system or station it may seize: its kind,
// where the beam aims, whether it can still be disabled, how far the disabling has come (0..1),
// and to be finished off once held long enough. The ship's beam-disableable parts answer it.
#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

class IBeamDisableableSystem {
public:
    // The kinds a system-disable beam may be allowed to seize (flags).
    enum DisableType : int32_t { Systems = 1, Stations = 2 };

    virtual ~IBeamDisableableSystem() = default;
    virtual DisableType GetDisableType() const = 0;
    virtual engine::Vector3 GetBeamPosition() const = 0;
    // One more (or one fewer) beam holds it.
    virtual void SetDisableBeamActive(bool active) = 0;
    virtual float GetCurrentT() const = 0;
    virtual bool CanDisable() const = 0;
    virtual bool CanFinaliseDestroy() const = 0;
    virtual void FinaliseDestroy() = 0;
};

// A ship that can be told to run (its flight behaviour answers).
class IShipFleeOrder {
public:
    virtual ~IShipFleeOrder() = default;
    virtual void Flee() = 0;
};
