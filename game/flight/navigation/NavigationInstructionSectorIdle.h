// What the ship flies when nothing is queued. The standard idle flies straight through the area's
// nearest valid centre, turning back once it leaves the centre's range and away from major
// obstacles. The defensive idle keeps the healthiest shield toward the strongest enemy cluster
// near the ship and the centre; the aggressive idle closes on that cluster (or a tagged enemy) and
// circles it. It runs in normal flight (stealth flies the standard idle) and finishes in any other
// state.
#pragma once

#include <optional>

#include "engine/math/Vector3.h"
#include "game/flight/PlayerShipFlightServices.h"
#include "game/flight/navigation/NavigationInstructionBase.h"
#include "game/ship/stations/IPlayerShipFlight.h"

class NavigationInstructionSectorIdle : public NavigationInstructionBase {
public:
    NavigationInstructionSectorIdle(ShipSystems* playerShip, ShipIdleMode mode)
        : NavigationInstructionBase(playerShip, nullptr), m_currentIdleMode(mode) {}

    bool CanCancel() override { return true; }
    void DoCancel() override {}
    void DoBegin() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

    void SetIdleMode(ShipIdleMode mode) { m_currentIdleMode = mode; }
    ShipIdleMode GetIdleMode() const { return m_currentIdleMode; }
    bool IsRecentring() const { return m_shouldRecentreAim; }

    // The area's centre the idles keep to: the nearest one whose range holds the ship, else the
    // nearest (the first of equals).
    static PlayerShipFlightServices::CentrePoint GetNearestValidCentre(const engine::Vector3& ship);
    // The strongest cluster farther than `minDistance` from the ship, weighed by its ship count and
    // its nearness to the ship and to the centre; none when every score is 0.
    static std::optional<engine::Vector3> ChooseCluster(const engine::Vector3& ship, const engine::Vector3& centre,
                                                        float minDistance);

private:
    void StandardIdle(PlayerShipMotionControl& motion);
    void DefensiveIdle(PlayerShipMotionControl& motion);
    void AggressiveIdle(PlayerShipMotionControl& motion);
    // Back toward the centre when far out, until well inside; true while it steers the ship.
    bool RecentreFar(PlayerShipMotionControl& motion, const engine::Vector3& centre);

    bool m_shouldRecentreAim = false;
    bool m_avoidObstacle = false;
    engine::Vector3 m_obstacleStartFace;
    ShipIdleMode m_currentIdleMode;
};
