// The hyperdrive as the alert strip and the panels read it, beside the flight state: the charge
// 0..1, the seconds left (-1 when the charge stands still), whether a charge is offered, and
// whether the charge waits for another ship ahead in the gate's queue. The flight side implements it.
#pragma once

class IPlayerShipHyperdrive {
public:
    virtual ~IPlayerShipHyperdrive() = default;
    virtual float GetHyperspaceProgress() const = 0;
    virtual float GetEstimatedJumpChargeTimeRemaining() const = 0;
    virtual bool CanStartHyperspaceCharge() const = 0;
    virtual bool IsWaitingInHyperspaceQueue() const = 0;
};
