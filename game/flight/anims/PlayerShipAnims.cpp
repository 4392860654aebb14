/*
 * Lists the three rig handles for field visitors; a handle added to the class needs a line here to
 * be visited.
 */
#include "game/flight/anims/PlayerShipAnims.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(PlayerShipAnims);

void PlayerShipAnims::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hyperjumpAnimRig", m_hyperjumpAnimRig);
    engine::Field(v, "m_nonPlayerAnimRig", m_nonPlayerAnimRig);
    engine::Field(v, "m_nonPlayerArriveAnimRig", m_nonPlayerArriveAnimRig);
}
