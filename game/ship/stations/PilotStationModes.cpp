/*
 * Switches the ship between its idle modes and works out which piloting mode to show. The switches
 * first cancel the skills that no longer fit, then share one helper for the flight and the
 * navigation. Either of the two may be null, and its part is then skipped.
 */
#include "game/ship/stations/PilotStationModes.h"

#include "game/ship/stations/IPlayerShipFlight.h"

void PilotStationModes::CancelChargeAndClear(ShipIdleMode mode) {
    if (m_flight) {
        const HyperspaceState h = m_flight->GetHyperspaceState();
        // Only the charging stages are called off; in other hyperspace states the flight is left
        // alone.
        if (h == HyperspaceState::ChargeRequested || h == HyperspaceState::Charging || h == HyperspaceState::Charged)
            m_flight->CancelHyperSpace();
    }
    if (m_navigation) {
        // A tagged option left behind would still show as Waypoint, and the station's next update
        // would cancel the skill just started.
        m_navigation->ClearAll();
        m_navigation->SetIdleMode(mode);
    }
}

void PilotStationModes::StartDefensive() {
    if (m_cancelAggressiveSkill) m_cancelAggressiveSkill();
    CancelChargeAndClear(ShipIdleMode::Defensive);
}

void PilotStationModes::StartAggressive() {
    if (m_cancelDefensiveSkill) m_cancelDefensiveSkill();
    CancelChargeAndClear(ShipIdleMode::Aggressive);
}

void PilotStationModes::CancelWaypoint() {
    if (m_cancelAggressiveSkill) m_cancelAggressiveSkill();
    if (m_cancelDefensiveSkill) m_cancelDefensiveSkill();
    CancelChargeAndClear(ShipIdleMode::Standard);
}

PilotStationModes::PilotingMode PilotStationModes::GetPilotingMode(bool pilotSeated) const {
    if (!pilotSeated || !m_navigation) return PilotingMode::None;
    if (m_navigation->HasCurrentlyTaggedNavigationOption()) return PilotingMode::Waypoint;
    switch (m_navigation->GetIdleMode()) {
        case ShipIdleMode::Defensive:
            return PilotingMode::Defensive;
        case ShipIdleMode::Aggressive:
            return PilotingMode::Aggressive;
        default:
            return PilotingMode::Standard;
    }
}

void PilotStationModes::EnforceIdleModeAbilities(bool hasAggressiveCombat, bool hasDefensiveCombat) {
    if (!m_navigation) return;
    const ShipIdleMode mode = m_navigation->GetIdleMode();
    // An aggressive mode under a pilot with only the defensive ability falls back to standard, not
    // to defensive.
    if ((mode == ShipIdleMode::Aggressive && !hasAggressiveCombat) ||
        (mode == ShipIdleMode::Defensive && !hasDefensiveCombat))
        m_navigation->SetIdleMode(ShipIdleMode::Standard);
}
