// Everything that burns: a fire on a grid square, a burning character, a fire off the ship. The
// extinguisher's spray and the fire volumes only ever talk to this.
#pragma once

#include "engine/core/Component.h"

class IFire : public engine::Component {
public:
    virtual bool IsOnFire() const = 0;
    // Takes `amount` off the fire; true only on the call that puts it out, so a fire already out
    // (but not yet cleared away) never counts twice.
    virtual bool PartExtinguish(float amount) = 0;
    virtual void DoExtinguishImmediate() = 0;
    virtual bool CanDealDamage() const = 0;
    // 0..1.
    virtual float GetIntensity() const = 0;
};
