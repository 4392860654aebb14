#include "game/awayteam/AwayTeamLightingGroup.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AwayTeamLightingGroup);

void AwayTeamLightingGroup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_currentCharacterRim", m_currentCharacterRim);
    engine::Field(v, "m_currentHighlight", m_currentHighlight);
    engine::Field(v, "m_currentShadow", m_currentShadow);
}
