/*
 * Hands a freighter's motion over to an animation and takes it back afterwards. StartAnim begins
 * the ride, IsAnimating tells whether the clip still plays, and EndAnim releases the ship. The end
 * of the clip does not release the ship by itself, so a started ride needs its EndAnim call.
 */
#include "game/missions/freighters/NonPlayerShipHyperspaceAnimRig.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"

VX_REGISTER_COMPONENT(NonPlayerShipHyperspaceAnimRig);

namespace {
// Null when the ship has no movement behaviour or that behaviour has no generic controller; both
// callers then leave the parenting alone.
GenericShipMotionController* MotionOf(const NonPlayerShip& ship) {
    const NonPlayerShipMovementBehaviour* movement = ship.GetMovementBehaviour();
    return movement ? movement->GetGenericMotionController() : nullptr;
}
}  // namespace

void NonPlayerShipHyperspaceAnimRig::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animation", m_animation);
    engine::Field(v, "m_nodeToMoveToShipPosition", m_nodeToMoveToShipPosition);
    engine::Field(v, "m_shipTrackingNode", m_shipTrackingNode);
}

void NonPlayerShipHyperspaceAnimRig::StartAnim(NonPlayerShip& ship) {
    engine::Transform& shipTransform = ship.GetTransform();
    if (engine::Transform* root = m_nodeToMoveToShipPosition.Get())
        root->SetPositionAndRotation(shipTransform.GetPosition(), shipTransform.GetRotation());
    if (engine::ClipPlayer* clip = m_animation.Get()) {
        // Sampling right after Play poses the nodes at the first frame, so the tracking position
        // read below belongs to this run and not to wherever an earlier one stopped.
        clip->Stop();
        clip->Rewind();
        clip->Play();
        clip->Sample();
    }
    engine::Transform* tracking = m_shipTrackingNode.Get();
    // Without a tracking node the clip still plays, but the ship is neither moved nor parented.
    if (!tracking) return;
    shipTransform.SetPosition(tracking->GetPosition());
    if (GenericShipMotionController* motion = MotionOf(ship)) motion->EnterParentedMode(tracking, {});
}

bool NonPlayerShipHyperspaceAnimRig::IsAnimating() const {
    const engine::ClipPlayer* clip = m_animation.Get();
    return clip && clip->IsPlaying();
}

void NonPlayerShipHyperspaceAnimRig::EndAnim(NonPlayerShip& ship) {
    if (GenericShipMotionController* motion = MotionOf(ship)) motion->ExitParentedMode();
}
