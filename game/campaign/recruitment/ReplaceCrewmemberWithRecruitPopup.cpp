/*
 * Asks which crew member makes way for a recruit and hands the answer to a callback. Each Setup
 * form drops the previous click handlers, stores the callback and candidates, fills the cards and
 * hooks the confirm and cancel buttons. With one candidate the choice is made in advance; with two
 * or three, a click on a card goes through Select, which is what enables confirm. Confirm
 * dismisses the popup and then passes the chosen member to the callback, while cancel only
 * dismisses.
 */
#include "game/campaign/recruitment/ReplaceCrewmemberWithRecruitPopup.h"

#include <utility>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/popups/UIPopupManager.h"

VX_REGISTER_COMPONENT(ReplaceCrewmemberWithRecruitPopup);

namespace {
ProcessedStringPtr Utf8Text(const std::string& text) { return ProcessedString::Make(engine::Utf16::FromUtf8(text)); }

// Uses the role's named title when it is a CrewRoleTypeData and falls back to its identifier name
// for other role types.
ProcessedStringPtr RoleTitle(const CrewRoleTypeDataBase& role) {
    const auto* data = dynamic_cast<const CrewRoleTypeData*>(&role);
    return campaign_context::Text(data ? data->GetNamedTextTitle() : role.GetIdentifierName());
}

// Closes whichever popup the manager holds as current, so it relies on this one being current when
// its button is clicked. Without a manager it does nothing.
void Dismiss() {
    if (auto* popups = OstervaineCommon::UIPopupManager::Instance()) popups->DismissCurrentPopup();
}
}  // namespace

void ReplaceCrewmemberWithRecruitPopup::VisitFields(engine::FieldVisitor& v) {
    // Only the widget references are visited; candidates, selection and callback belong to a
    // single Setup call.
    engine::Field(v, "m_descriptionText", m_descriptionText);
    engine::Field(v, "m_replaceWithPanel", m_replaceWithPanel);
    engine::Field(v, "m_firstChoice", m_firstChoice);
    engine::Field(v, "m_secondChoice", m_secondChoice);
    engine::Field(v, "m_thirdChoiceOptional", m_thirdChoiceOptional);
    engine::Field(v, "m_confirmButton", m_confirmButton);
    engine::Field(v, "m_cancelButton", m_cancelButton);
}

void ReplaceCrewmemberWithRecruitPopup::OnDestroy() { Unsubscribe(); }

// The handlers capture `this`, so they must be gone before the component is. A widget that no
// longer exists is skipped, and clearing the list makes a repeated call harmless.
void ReplaceCrewmemberWithRecruitPopup::Unsubscribe() {
    for (auto& [selectable, id] : m_subscriptions)
        if (UISelectable* s = selectable.Get()) s->OnClick.Unsubscribe(id);
    m_subscriptions.clear();
}

// A null member hides the card, which is how unused slots disappear. The highlight is reset
// because an earlier Setup may have left it on.
void ReplaceCrewmemberWithRecruitPopup::ShowPanel(const engine::Handle<TwoStateButton>& panel, CrewMemberData* member,
                                                  bool selectable) {
    TwoStateButton* button = panel.Get();
    if (button == nullptr) return;
    button->GetGameObject().SetActive(member != nullptr);
    if (member == nullptr) return;
    button->SetText(Utf8Text(member->GetFullName()));
    button->SetHighlighted(false);
    button->SetInteractionEnabled(selectable);
}

// `replaceWith` is the recruit and is read only during this call. `choiceA` is kept as a raw
// pointer until confirm, so it must outlive the question.
void ReplaceCrewmemberWithRecruitPopup::Setup(CrewMemberData& replaceWith, CrewMemberData& choiceA,
                                              ProcessedStringPtr levelA, ProcessedStringPtr levelB,
                                              const CrewRoleTypeDataBase& role, Submit submitCallback) {
    // Without this, a second Setup would leave the old handlers attached and one click would run
    // several.
    Unsubscribe();
    m_submit = std::move(submitCallback);
    m_choices = {&choiceA};
    m_selected = &choiceA;
    if (TextSetter* text = m_descriptionText.Get())
        text->SetText(campaign_context::Text(c_singleKey, {RoleTitle(role), Utf8Text(choiceA.GetFullName()),
                                                           Utf8Text(replaceWith.GetFullName()), levelA, levelB}));
    ShowPanel(m_replaceWithPanel, &replaceWith, false);
    ShowPanel(m_firstChoice, &choiceA, false);
    ShowPanel(m_secondChoice, nullptr, false);
    ShowPanel(m_thirdChoiceOptional, nullptr, false);
    if (UISelectable* confirm = m_confirmButton.Get()) {
        confirm->SetInteractionEnabled(true);
        m_subscriptions.emplace_back(confirm, confirm->OnClick.Subscribe([this] {
            // Callback and choice are copied to locals first, so nothing after Dismiss() reads
            // this component, even if dismissing destroys it.
            Submit submit = m_submit;
            CrewMemberData* chosen = m_selected;
            Dismiss();
            if (submit) submit(chosen);
        }));
    }
    if (UISelectable* cancel = m_cancelButton.Get())
        m_subscriptions.emplace_back(cancel, cancel->OnClick.Subscribe([] { Dismiss(); }));
}

