/*
 * Switches a skill's display between two groups of objects and writes the text of the visible one.
 * SetUpForSkill does all of it in one pass and nothing refreshes it later, so it has to be called
 * again when the skill, the character or the language changes.
 */
#include "game/control/panels/LockableSkillHierarchy.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(LockableSkillHierarchy);

void LockableSkillHierarchy::VisitFields(engine::FieldVisitor& v) {
    engine::Component::VisitFields(v);
    engine::Field(v, "m_lockedHierarchy", m_lockedHierarchy);
    engine::Field(v, "m_unlockedHierarchy", m_unlockedHierarchy);
    engine::Field(v, "m_skillNameText", m_skillNameText);
    engine::Field(v, "m_lockText", m_lockText);
}

// Leaves an empty handle alone and skips an object already in the wanted state, so a repeated
// set-up does not switch it again.
static void Show(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get(); o && o->GetActiveSelf() != active) o->SetActive(active);
}

void LockableSkillHierarchy::SetUpForSkill(const CrewSkillAbilityBool* skill, const CharacterAvatar* character) {
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    const CrewMemberData* data = character ? character->GetCrewMemberData() : nullptr;
    // Missing skill, crew data or catalogue counts as locked. The unlocked branch below uses
    // `skill` without a check because of this line.
    m_isUnlocked = skill && data && roles && roles->DoesCharacterHaveSkill(*skill, *data);
    Show(m_unlockedHierarchy, m_isUnlocked);
    Show(m_lockedHierarchy, !m_isUnlocked);
    const LanguageCatalogue* language = LanguageCatalogue::Instance();
    if (!language) return;
    if (m_isUnlocked) {
        if (TextSetter* name = m_skillNameText.Get())
            name->SetText(language->GetNamedText(skill->GetPanelTitleNamedText())->GetProcessed());
        return;
    }
    // Without a skill the level reads 0. The value must be set before GetProcessed hands it to the
    // format text.
    m_levelNumber.SetValue(skill ? skill->GetUnlockLevel1Based() : 0);
    if (TextSetter* lock = m_lockText.Get())
        lock->SetText(language->GetNamedText(c_levelUnlockTextFormat)->GetProcessed({m_levelNumber.GetProcessed()}));
}
