/*
 * Drives the main menu page from the current game mode, the save slots and the saved system data.
 * Start connects the buttons once and sets what is visible; later enables refresh it. New game and
 * load presses all pass through ShowSlotScreen, while the campaign buttons set the mode and then
 * share ChangeCampaign, which stores the choice, fades the scene and refreshes the page. Update
 * waits for the moment to show the completed-game popup.
 */
#include "game/frontend/mainmenu/MainMenuMainScreen.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/frame/persistence/SystemDataContainer.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/frontend/mainmenu/MainMenuScreens.h"
#include "game/frontend/mainmenu/MainMenuSetUpEnvironment.h"
#include "game/frontend/mainmenu/SlotSelectScreen.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/screens/StandardPopupHelper.h"
#include "game/interface/screens/UIScreen.h"

VX_REGISTER_COMPONENT(MainMenuMainScreen);

namespace {
// Does nothing when the handle is empty, so a scene may leave out any of the optional objects.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
void SetShown(const engine::Handle<UISelectable>& button, bool shown) {
    if (UISelectable* b = button.Get()) b->GetGameObject().SetActive(shown);
}
// Writes the system data out. Callers change the SystemData first, then call this to make the
// change last.
void SaveSystemData() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    if (SystemDataContainer* system = access ? access->GetSystemData() : nullptr) system->Save();
}
}  // namespace

void MainMenuMainScreen::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_newGameButton", m_newGameButton);
    engine::Field(v, "m_newGameSkipTutorialButton", m_newGameSkipTutorialButton);
    engine::Field(v, "m_loadButton", m_loadButton);
    engine::Field(v, "m_languageButton", m_languageButton);
    engine::Field(v, "m_changeProfileButton", m_changeProfileButton);
    engine::Field(v, "m_mainCampaignButton", m_mainCampaignButton);
    engine::Field(v, "m_dlcPack01Button", m_dlcPack01Button);
    engine::Field(v, "m_displaySettingsButton", m_displaySettingsButton);
    engine::Field(v, "m_slotSelect", m_slotSelect);
    engine::Field(v, "m_slotSelectScreen", m_slotSelectScreen);
    engine::Field(v, "m_changeLanguageScreenWide", m_changeLanguageScreenWide);
    engine::Field(v, "m_mainLogo", m_mainLogo);
    engine::Field(v, "m_mainIsSelected", m_mainIsSelected);
    engine::Field(v, "m_dlcPack01Selected", m_dlcPack01Selected);
    engine::Field(v, "m_layout", m_layout);
    engine::Field(v, "m_setUpEnvironment", m_setUpEnvironment);
}

void MainMenuMainScreen::Start() {
    Connect();
    // No display modes to choose on this platform.
    SetShown(m_displaySettingsButton, false);
    RefreshButtons();
    RefreshMarkers();
}

// The page shows again after a slot screen or a campaign switch: the slots may have changed.
void MainMenuMainScreen::OnEnable() {
    // Before Start has connected the page there is nothing to refresh, as Start does the first
    // refresh itself.
    if (m_connected) {
        RefreshButtons();
        RefreshMarkers();
    }
}

void MainMenuMainScreen::Connect() {
    // Guards against a second round of subscriptions, which would make each press act twice.
    if (m_connected) return;
    m_connected = true;
    engine::Handle<MainMenuMainScreen> self(this);
    // Keeps the button's handle beside its subscription id, so OnDestroy can release exactly the
    // buttons that were present. A missing button is skipped and leaves no entry.
    auto connect = [&](const engine::Handle<UISelectable>& button, void (MainMenuMainScreen::*action)()) {
        UISelectable* b = button.Get();
        if (!b) return;
        m_subscriptions.emplace_back(button, b->OnClick.Subscribe([self, action] {
            if (MainMenuMainScreen* screen = self.Get()) (screen->*action)();
        }));
    };
    connect(m_newGameButton, &MainMenuMainScreen::NewGame);
    connect(m_newGameSkipTutorialButton, &MainMenuMainScreen::NewGameSkipTutorial);
    connect(m_loadButton, &MainMenuMainScreen::Load);
    connect(m_languageButton, &MainMenuMainScreen::ChangeLanguage);
    connect(m_changeProfileButton, &MainMenuMainScreen::ChangeProfile);
    connect(m_mainCampaignButton, &MainMenuMainScreen::SelectMainCampaign);
    connect(m_dlcPack01Button, &MainMenuMainScreen::SelectFirstDLC);
}

void MainMenuMainScreen::OnDestroy() {
    for (auto& [button, id] : m_subscriptions)
        if (UISelectable* b = button.Get()) b->OnClick.Unsubscribe(id);
    m_subscriptions.clear();
}

bool MainMenuMainScreen::AnySlotOccupied() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    // With no save access or no campaign data the answer is no, which hides the load button.
    if (!campaign) return false;
    for (int32_t i = 0; i < campaign->GetNumSlots(); ++i)
        if (campaign->IsSlotOccupied(i)) return true;
    return false;
}

void MainMenuMainScreen::RefreshButtons() {
    SetShown(m_loadButton, AnySlotOccupied());
    const GameMode* mode = campaign_context::CurrentMode();
    // A mode without a tutorial has nothing to skip, so the button is hidden; it is also hidden
    // when no mode is set.
    SetShown(m_newGameSkipTutorialButton, mode && mode->HasTutorial());
    // Must come after the visibility changes above, so that the children are placed according to
    // which buttons are now shown.
    if (LayoutGrid* layout = m_layout.Get()) layout->RepositionChildren();
}

