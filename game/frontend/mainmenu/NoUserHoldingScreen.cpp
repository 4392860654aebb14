/*
 * Runs a small state machine from Update: waiting for storage, loading, then transfer to the menu.
 * DoLoadSequence obtains a load outcome and HandleLoadOutcome turns it into the next state;
 * DLCPackLoad is the single gate to Transfer. In the Error state Update does nothing, and only the
 * popup's confirmation moves the page on. Transfer relies on the system data being settled by
 * then, since both the mode and the scene's dressing are read from it.
 */
#include "game/frontend/mainmenu/NoUserHoldingScreen.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/ship/CustomLiveryTextures.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frontend/mainmenu/MainMenuScreens.h"
#include "game/frontend/mainmenu/MainMenuSetUpEnvironment.h"
#include "game/interface/screens/StandardPopupHelper.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/screens/UIScreen.h"

VX_REGISTER_COMPONENT(NoUserHoldingScreen);

void NoUserHoldingScreen::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_screenToTransferTo", m_screenToTransferTo);
    engine::Field(v, "m_screenToTransferToDemo", m_screenToTransferToDemo);
    engine::Field(v, "m_buttonPressHierarchy", m_buttonPressHierarchy);
    engine::Field(v, "m_logoHierarchy", m_logoHierarchy);
    engine::Field(v, "m_mainMenuSetUp", m_mainMenuSetUp);
}

// Enabling the page again puts it back to waiting, so the load and the transfer run once more.
void NoUserHoldingScreen::OnEnable() {
    m_currentState = CurrentState::WaitForSignIn;
    if (engine::GameObject* logo = m_logoHierarchy.Get()) logo->SetActive(false);
}

// Two separate checks, not an else: the first can leave the state at DLCPackLoad, and the second
// then transfers in the same update. An else would delay the handover by a frame.
void NoUserHoldingScreen::Update() {
    if (m_currentState == CurrentState::WaitForSignIn && OstervaineCommon::FileSystem::IsReady()) DoLoadSequence();
    if (m_currentState == CurrentState::DLCPackLoad) Transfer();
}

void NoUserHoldingScreen::DoLoadSequence() {
    m_currentState = CurrentState::Loading;
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    if (!access) {
        DebugLogWrapper::LogError("[MENU] No save access: the menu opens without system data", this);
        m_currentState = CurrentState::DLCPackLoad;
        return;
    }
    // The start-up may have read the file already (the options need it early); its outcome stands.
    std::optional<LoadError> outcome = access->TakeStartupLoadOutcome();
    // LoadSystemData is called only when no start-up outcome was handed over.
    HandleLoadOutcome(outcome ? *outcome : access->LoadSystemData());
}

// Only an old development build's file stops the flow. Other outcomes, a missing or corrupt file
// among them, go straight on to the menu.
void NoUserHoldingScreen::HandleLoadOutcome(LoadError outcome) {
    if (outcome != LoadError::FileIsOldDevBuild) {
        m_currentState = CurrentState::DLCPackLoad;
        return;
    }
    m_currentState = CurrentState::Error;
    // The popup may be answered after this page is gone, so the callback holds a handle and looks
    // the page up again. The new system data is made either way.
    engine::Handle<NoUserHoldingScreen> self(this);
    auto confirm = [self] {
        if (SaveTypeAccess* access = SaveTypeAccess::Instance()) access->MakeNewSystemData();
        if (NoUserHoldingScreen* screen = self.Get()) screen->StartDLCPackLoad();
    };
    StandardPopupHelper* popups = StandardPopupHelper::Instance();
    // With no popup to ask through, the confirmation is run at once; otherwise the page would stay
    // in Error.
    if (!popups) {
        confirm();
        return;
    }
    popups->ShowStandardPopupOKOnly(ProcessedString::Empty(), campaign_context::Text("ui_system_dev_savegame"),
                                    campaign_context::Text("ui_general_ok"), confirm);
}

void NoUserHoldingScreen::Transfer() {
    CurrentGameState* state = CurrentGameState::Instance();
    const SystemData* system = SaveTypeAccess::CurrentSystemData();
    // The game mode has to be set before SetFromSave below, which reads the current mode to choose
    // the sets and the music.
    if (state) {
        const std::optional<std::string>& last = system ? system->GetLastPlayedDLC() : std::nullopt;
        if (!last || last->empty())
            state->SetGameMode(state->GetGameModeNameMainCampaign());
        else if (state->HasGameMode(*last))
            state->SetGameMode(*last);
        else
            DebugLogWrapper::LogWarning(
                "[MENU] The last played game mode " + *last + " is not known: the menu stays in the current mode",
                this);
    }
    // The chosen profile's painted liveries, in memory before anything of the menu shows them.
    if (CustomLiveryTextures* liveries = CustomLiveryTextures::Instance()) liveries->RefreshInstant();
    // Leaving DLCPackLoad is what keeps the next update from transferring again.
    m_currentState = CurrentState::Loaded;
    if (MainMenuSetUpEnvironment* environment = m_mainMenuSetUp.Get()) environment->SetFromSave();
    main_menu_screens::Show(m_screenToTransferTo.Get());
}
