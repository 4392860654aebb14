// What the stations read and ask of the player ship's flight controller; the flight side
// implements it, so the ship never includes flight.
#pragma once

#include "engine/math/Vector3.h"

enum class CurrentShipState : int {
    Landed = 0,
    TakingOff = 1,
    NormalFlight = 2,
    EvasiveMan = 3,
    Stealth = 4,
    Landing = 5,
};

enum class HyperspaceState : int {
    Off = 0,
    ChargeRequested = 1,
    Charging = 2,
    Charged = 3,
    JumpRequested = 4,
    Jumping = 5,
};

class IPlayerShipFlight {
public:
    virtual ~IPlayerShipFlight() = default;
    virtual CurrentShipState GetCurrentShipState() const = 0;
    virtual HyperspaceState GetHyperspaceState() const = 0;
    // Only in normal flight: the ship starts evading.
    virtual void StartEvasive() = 0;
    // Only while evading: back to normal flight.
    virtual void StopEvasive() = 0;
    // True turns normal flight into stealth, false stealth back into normal flight.
    virtual void SetStealthMode(bool stealth) = 0;
    // The charge is dropped and the hyperspace state goes back to Off.
    virtual void CancelHyperSpace() = 0;
    bool IsStealthed() const { return GetCurrentShipState() == CurrentShipState::Stealth; }
    // The ship's world velocity; the turrets lead their targets relative to it.
    virtual engine::Vector3 GetVelocity() const { return {}; }
};

enum class ShipIdleMode : int {
    Standard = 0,
    Aggressive = 1,
    Defensive = 2,
};

// The ship's navigation queue as the pilot station sees it.
class IShipNavigation {
public:
    virtual ~IShipNavigation() = default;
    virtual ShipIdleMode GetIdleMode() const = 0;
    virtual void SetIdleMode(ShipIdleMode mode) = 0;
    virtual void ClearAll() = 0;
    // A navigation option (waypoint) is currently tagged.
    virtual bool HasCurrentlyTaggedNavigationOption() const = 0;
};
