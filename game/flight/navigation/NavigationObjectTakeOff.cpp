/*
 * Queues a take-off instruction on the ship's motion control, handing it the ship and the rig that
 * m_takeOffRig resolves to at that moment.
 */
#include "game/flight/navigation/NavigationObjectTakeOff.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/anims/PlayerShipTrackingAnimation.h"
#include "game/flight/player/PlayerShipMotionInstructionTakeOff.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(NavigationObjectTakeOff);

void NavigationObjectTakeOff::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_takeOffRig", m_takeOffRig); }

void NavigationObjectTakeOff::StartNavigateUsing(ShipSystems& sns) {
    // The cast yields null for a missing controller or one of another type, and the request is
    // then dropped without effect.
    if (auto* motion = dynamic_cast<PlayerShipMotionControl*>(sns.GetMotionController()))
        motion->AddInstruction(std::make_shared<PlayerShipMotionInstructionTakeOff>(&sns, m_takeOffRig.Get()), true);
}
