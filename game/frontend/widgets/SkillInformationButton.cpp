/*
 * Setup fills the button for one skill and can be called again, for another skill or once the
 * skill unlocks. Each call replaces the skill, the callback, the lock and the text, while the
 * click subscription is made once and reads the current members at each press. OnDestroy ends it,
 * since its handler captures this.
 */
#include "game/frontend/widgets/SkillInformationButton.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/localisation/ProcessedString.h"

VX_REGISTER_COMPONENT(SkillInformationButton);

void SkillInformationButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_button", m_button);
    engine::Field(v, "m_icon", m_icon);
}

void SkillInformationButton::OnDestroy() {
    if (TwoStateButton* button = m_button.Get(); button && m_clickSubscription)
        button->OnClick.Unsubscribe(m_clickSubscription);
    m_clickSubscription = 0;
}

void SkillInformationButton::Setup(const CrewSkillAbilityBool& skill, bool isUnlocked, Callback selectCallback) {
    // Only the address is kept, so the skill has to live as long as GetSkill may be asked for it.
    m_skill = &skill;
    m_selectCallback = std::move(selectCallback);
    if (engine::GameObject* icon = m_icon.Get()) icon->SetActive(!isUnlocked);
    TwoStateButton* button = m_button.Get();
    if (!button) return;
    button->SetInteractionEnabled(isUnlocked);
    LanguageCatalogue* texts = LanguageCatalogue::Instance();
    auto text = [texts](const std::string& key) {
        return texts ? texts->GetNamedText(key) : PreProcessedString::Missing();
    };
    // The locked text takes the unlock level as its argument, already counted from 1: a skill
    // unlocking at level 3 passes "3".
    if (isUnlocked)
        button->SetText(text(skill.GetTitleNamedText())->GetProcessed());
    else
        button->SetText(text(c_lockedKey)
                            ->GetProcessed({ProcessedString::Make(
                                engine::Utf16::FromUtf8(std::to_string(skill.GetUnlockLevel1Based())))}));
    // An id of 0 means not yet subscribed. Subscribing at each Setup would run the callback
    // several times for one press.
    if (!m_clickSubscription)
        m_clickSubscription = button->OnClick.Subscribe([this] {
            // A locked skill's button is off; a scripted press must not get past that.
            TwoStateButton* self = m_button.Get();
            if (m_selectCallback && self && self->IsInteractionEnabled()) m_selectCallback(this);
        });
}

void SkillInformationButton::SetSelected(bool selected) {
    if (TwoStateButton* button = m_button.Get()) button->SetHighlighted(selected);
}
