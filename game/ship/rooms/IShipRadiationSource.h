// What the ship sets on a radiation emitter of the combat side (a destroyed engine leaks one, an
// overdriven energy gun and the defence station's skills switch one on): whether it harms the
// characters in its radius, how strong it is and how far it reaches. The emitter component
// implements it.
#pragma once

class IShipRadiationSource {
public:
    virtual ~IShipRadiationSource() = default;
    virtual void SetDamageEnabled(bool enabled) = 0;
    virtual void SetStrength(float strength) = 0;
    virtual void SetRadius(float radius) = 0;
};
