// Flies straight along a direction for a while: the ship's way out after a scan or a hack.
#pragma once

#include "game/flight/navigation/NavigationInstructionBase.h"

class NavigationInstructionFlyInDirection : public NavigationInstructionBase {
public:
    NavigationInstructionFlyInDirection(ShipSystems* playerShip, const engine::Vector3& worldDirection, float time)
        : NavigationInstructionBase(playerShip, nullptr), m_worldDirection(worldDirection), m_time(time) {}

    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

private:
    engine::Vector3 m_worldDirection;
    float m_time;
    float m_timeRunning = 0.0f;
};
