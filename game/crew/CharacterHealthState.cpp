/*
 * Stores the four defence statistics as given, without clamping; the vacuum value is the one
 * GetOxygenResist returns. VisitFields visits no fields.
 */
#include "game/crew/CharacterHealthState.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(CharacterHealthState);

void CharacterHealthState::VisitFields(engine::FieldVisitor& v) {}

void CharacterHealthState::SetDefenseStats(float defense, float radiation, float vacuum, float onboardDefense) {
    m_defenseStat = defense;
    m_radiationResistStat = radiation;
    m_oxygenResistStat = vacuum;
    m_onboardDefensePercentage = onboardDefense;
}
