// The pilot station's combat modes and the piloting mode it shows: aggressive and defensive each
// drop a hyperspace charge in progress, cancel the other mode, clear the navigation queue and set
// the idle mode; cancelling the waypoint returns to standard. A pilot without the matching ability
// cannot keep an aggressive or defensive idle mode.
#pragma once

#include <functional>

class IPlayerShipFlight;
class IShipNavigation;
enum class ShipIdleMode : int;

class PilotStationModes {
public:
    enum class PilotingMode : int { Waypoint = 0, Standard = 1, Aggressive = 2, Defensive = 3, None = 4 };

    PilotStationModes(IPlayerShipFlight* flight, IShipNavigation* navigation)
        : m_flight(flight), m_navigation(navigation) {}

    void StartDefensive();
    void StartAggressive();
    void CancelWaypoint();
    PilotingMode GetPilotingMode(bool pilotSeated) const;
    // Each frame with a seated pilot.
    void EnforceIdleModeAbilities(bool hasAggressiveCombat, bool hasDefensiveCombat);

    // Cancel the station's running aggressive or defensive skill.
    std::function<void()> m_cancelAggressiveSkill;
    std::function<void()> m_cancelDefensiveSkill;

private:
    void CancelChargeAndClear(ShipIdleMode mode);

    IPlayerShipFlight* m_flight;
    IShipNavigation* m_navigation;
};
