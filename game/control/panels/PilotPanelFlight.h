// The player ship's flight and navigation as the pilot panel drives and reads them. The flight
// side implements it on the flight controller's object, so mission control never reaches up.
#pragma once

#include "game/ship/stations/IPlayerShipFlight.h"

class PilotPanelFlight {
public:
    virtual ~PilotPanelFlight() = default;

    virtual CurrentShipState GetCurrentShipState() const = 0;
    virtual HyperspaceState GetHyperspaceState() const = 0;
    // Acts only while the ship is landed.
    virtual void StartTakeOff() = 0;
    // Whether the ship has ever taken off in this mission and is now landed at a place that ends
    // the mission (the flight controls stay then).
    virtual bool IsLandedAtMissionEndAfterTakeOff() const = 0;
    // isOrbiting: the tagged destination is a jump gate the ship orbits; canAllocatePower: the
    // reactor can fill the hyperdrive. Both true: a charge can start.
    virtual bool CanStartHyperspaceCharge(bool& isOrbiting, bool& canAllocatePower) const = 0;
    // Queues the charge at the tagged jump gate, dropping the cancellable motion queued before.
    virtual void ChargeHyperspaceAtTaggedGate() = 0;
    virtual void InitiateHyperSpace() = 0;
    virtual void CancelHyperSpace() = 0;
    virtual float GetHyperspaceChargeProgress() const = 0;
    // -1 while the charge rate is 0.
    virtual float GetEstimatedJumpChargeTimeRemaining() const = 0;
    virtual float GetEvasivenessForDisplay() const = 0;
};
