// The pilot panel's hold on the player ship's flight: it sits on the flight controller's object
// and answers the panel from the flight controller and the navigation system beside it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/control/panels/PilotPanelFlight.h"

class PlayerShipMotionControl;
class ShipNavigationSystem;

class PilotPanelFlightLink : public engine::Component, public PilotPanelFlight {
public:
    void Awake() override;

    CurrentShipState GetCurrentShipState() const override;
    HyperspaceState GetHyperspaceState() const override;
    void StartTakeOff() override;
    bool IsLandedAtMissionEndAfterTakeOff() const override;
    bool CanStartHyperspaceCharge(bool& isOrbiting, bool& canAllocatePower) const override;
    void ChargeHyperspaceAtTaggedGate() override;
    void InitiateHyperSpace() override;
    void CancelHyperSpace() override;
    float GetHyperspaceChargeProgress() const override;
    float GetEstimatedJumpChargeTimeRemaining() const override;
    float GetEvasivenessForDisplay() const override;

private:
    engine::Handle<PlayerShipMotionControl> m_flight;
    engine::Handle<ShipNavigationSystem> m_navigation;
};
