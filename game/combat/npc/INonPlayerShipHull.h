// A non-player ship's hull as its behaviours see it: its health as a fraction of the starting
// health, the experience its destruction grants and the event raised with the fatal damage.
// The space hull implements it beside its damage handling.
#pragma once

#include "engine/Event.h"

struct DamageInformation;

class INonPlayerShipHull {
public:
    using DestroyEvent = engine::Event<const DamageInformation*>;

    virtual ~INonPlayerShipHull() = default;
    virtual float GetHealthNormalised() const = 0;
    virtual int GetXPToGiveOnDestroy() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual DestroyEvent& GetDestroyEvent() = 0;
};