void ReplaceCrewmemberWithRecruitPopup::Setup(CrewMemberData& replaceWith, CrewMemberData& choiceA,
                                              CrewMemberData& choiceB, Submit submitCallback) {
    SetUpChoices(replaceWith, {&choiceA, &choiceB}, std::move(submitCallback));
}

void ReplaceCrewmemberWithRecruitPopup::Setup(CrewMemberData& replaceWith, CrewMemberData& choiceA,
                                              CrewMemberData& choiceB, CrewMemberData& choiceC, Submit submitCallback) {
    SetUpChoices(replaceWith, {&choiceA, &choiceB, &choiceC}, std::move(submitCallback));
}

// The candidates stay as raw pointers in m_choices and in the click handlers, so they must live as
// long as the popup can be clicked.
void ReplaceCrewmemberWithRecruitPopup::SetUpChoices(CrewMemberData& replaceWith, std::vector<CrewMemberData*> choices,
                                                     Submit submitCallback) {
    Unsubscribe();
    m_submit = std::move(submitCallback);
    m_choices = std::move(choices);
    m_selected = nullptr;
    // Stays null when the recruit has no primary role or the crew services are absent; the
    // description is then built without a role title.
    const CrewRoleTypeDataBase* role = nullptr;
    if (CrewMemberRoleData* primary = replaceWith.GetRolePrimary())
        if (CrewMemberServices* services = CrewMemberServices::Find())
            role = services->GetCrewRole(primary->GetRoleType());
    if (TextSetter* text = m_descriptionText.Get())
        text->SetText(campaign_context::Text(
            c_compareKey, {role ? RoleTitle(*role) : Utf8Text(""), Utf8Text(replaceWith.GetFullName())}));
    ShowPanel(m_replaceWithPanel, &replaceWith, false);
    const engine::Handle<TwoStateButton>* panels[] = {&m_firstChoice, &m_secondChoice, &m_thirdChoiceOptional};
    for (size_t i = 0; i < 3; ++i) {
        // With two choices, slots 0 and 1 get members and slot 2 gets null, which hides the third
        // card and leaves it without a handler.
        CrewMemberData* member = i < m_choices.size() ? m_choices[i] : nullptr;
        ShowPanel(*panels[i], member, true);
        if (TwoStateButton* button = panels[i]->Get(); button && member)
            m_subscriptions.emplace_back(button, button->OnClick.Subscribe([this, member] { Select(member); }));
    }
    if (UISelectable* confirm = m_confirmButton.Get()) {
        // Nobody is selected yet, so confirm stays off until Select turns it on.
        confirm->SetInteractionEnabled(false);
        m_subscriptions.emplace_back(confirm, confirm->OnClick.Subscribe([this] {
            if (m_selected == nullptr) return;
            Submit submit = m_submit;
            CrewMemberData* chosen = m_selected;
            Dismiss();
            if (submit) submit(chosen);
        }));
    }
    if (UISelectable* cancel = m_cancelButton.Get())
        m_subscriptions.emplace_back(cancel, cancel->OnClick.Subscribe([] { Dismiss(); }));
}

// Highlights the card whose slot holds `member` and clears the others: picking the second of three
// gives off, on, off. Null clears them all and disables confirm again.
void ReplaceCrewmemberWithRecruitPopup::Select(CrewMemberData* member) {
    m_selected = member;
    const engine::Handle<TwoStateButton>* panels[] = {&m_firstChoice, &m_secondChoice, &m_thirdChoiceOptional};
    for (size_t i = 0; i < 3; ++i)
        if (TwoStateButton* button = panels[i]->Get())
            button->SetHighlighted(i < m_choices.size() && m_choices[i] == member && member != nullptr);
    if (UISelectable* confirm = m_confirmButton.Get()) confirm->SetInteractionEnabled(member != nullptr);
}
