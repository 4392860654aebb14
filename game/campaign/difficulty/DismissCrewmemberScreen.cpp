/*
 * Shows the candidates on the popup's panels and reports the outcome to whoever opened it. SetUp
 * must run first, as it stores the callbacks and subscribes the buttons. A click on a panel goes
 * to Select, which enables OK; Confirm or Cancel then calls the matching callback and closes the
 * popup. The crew itself is not changed here.
 */
#include "game/campaign/difficulty/DismissCrewmemberScreen.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/popups/UIPopupManager.h"

VX_REGISTER_COMPONENT(DismissCrewmemberScreen);

namespace {
void Dismiss() {
    if (auto* popups = OstervaineCommon::UIPopupManager::Instance()) popups->DismissCurrentPopup();
}
}  // namespace

void DismissCrewmemberScreen::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_crewPanels", m_crewPanels);
    engine::Field(v, "m_okButton", m_okButton);
    engine::Field(v, "m_cancelButton", m_cancelButton);
}

void DismissCrewmemberScreen::OnDestroy() { Unsubscribe(); }

// SetUp runs this first too, so filling the popup again does not leave a button with two handlers.
void DismissCrewmemberScreen::Unsubscribe() {
    for (auto& [selectable, id] : m_subscriptions)
        if (UISelectable* s = selectable.Get()) s->OnClick.Unsubscribe(id);
    m_subscriptions.clear();
}

void DismissCrewmemberScreen::SetUp(std::vector<CrewMemberData*> crewMembers, OnSelect onSelect, OnCancel onCancel) {
    Unsubscribe();
    m_crewMembers = std::move(crewMembers);
    m_onSelect = std::move(onSelect);
    m_onCancel = std::move(onCancel);
    // Minus one means nobody is picked, which goes with OK being disabled below.
    m_currentSelection = -1;
    // As many panels as candidates; the rest hide rather than show nobody.
    for (size_t i = 0; i < m_crewPanels.size(); ++i) {
        TwoStateButton* panel = m_crewPanels[i].Get();
        if (panel == nullptr) continue;
        CrewMemberData* member = i < m_crewMembers.size() ? m_crewMembers[i] : nullptr;
        panel->GetGameObject().SetActive(member != nullptr);
        if (member == nullptr) continue;
        panel->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(member->GetFullName())));
        panel->SetHighlighted(false);
        // Each handler keeps a copy of its own number, as i has moved on by the time of a click.
        const auto index = static_cast<int32_t>(i);
        m_subscriptions.emplace_back(panel, panel->OnClick.Subscribe([this, index] { Select(index); }));
    }
    if (UISelectable* ok = m_okButton.Get()) {
        ok->SetInteractionEnabled(false);
        m_subscriptions.emplace_back(ok, ok->OnClick.Subscribe([this] { Confirm(); }));
    }
    if (UISelectable* cancel = m_cancelButton.Get())
        m_subscriptions.emplace_back(cancel, cancel->OnClick.Subscribe([this] { Cancel(); }));
}

void DismissCrewmemberScreen::Select(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_crewMembers.size())) return;
    m_currentSelection = index;
    for (size_t i = 0; i < m_crewPanels.size(); ++i)
        if (TwoStateButton* panel = m_crewPanels[i].Get()) panel->SetHighlighted(static_cast<int32_t>(i) == index);
    if (UISelectable* ok = m_okButton.Get()) ok->SetInteractionEnabled(true);
}

void DismissCrewmemberScreen::Confirm() {
    // Confirm is public and can be called without the button, so it checks the pick itself.
    if (m_currentSelection < 0 || m_currentSelection >= static_cast<int32_t>(m_crewMembers.size())) return;
    // Called through a copy, so a callback that sets the screen up anew or destroys it does not
    // destroy the function while it runs. Dismiss comes last and touches no member of the screen.
    OnSelect onSelect = m_onSelect;
    CrewMemberData* member = m_crewMembers[m_currentSelection];
    if (onSelect) onSelect(member);
    Dismiss();
}

void DismissCrewmemberScreen::Cancel() {
    OnCancel onCancel = m_onCancel;
    if (onCancel) onCancel();
    Dismiss();
}
