// A hull section as the shield displays read it: which shield section's display it sits behind and
// how much of it is left. The combat side's hull section answers it, so the interface never
// includes combat.
#pragma once

class IShieldDisplayHullSection {
public:
    virtual ~IShieldDisplayHullSection() = default;
    virtual int GetUIDisplayGroupIndex() const = 0;
    // 0 with nothing left, 1 when whole.
    virtual float GetHealthNormalised() const = 0;
};
