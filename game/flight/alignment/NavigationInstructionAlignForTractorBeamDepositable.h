// Brings the player ship onto a deposit's parking node so the tractor beam can put what it holds
// there (or fetch what the deposit holds). A ship on the wrong side climbs over the deposit first;
// far off it flies to the node; close in it turns to the node's forward and, once roughly lined
// up, is eased onto the node and held there. It ends when the beam's work leaves the deposit as
// it should be: its own target deposited, or emptied by a grab.
#pragma once

#include "engine/core/Handle.h"
#include "engine/Event.h"
#include "engine/math/Vector3.h"
#include "game/flight/navigation/NavigationInstructionBase.h"

class TractorBeam;
class TractorBeamDeposit;

class NavigationInstructionAlignForTractorBeamDepositable : public NavigationInstructionBase {
public:
    NavigationInstructionAlignForTractorBeamDepositable(ShipSystems* playerShip, NavigationObject* relatedObject,
                                                        float targetDistance, TractorBeamDeposit* targetItem);
    ~NavigationInstructionAlignForTractorBeamDepositable() override;

    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override { End(); }
    void DoFinish() override { End(); }
    InstructionBaseRunResult Run() override;

    // One step's choice from where the ship, the parking node and the deposit are.
    enum class Steer { ClimbOver, TurnAndAccelerate, Approach, TurnToNode, Parent, Hold };
    struct Geometry {
        engine::Vector3 ship;
        engine::Vector3 shipForward;
        engine::Vector3 node;
        engine::Vector3 nodeForward;
        engine::Vector3 deposit;
        float targetDistance = 0.0f;
        bool parented = false;
        bool wasAligned = false;
    };
    struct Step {
        Steer steer = Steer::Hold;
        engine::Vector3 climbPoint;
        bool leaveParented = false;
        bool aligned = false;
    };
    static Step Decide(const Geometry& g);
    // Whether the beam's finish report ends the alignment: the deposit holds its own target, or
    // it is empty and has nothing to take from the beam.
    static bool FinishesOnReport(const TractorBeamDeposit& deposit, const TractorBeam* beam);

    bool IsAligned() const { return m_isAligned; }
    bool IsInParentedMode() const { return m_isInParentedMode; }

    float m_targetDistance;
    bool m_isAligned = false;
    engine::Handle<TractorBeamDeposit> m_tractorBeamDeposit;
    bool m_tractorBeamFinished = false;
    bool m_isInParentedMode = false;

private:
    TractorBeam* Beam() const;
    void LeaveParented();
    void End();

    engine::Handle<TractorBeam> m_subscribedBeam;
    engine::SubscriptionId m_finishSubscription = 0;
};
