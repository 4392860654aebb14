// Brings the player ship within hacking distance of a hackable object and keeps it pointed at it;
// the comms station may hack while the ship is inside the distance and facing it. Close in (within
// half the distance) the ship holds still and only turns; the first step it is lined up there
// drops fast forward. It runs until the object is gone or another order replaces it.
#pragma once

#include "engine/core/Handle.h"
#include "game/flight/navigation/NavigationInstructionBase.h"

class CommsStation;
class HackableNavigationObject;
class HackableObject;

class NavigationInstructionAlignToHackableObject : public NavigationInstructionBase {
public:
    static constexpr float c_facingDot = 0.2f;

    // One step's outcome for a distance, radius and facing, and whether the last step was lined up.
    struct Step {
        bool fly = false;     // thrust toward the navigate-toward node
        bool rotate = false;  // turn to the align-to node
        bool skipAvoidance = false;
        bool offerHackable = false;  // the comms station may hack it
        bool skipAutohackRecharge = false;
        bool show = false;  // its tag shows it hackable
        bool fastForwardOff = false;
        bool wasAligned = false;  // carried to the next step
    };
    static Step Decide(float distance, float radius, float facingDot, bool wasAligned);

    NavigationInstructionAlignToHackableObject(ShipSystems* playerShip, HackableNavigationObject* hackableNavObj,
                                               float radius);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override { End(); }
    void DoFinish() override { End(); }
    InstructionBaseRunResult Run() override;

    engine::Handle<HackableObject> m_hackable;
    engine::Handle<HackableNavigationObject> m_hackableNavObj;
    float m_radius;
    bool m_wasAlgined = false;

private:
    CommsStation* Comms() const;
    void End();
};
