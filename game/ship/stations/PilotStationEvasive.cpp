/*
 * Gates the evasive manoeuvre and the stealth mode on the state of the flight controller. In both
 * classes a permitted start sets a running flag, and the stop and the cancel check do nothing
 * without it, so a refused start cannot lead to a stray stop call. ShouldCancel only answers; the
 * caller has to make the stop call itself.
 */
#include "game/ship/stations/PilotStationEvasive.h"

#include "game/ship/stations/IPlayerShipFlight.h"

bool PilotStationEvasive::CanStartEvasive() const {
    return m_flight && m_flight->GetCurrentShipState() == CurrentShipState::NormalFlight &&
           m_flight->GetHyperspaceState() == HyperspaceState::Off;
}

bool PilotStationEvasive::StartEvasive() {
    if (!CanStartEvasive()) return false;
    m_flight->StartEvasive();
    m_running = true;
    return true;
}

void PilotStationEvasive::StopEvasive() {
    // A second stop finds the flag down and asks nothing more of the flight.
    if (!m_running) return;
    m_running = false;
    if (m_flight) m_flight->StopEvasive();
}

bool PilotStationEvasive::ShouldCancel(bool pilotSeated, bool disabledByHack) const {
    if (!m_running) return false;
    return !pilotSeated || disabledByHack || !m_flight ||
           m_flight->GetCurrentShipState() != CurrentShipState::EvasiveMan ||
           m_flight->GetHyperspaceState() != HyperspaceState::Off;
}

// The hyperspace state plays no part here, unlike for the evasive manoeuvre.
bool DefenseStationStealth::CanStartStealthMode() const {
    return m_flight && m_flight->GetCurrentShipState() == CurrentShipState::NormalFlight;
}

bool DefenseStationStealth::DoStealthMode() {
    if (!CanStartStealthMode()) return false;
    m_flight->SetStealthMode(true);
    m_running = true;
    return true;
}

void DefenseStationStealth::CancelStealthMode() {
    if (!m_running) return;
    m_running = false;
    if (m_flight) m_flight->SetStealthMode(false);
}

bool DefenseStationStealth::ShouldCancel(bool officerSeated, bool disabledByHack) const {
    if (!m_running) return false;
    return !officerSeated || disabledByHack || !m_flight ||
           m_flight->GetCurrentShipState() != CurrentShipState::Stealth;
}
