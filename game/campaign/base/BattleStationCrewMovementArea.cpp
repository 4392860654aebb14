/*
 * Holds nothing but node lists, a flag and a focus node set through its visited fields; the lining
 * up itself is done by the code that reads them.
 */
#include "game/campaign/base/BattleStationCrewMovementArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(BattleStationCrewMovementArea);

void BattleStationCrewMovementArea::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_startingPositions", m_startingPositions);
    engine::Field(v, "m_walkPositions", m_walkPositions);
    engine::Field(v, "m_freeWalk", m_freeWalk);
    engine::Field(v, "m_focusPosition", m_focusPosition);
}
