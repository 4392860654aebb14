/*
 * Sets the game mode from a popup with three buttons. Awake ties each button to a member function,
 * and both campaign choices meet in Choose, which sets the mode, runs the confirm action and
 * closes the popup. Cancel closes the popup without touching the mode or the confirm action.
 */
#include "game/frontend/mainmenu/DLCPackSelectionMenu.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/popups/UIPopupManager.h"

VX_REGISTER_COMPONENT(DLCPackSelectionMenu);

void DLCPackSelectionMenu::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mainCampaignButton", m_mainCampaignButton);
    engine::Field(v, "m_dlcPack01Button", m_dlcPack01Button);
    engine::Field(v, "m_cancelButton", m_cancelButton);
}

void DLCPackSelectionMenu::Awake() {
    engine::Handle<DLCPackSelectionMenu> self(this);
    // Button i runs action i and keeps its id in slot i, so the two arrays here and the one in
    // OnDestroy must stay in the same order.
    const engine::Handle<UISelectable>* buttons[] = {&m_mainCampaignButton, &m_dlcPack01Button, &m_cancelButton};
    void (DLCPackSelectionMenu::*actions[])() = {&DLCPackSelectionMenu::ChooseMainCampaign,
                                                 &DLCPackSelectionMenu::ChooseFirstDLC, &DLCPackSelectionMenu::Cancel};
    for (int i = 0; i < 3; ++i)
        if (UISelectable* button = buttons[i]->Get())
            m_subscriptions[i] = button->OnClick.Subscribe([self, action = actions[i]] {
                if (DLCPackSelectionMenu* menu = self.Get()) (menu->*action)();
            });
}

void DLCPackSelectionMenu::OnDestroy() {
    const engine::Handle<UISelectable>* buttons[] = {&m_mainCampaignButton, &m_dlcPack01Button, &m_cancelButton};
    for (int i = 0; i < 3; ++i)
        if (UISelectable* button = buttons[i]->Get()) button->OnClick.Unsubscribe(m_subscriptions[i]);
}

void DLCPackSelectionMenu::Choose(const std::string& mode) {
    // The mode is set before the confirm action runs, so that action can already work with the
    // chosen campaign. The popup is dismissed last.
    if (CurrentGameState* state = CurrentGameState::Instance()) state->SetGameMode(mode);
    if (m_onConfirm) m_onConfirm();
    if (auto* popups = OstervaineCommon::UIPopupManager::Instance()) popups->DismissCurrentPopup();
}

void DLCPackSelectionMenu::ChooseMainCampaign() {
    // The mode name comes from the game state, so without one the press does nothing and the popup
    // stays open.
    if (const CurrentGameState* state = CurrentGameState::Instance()) Choose(state->GetGameModeNameMainCampaign());
}

void DLCPackSelectionMenu::ChooseFirstDLC() {
    if (const CurrentGameState* state = CurrentGameState::Instance()) Choose(state->GetGameModeNameDLC01());
}

void DLCPackSelectionMenu::Cancel() {
    if (auto* popups = OstervaineCommon::UIPopupManager::Instance()) popups->DismissCurrentPopup();
}
