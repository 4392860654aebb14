// The departure: with the controls blocked, tagging locked and the interface hidden, the ship is
// set on the gate's entry point and the jump rig carries it off while the sky enters hyperspace
// and the controller rumbles along the ramp; a second in, whoever is out on the hull drifts loose.
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "game/flight/player/PlayerShipMotionInstructionBase.h"

class JumpGate;

class PlayerShipMotionInstructionStartHyperSpace : public PlayerShipMotionInstructionBase {
public:
    static constexpr const char* c_lockSource = "PlayerShipMotionInstructionStartHyperSpace";
    static constexpr const char* c_startEvent = "HYPERSPACE_START";

    PlayerShipMotionInstructionStartHyperSpace(ShipSystems* playerShip, JumpGate* waypoint,
                                               const engine::AnimationCurve& rumbleRamp);

    bool CanCancel() override { return false; }
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

private:
    engine::Handle<JumpGate> m_waypoint;
    engine::AnimationCurve m_rumbleRamp;
    float m_timeRunning = 0.0f;
    float m_triedDetachCountdown = 1.0f;
};
