/*
 * Registers the asset type and maps its one content field, the mission list, by name.
 */
#include "game/missions/data/AllMissionData.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/MissionData.h"

VX_REGISTER_ASSET(AllMissionData);

void AllMissionData::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_allMissionData", m_allMissionData); }
