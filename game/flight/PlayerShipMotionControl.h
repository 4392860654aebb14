// The player ship's flight state as the crew stations see it: its flight and hyperspace states and
// the evasive and stealth switches. The motion queue and the flying itself come with the flight
// controller proper.
#pragma once

#include "engine/core/Component.h"
#include "game/ship/stations/IPlayerShipFlight.h"

class PlayerShipMotionControl : public engine::Component, public IPlayerShipFlight {
public:
    CurrentShipState GetCurrentShipState() const override { return m_currentShipState; }
    HyperspaceState GetHyperspaceState() const override { return m_hyperspaceState; }
    void StartEvasive() override;
    void StopEvasive() override;
    void SetStealthMode(bool stealth) override;
    void CancelHyperSpace() override { m_hyperspaceState = HyperspaceState::Off; }
    bool IsInFlight() const;

    CurrentShipState m_currentShipState = CurrentShipState::Landed;
    HyperspaceState m_hyperspaceState = HyperspaceState::Off;
};
