/*
 * Registers the component and lets content set its modifier, which otherwise stays at 1.
 */
#include "game/missions/areas/MissionAreaDifficultyInformation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(MissionAreaDifficultyInformation);

void MissionAreaDifficultyInformation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_difficultyModifier", m_difficultyModifier);
}