void MainMenuMainScreen::RefreshMarkers() {
    const CurrentGameState* state = CurrentGameState::Instance();
    const GameMode* mode = campaign_context::CurrentMode();
    // A missing state or mode counts as the main campaign, so exactly one of the two selection
    // markers is asked to show.
    const bool dlc = state && mode && mode->GetIdentifierName() == state->GetGameModeNameDLC01();
    SetActive(m_dlcPack01Selected, dlc);
    SetActive(m_mainIsSelected, !dlc);
    SetActive(m_mainLogo, !dlc);
}

void MainMenuMainScreen::Update() {
    const CurrentGameState* state = CurrentGameState::Instance();
    const GameMode* mode = campaign_context::CurrentMode();
    SystemData* system = SaveTypeAccess::CurrentSystemData(true);
    // Runs every frame, so it leaves early unless the game has been completed and the alert has
    // not been given yet.
    if (!state || !mode || !system || !system->HasCompletedGame() || system->HasAlertedChallenge()) return;
    if (mode->GetIdentifierName() != state->GetGameModeNameMainCampaign()) return;
    auto* popups = OstervaineCommon::UIPopupManager::Instance();
    StandardPopupHelper* helper = StandardPopupHelper::Instance();
    // While another popup is up the alert is put off, not dropped: the flag stays unset and the
    // next frame tries again.
    if (!helper || (popups && popups->IsCurrentlyShowingPopup())) return;
    helper->ShowStandardPopupOKOnly(campaign_context::Text("main_menu_complete_popup_text_title"),
                                    campaign_context::Text("main_menu_complete_popup_text_challenge_info"),
                                    campaign_context::Text("ui_general_ok"), {});
    // Marked as soon as the popup is requested, without waiting for OK; otherwise the next Update
    // could ask for it again. Saving keeps it from returning in a later session.
    system->SetChallengeAlertComplete();
    SaveSystemData();
}

void MainMenuMainScreen::ShowSlotScreen(bool loading, bool skipTutorial) {
    // The slot screen gets its mode before it is shown, so it does not open with the mode of an
    // earlier visit.
    if (SlotSelectScreen* slots = m_slotSelect.Get()) slots->SetModeIsLoading(loading, skipTutorial);
    main_menu_screens::Show(m_slotSelectScreen.Get());
}

void MainMenuMainScreen::NewGame() {
    const CurrentGameState* state = CurrentGameState::Instance();
    const GameMode* mode = campaign_context::CurrentMode();
    StandardPopupHelper* helper = StandardPopupHelper::Instance();
    // Outside the main campaign a tutorial warning comes first, and the slot screen opens from its
    // OK callback. If the state, mode or popup helper is missing, the warning is skipped and the
    // slot screen opens at once.
    if (state && mode && helper && mode->GetIdentifierName() != state->GetGameModeNameMainCampaign()) {
        engine::Handle<MainMenuMainScreen> self(this);
        helper->ShowStandardPopupOKOnly(campaign_context::Text("dlc_tutorial_warning_text_title"),
                                        campaign_context::Text("dlc_tutorial_warning_text"),
                                        campaign_context::Text("ui_general_ok"), [self] {
                                            if (MainMenuMainScreen* screen = self.Get())
                                                screen->ShowSlotScreen(false, false);
                                        });
        return;
    }
    ShowSlotScreen(false, false);
}

void MainMenuMainScreen::NewGameSkipTutorial() { ShowSlotScreen(false, true); }

void MainMenuMainScreen::Load() { ShowSlotScreen(true, false); }

void MainMenuMainScreen::ChangeLanguage() { main_menu_screens::Show(m_changeLanguageScreenWide.Get()); }

void MainMenuMainScreen::ChangeProfile() {
    // The hint is set before the load starts, so it is in place when the menu scene comes up
    // again.
    if (CurrentGameState* state = CurrentGameState::Instance())
        state->SetModeHint(CurrentGameState::ModeHint::BaseOrMenu);
    if (GameSceneLoader* loader = GameSceneLoader::Instance()) loader->LoadToScene("MainMenu");
}

void MainMenuMainScreen::SelectMainCampaign() {
    CurrentGameState* state = CurrentGameState::Instance();
    if (!state) return;
    // The mode must change before ChangeCampaign, which reads the current mode to refresh the
    // buttons, store the choice and set the markers.
    state->SetGameMode(state->GetGameModeNameMainCampaign());
    ChangeCampaign();
    SetActive(m_mainLogo, true);
}

void MainMenuMainScreen::SelectFirstDLC() {
    CurrentGameState* state = CurrentGameState::Instance();
    if (!state) return;
    state->SetGameMode(state->GetGameModeNameDLC01());
    ChangeCampaign();
    // RefreshMarkers falls back to showing the logo when no current mode is found; this line hides
    // it for the downloadable campaign even then.
    SetActive(m_mainLogo, false);
}

void MainMenuMainScreen::ChangeCampaign() {
    // Occupied slots and the tutorial depend on the mode, so the load and skip-tutorial buttons
    // are worked out again first.
    RefreshButtons();
    const GameMode* mode = campaign_context::CurrentMode();
    // The choice is stored and saved only when both the system data and a mode exist; the fade and
    // the markers below go ahead either way.
    if (SystemData* system = SaveTypeAccess::CurrentSystemData(); system && mode) {
        system->SetLastPlayedDLC(mode->GetIdentifierName());
        SaveSystemData();
    }
    DebugLogWrapper::Log("[MENU] Campaign: " + (mode ? mode->GetIdentifierName() : std::string("none")), this);
    if (MainMenuSetUpEnvironment* environment = m_setUpEnvironment.Get()) environment->FadeOutAndSet();
    RefreshMarkers();
}
