// Into a wormhole: the controls blocked, tagging locked and the interface hidden; with an
// animation to wait for, the wormhole camera watches it for 3.2 s, without one the trip goes on at
// once. It ends with the screen flash.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/flight/player/PlayerShipMotionInstructionBase.h"

namespace engine {
class ClipPlayer;
}

class PlayerShipMotionInstructionStartWormhole : public PlayerShipMotionInstructionBase {
public:
    static constexpr const char* c_lockSource = "PlayerShipMotionInstructionStartWormhole";
    static constexpr float c_animationSeconds = 3.2f;

    // `waitForAnimation` plays its clip `clipName` (its default clip when empty); none skips the wait.
    PlayerShipMotionInstructionStartWormhole(ShipSystems* playerShip, engine::ClipPlayer* waitForAnimation,
                                             std::string clipName = {});

    bool CanCancel() override { return false; }
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

private:
    engine::Handle<engine::ClipPlayer> m_waitForAnimation;
    std::string m_clipName;
    bool m_hasAnimation = false;
    float m_timeRunning = 0.0f;
    float m_animationCountdownTime = c_animationSeconds;
};
