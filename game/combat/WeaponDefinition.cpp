/*
 * Hands each field of the definition to the visitor under its member name. These strings are the
 * keys the visitor sees, so renaming a member does not by itself change its key.
 */
#include "game/combat/WeaponDefinition.h"

#include "engine/content/FieldVisitor.h"

void WeaponDefinition::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_requiresPower", m_requiresPower);
    engine::Field(v, "m_autoSwitchRangeLimitation", m_autoSwitchRangeLimitation);
    engine::Field(v, "m_damageMultiplierShield", m_damageMultiplierShield);
    engine::Field(v, "m_damageMultiplierHull", m_damageMultiplierHull);
    engine::Field(v, "m_damageMultiplierArmour", m_damageMultiplierArmour);
    engine::Field(v, "m_aimSkillMultiplier", m_aimSkillMultiplier);
    engine::Field(v, "m_projectileSpeed", m_projectileSpeed);
    engine::Field(v, "m_aimAheadFrame", m_aimAheadFrame);
}
