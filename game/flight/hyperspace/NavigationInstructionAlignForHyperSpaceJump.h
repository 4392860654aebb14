// Holds the player ship in a jump gate's orbit until its request's turn to charge comes, then
// lines it up with the gate's entry point and holds it there, parented to the entry locator,
// while it charges. It never ends by itself.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "game/flight/navigation/NavigationInstructionBase.h"

class HyperspaceRequest;
class JumpGate;

class NavigationInstructionAlignForHyperSpaceJump : public NavigationInstructionBase {
public:
    static constexpr float c_parentDistance = 25.0f;
    static constexpr float c_parentAlignment = 0.4f;
    static constexpr float c_approachAlignment = 0.75f;
    static constexpr float c_accelerateBeyond = 100.0f;

    NavigationInstructionAlignForHyperSpaceJump(ShipSystems* playerShip, NavigationObject* relatedObject,
                                                JumpGate* waypoint, std::shared_ptr<HyperspaceRequest> request);

    bool CanCancel() override { return true; }
    void DoBegin() override { m_isParented = false; }
    void DoCancel() override { LeaveParented(); }
    void DoFinish() override { LeaveParented(); }
    InstructionBaseRunResult Run() override;

    bool IsParented() const { return m_isParented; }

private:
    void LeaveParented();

    engine::Handle<JumpGate> m_waypoint;
    bool m_isParented = false;
    std::shared_ptr<HyperspaceRequest> m_hyperspaceRequest;
};
