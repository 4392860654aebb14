// Out of a wormhole: the ship comes out in the target area near one of its centre points (the
// area's origin when it has none), facing anywhere; 2 s later the controls and the interface come
// back, and a timer object, when given, is left in the area for the way on to the final area.
#pragma once

#include "game/flight/hyperspace/HyperspaceJumpServices.h"
#include "game/flight/player/PlayerShipMotionInstructionBase.h"

namespace engine {
class Template;
}

class PlayerShipMotionInstructionFinishWormhole : public PlayerShipMotionInstructionBase {
public:
    static constexpr const char* c_lockSource = "PlayerShipMotionInstructionStartWormhole";
    static constexpr float c_arrivalSeconds = 2.0f;
    static constexpr float c_scatter = 100.0f;

    PlayerShipMotionInstructionFinishWormhole(ShipSystems* playerShip, HyperspaceArea targetArea,
                                              const engine::Template* timerObject, HyperspaceArea finalArea)
        : PlayerShipMotionInstructionBase(playerShip),
          m_targetArea(targetArea),
          m_timerObject(timerObject),
          m_finalArea(finalArea) {}

    bool CanCancel() override { return false; }
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

private:
    float m_timeRunning = 0.0f;
    HyperspaceArea m_targetArea;
    const engine::Template* m_timerObject;
    HyperspaceArea m_finalArea;
};
