/*
 * Registers the switch skill as an asset type and binds its members to their content keys.
 */
#include "game/crew/catalogues/CrewSkillAbilityBool.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(CrewSkillAbilityBool);

void CrewSkillAbilityBool::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_identifier", m_identifier);
    engine::Field(v, "m_unlockForAll", m_unlockForAll);
    // Counted from one: a value of 1 means the skill is there from zero-based level 0.
    engine::Field(v, "m_unlockLevel1Based", m_unlockLevel1Based);
    engine::Field(v, "m_titleNamedText", m_titleNamedText);
    // This flag alone picks the panel title, so setting it with no short title yields an empty
    // one.
    engine::Field(v, "m_useShortTitle", m_useShortTitle);
    engine::Field(v, "m_shortTitleNamedText", m_shortTitleNamedText);
    engine::Field(v, "m_descriptionNamedText", m_descriptionNamedText);
    engine::Field(v, "m_duration", m_duration);
    engine::Field(v, "m_rechargeTime", m_rechargeTime);
    engine::Field(v, "m_levelIndex", m_levelIndex);
    engine::Field(v, "m_isTaggingRelatedSkill", m_isTaggingRelatedSkill);
}
