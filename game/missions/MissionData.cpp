#include "game/missions/MissionData.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(MissionData);

void MissionData::TimedBoarding::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_time", m_time);
    engine::Field(v, "m_boarders", m_boarders);
    engine::Field(v, "m_startNode", m_startNode);
    engine::Field(v, "m_endNode", m_endNode);
}

void MissionData::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_timedBoardings", m_timedBoardings); }
