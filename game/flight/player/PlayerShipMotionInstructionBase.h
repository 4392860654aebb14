// The base of the instructions on the player ship's motion queue, which decides what the ship does
// at the top level. Through the ship's registry an instruction reaches the flight controller and
// the navigation layer.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/frame/core/InstructionBase.h"
#include "game/ship/systems/ShipSystems.h"

class PlayerShipMotionControl;
class ShipNavigationSystem;

class PlayerShipMotionInstructionBase : public InstructionBase {
public:
    explicit PlayerShipMotionInstructionBase(ShipSystems* playerShip) : m_playerShip(playerShip) {}

    std::string GetDebugInfo() override { return ""; }
    void OnRunnerEnabled() override {}
    void OnRunnerDisabled() override {}
    void DoCancel() override {}
    void DoBegin() override {}
    void DoFinish() override {}

    ShipSystems* GetPlayerShip() const { return m_playerShip.Get(); }

protected:
    PlayerShipMotionControl* Motion() const;
    ShipNavigationSystem* Navigation() const;
    // The controller's pilot station has a seated pilot.
    bool IsPilotSeated() const;

    engine::Handle<ShipSystems> m_playerShip;
};

// No pilot: the ship brakes to a stop, until a pilot sits down. It cannot be cancelled.
class PlayerShipMotionInstructionDoIdle : public PlayerShipMotionInstructionBase {
public:
    using PlayerShipMotionInstructionBase::PlayerShipMotionInstructionBase;
    bool CanCancel() override { return false; }
    InstructionBaseRunResult Run() override;
};

// A seated pilot flies the navigation layer, one navigation step per fixed step.
class PlayerShipMotionInstructionDoCurrentNavigation : public PlayerShipMotionInstructionBase {
public:
    using PlayerShipMotionInstructionBase::PlayerShipMotionInstructionBase;
    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override;
};

// The evasive manoeuvre: a weave of roll and sideways strafe with period 2 pi seconds, until the
// manoeuvre is stopped.
class PlayerShipMotionInstructionDoEvasive : public PlayerShipMotionInstructionBase {
public:
    using PlayerShipMotionInstructionBase::PlayerShipMotionInstructionBase;
    bool CanCancel() override { return true; }
    void DoBegin() override { m_strafeT = 0.0f; }
    InstructionBaseRunResult Run() override;

private:
    float m_strafeT = 0.0f;
};

// Sets the flight state and ends.
class PlayerShipMotionInstructionChangeState : public PlayerShipMotionInstructionBase {
public:
    PlayerShipMotionInstructionChangeState(ShipSystems* playerShip, CurrentShipState state)
        : PlayerShipMotionInstructionBase(playerShip), m_state(state) {}
    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override;

private:
    CurrentShipState m_state;
};

// Holds the motion queue while an animation carries the ship; it runs until cancelled.
class PlayerShipMotionInstructionAnimation : public PlayerShipMotionInstructionBase {
public:
    using PlayerShipMotionInstructionBase::PlayerShipMotionInstructionBase;
    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsStillRunning; }
};
