/*
 * Fills one skill line by switching between two hierarchies, each with its own title and
 * description texts. SetUpForSkill and SetLocked are the two ways in: both remember the skill,
 * flip the hierarchies through ShowLocked and then write only the texts of the look they turned
 * on. The caller decides whether the skill is locked; no level is compared here.
 */
#include "game/campaign/training/CrewTrainingSkillAbilityDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(CrewTrainingSkillAbilityDisplay);

namespace {
// A handle that resolves to nothing is skipped, so a line without one of the texts still fills the
// others.
void SetKey(const engine::Handle<TextSetter>& target, const std::string& key) {
    if (TextSetter* text = target.Get()) text->SetText(campaign_context::Text(key));
}
}  // namespace

void CrewTrainingSkillAbilityDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_lockedHierarchy", m_lockedHierarchy);
    engine::Field(v, "m_unlockedHierarchy", m_unlockedHierarchy);
    engine::Field(v, "m_skillTitle", m_skillTitle);
    engine::Field(v, "m_skillDescription", m_skillDescription);
    engine::Field(v, "m_skillTitleLocked", m_skillTitleLocked);
    engine::Field(v, "m_skillDescriptionLocked", m_skillDescriptionLocked);
    engine::Field(v, "m_unlocksAtText", m_unlocksAtText);
    engine::Field(v, "m_levelUnlockFormatting", m_levelUnlockFormatting);
}

// Sets both hierarchies on every call, so the same line can go from locked to unlocked and back
// without showing both looks at once.
void CrewTrainingSkillAbilityDisplay::ShowLocked(bool locked) {
    m_locked = locked;
    if (engine::GameObject* o = m_lockedHierarchy.Get()) o->SetActive(locked);
    if (engine::GameObject* o = m_unlockedHierarchy.Get()) o->SetActive(!locked);
}

void CrewTrainingSkillAbilityDisplay::SetUpForSkill(const CrewSkillAbilityBool& skill) {
    // Only the address is kept, so the skill must outlive this line or the next call that replaces
    // it.
    m_skill = &skill;
    ShowLocked(false);
    SetKey(m_skillTitle, skill.GetTitleNamedText());
    SetKey(m_skillDescription, skill.GetDescriptionNamedText());
}

void CrewTrainingSkillAbilityDisplay::SetLocked(const CrewSkillAbilityBool& skill) {
    m_skill = &skill;
    ShowLocked(true);
    SetKey(m_skillTitleLocked, skill.GetTitleNamedText());
    SetKey(m_skillDescriptionLocked, skill.GetDescriptionNamedText());
    // The level goes in as ready text, not as a key to look up: a skill that unlocks at level 3
    // puts "3" in the place of "{0}".
    if (TextSetter* text = m_unlocksAtText.Get())
        text->SetText(campaign_context::Text(
            m_levelUnlockFormatting,
            {ProcessedString::Make(engine::Utf16::FromUtf8(std::to_string(skill.GetUnlockLevel1Based())))}));
}
