// The arrival: the target area becomes current with the ship at the gate back to the area left,
// which opens at once; the rig plays the arrival, the jump is counted, and a hazardous area's
// warning follows a second after the rig when it was never shown. At the end the hyperdrive is
// released and every counted request the departure took is given back.
#pragma once

#include "game/flight/hyperspace/HyperspaceJumpServices.h"
#include "game/flight/player/PlayerShipMotionInstructionBase.h"

class PlayerShipMotionInstructionFinishHyperSpace : public PlayerShipMotionInstructionBase {
public:
    static constexpr const char* c_lockSource = "PlayerShipMotionInstructionStartHyperSpace";
    static constexpr const char* c_arriveEvent = "HYPERSPACE_ARRIVE";
    static constexpr float c_hazardPopupDelay = 1.0f;

    PlayerShipMotionInstructionFinishHyperSpace(ShipSystems* playerShip, HyperspaceArea targetArea)
        : PlayerShipMotionInstructionBase(playerShip), m_targetArea(targetArea) {}

    bool CanCancel() override { return false; }
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

private:
    float m_hazardousPopupDelay = 0.0f;
    HyperspaceArea m_targetArea;
};
