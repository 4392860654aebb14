/*
 * Fills one panel for a learnt skill from a crew role and an ability. VisitFields offers the four
 * handles under their names, and SetUp writes through those that are bound, so a panel without one
 * of the parts simply goes without it.
 */
#include "game/campaign/debriefing/DebriefingSkillUnlockDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(DebriefingSkillUnlockDisplay);

void DebriefingSkillUnlockDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_skillIcon", m_skillIcon);
    engine::Field(v, "m_descriptionText", m_descriptionText);
    engine::Field(v, "m_abilityName", m_abilityName);
    engine::Field(v, "m_roleName", m_roleName);
}

void DebriefingSkillUnlockDisplay::SetUp(const CrewRoleTypeData* crtd, const CrewSkillAbilityBool* csba) {
    // The icon depends on the role alone and is set before the ability is checked. With a role but
    // no ability the icon changes and the texts stay as they were, the role's title included.
    if (engine::Sprite* icon = m_skillIcon.Get(); icon && crtd) icon->SetSprite(crtd->GetMediumIcon());
    if (!csba) return;
    if (TextSetter* text = m_descriptionText.Get()) text->SetTextFromLanguageString(csba->GetDescriptionNamedText());
    if (TextSetter* text = m_abilityName.Get()) text->SetTextFromLanguageString(csba->GetTitleNamedText());
    if (TextSetter* text = m_roleName.Get(); text && crtd) text->SetTextFromLanguageString(crtd->GetNamedTextTitle());
}
