#include "game/flight/PlayerShipMotionControl.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(PlayerShipMotionControl);

void PlayerShipMotionControl::StartEvasive() {
    if (m_currentShipState == CurrentShipState::NormalFlight) m_currentShipState = CurrentShipState::EvasiveMan;
}

void PlayerShipMotionControl::StopEvasive() {
    if (m_currentShipState == CurrentShipState::EvasiveMan) m_currentShipState = CurrentShipState::NormalFlight;
}

void PlayerShipMotionControl::SetStealthMode(bool stealth) {
    if (stealth && m_currentShipState == CurrentShipState::NormalFlight) {
        m_currentShipState = CurrentShipState::Stealth;
    } else if (!stealth && m_currentShipState == CurrentShipState::Stealth) {
        m_currentShipState = CurrentShipState::NormalFlight;
    }
}

bool PlayerShipMotionControl::IsInFlight() const {
    return m_currentShipState == CurrentShipState::NormalFlight || m_currentShipState == CurrentShipState::EvasiveMan ||
           m_currentShipState == CurrentShipState::Stealth;
}
