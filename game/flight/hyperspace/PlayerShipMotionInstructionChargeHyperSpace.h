// The hyperdrive charge at a jump gate: books the gate, holds the ship in its orbit until its
// turn, lines it up at the entry point and charges. It ends when the jump is engaged, and cancels
// the charge when the player sends the ship elsewhere, the hyperdrive loses its power, the reactor
// is not healthy or the pilot station is hacked; the ship then circles the gate again.
#pragma once

#include "engine/core/Handle.h"
#include "game/flight/player/PlayerShipMotionInstructionBase.h"

class JumpGate;

class PlayerShipMotionInstructionChargeHyperSpace : public PlayerShipMotionInstructionBase {
public:
    PlayerShipMotionInstructionChargeHyperSpace(ShipSystems* playerShip, JumpGate* waypoint);

    bool CanCancel() override { return false; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override;

    bool HasStartedCharge() const { return m_hasStartedCharge; }
    JumpGate* GetWaypoint() const { return m_hyperspaceWaypoint.Get(); }

private:
    void QueueAlign();
    void CancelAndOrbit();

    bool m_hasStartedCharge = false;
    engine::Handle<JumpGate> m_hyperspaceWaypoint;
};
