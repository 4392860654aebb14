// Brings the player ship into position for the tractor beam to grab an object: it flies up to the
// object, then, inside the target distance, stops and turns its stern (the cargo-bay door) to it.
// It approaches again only once the object is more than 1.2 times the target distance away, so
// the ship does not flip between the two at the edge. It ends when the beam reports its work done.
#pragma once

#include "engine/core/Handle.h"
#include "engine/Event.h"
#include "game/flight/navigation/NavigationInstructionBase.h"

class SoftCollider;
class TractorBeam;
class TractorBeamGrabbableObject;

class NavigationInstructionAlignForTractorBeam : public NavigationInstructionBase {
public:
    NavigationInstructionAlignForTractorBeam(ShipSystems* playerShip, NavigationObject* relatedObject,
                                             float targetDistance, TractorBeamGrabbableObject* targetItem);
    // A queue dropped without cancelling its instructions still leaves the beam's event clean.
    ~NavigationInstructionAlignForTractorBeam() override;

    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override { End(); }
    void DoFinish() override { End(); }
    InstructionBaseRunResult Run() override;

    // The phase after this step's distance check: facing away inside the target distance, back to
    // the approach beyond 1.2 times it, else unchanged.
    static bool NextFacingAway(bool facingAway, float distance, float targetDistance);

    bool IsFacingAway() const { return m_isFacingAway; }
    bool IsAligned() const { return m_isAligned; }

    float m_targetDistance;
    bool m_isFacingAway = false;
    bool m_isAligned = false;
    engine::Handle<TractorBeamGrabbableObject> m_relatedItem;
    bool m_tractorBeamFinished = false;

private:
    TractorBeam* Beam() const;
    void SetTruce(bool on);
    void End();

    engine::Handle<TractorBeam> m_subscribedBeam;
    engine::SubscriptionId m_finishSubscription = 0;
    bool m_trucing = false;
};
