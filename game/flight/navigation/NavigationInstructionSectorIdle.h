// What the ship flies when nothing is queued: straight through the area's nearest valid centre,
// turning back once it leaves the centre's range and away from major obstacles. It runs in normal
// flight and stealth and finishes in any other state. The combat idle modes fly the same course
// for now (the defensive one with its hidden evasiveness bonus).
#pragma once

#include "engine/math/Vector3.h"
#include "game/flight/navigation/NavigationInstructionBase.h"
#include "game/ship/stations/IPlayerShipFlight.h"

class PlayerShipMotionControl;

class NavigationInstructionSectorIdle : public NavigationInstructionBase {
public:
    NavigationInstructionSectorIdle(ShipSystems* playerShip, ShipIdleMode mode)
        : NavigationInstructionBase(playerShip, nullptr), m_idleMode(mode) {}

    bool CanCancel() override { return true; }
    void DoCancel() override {}
    void DoBegin() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

    void SetIdleMode(ShipIdleMode mode) { m_idleMode = mode; }
    ShipIdleMode GetIdleMode() const { return m_idleMode; }

private:
    void StandardIdle(PlayerShipMotionControl& motion);

    ShipIdleMode m_idleMode;
    bool m_shouldRecentreAim = false;
    bool m_avoidObstacle = false;
    engine::Vector3 m_obstacleStartFace;
};
