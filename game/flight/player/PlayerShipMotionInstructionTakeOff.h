// Leaving the landing place: the take-off rig carries the ship up with the controls blocked and
// the interface hidden; at the end the ship flies on its own, the tagging lock the landing took is
// released, and the ship starts circling the place it left.
#pragma once

#include "engine/core/Handle.h"
#include "game/flight/player/PlayerShipMotionInstructionBase.h"

class PlayerShipTrackingAnimation;
class ShipLandingPlace;

class PlayerShipMotionInstructionTakeOff : public PlayerShipMotionInstructionBase {
public:
    static constexpr const char* c_lockSource = "PlayerShipMotionInstructionTakeOff";
    static constexpr const char* c_engineStartEvent = "PLAYERSHIP_ENGINE_START";

    PlayerShipMotionInstructionTakeOff(ShipSystems* playerShip, PlayerShipTrackingAnimation* trackAnim)
        : PlayerShipMotionInstructionBase(playerShip), m_trackingAnim(trackAnim) {}

    bool CanCancel() override { return false; }
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

private:
    engine::Handle<PlayerShipTrackingAnimation> m_trackingAnim;
    engine::Handle<ShipLandingPlace> m_landableStation;
    bool m_hasStarted = false;
};
