/*
 * Runs the pause menu from its creation to its dismissal or the return to the main menu. Awake
 * wires the popup's start and dismissal events and the input hooks and buttons, and makes the crew
 * page's figure. Showing the popup adds the pause time modifier; dismissing it removes the
 * modifier and saves the system data. The ways out go through Resume, which only asks the popup to
 * dismiss itself and leaves the clean-up to the dismissal event. Nearly all scene references are
 * optional and are checked before use.
 */
#include "game/frontend/pause/PauseMenuPopup.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/GameSpeedTimeManager.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemDataContainer.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/frontend/howtoplay/HowToPlayPage.h"
#include "game/frontend/pause/PauseMenuCrewDetailsDisplay.h"
#include "game/interface/buttons/TabDisplayButtons.h"
#include "game/interface/filters/UIInteractionFilterHookToEvent.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/missions/manager/MissionManager.h"

VX_REGISTER_COMPONENT(PauseMenuPopup);

void PauseMenuPopup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_eventHookForStartButton", m_eventHookForStartButton);
    engine::Field(v, "m_eventHookForBackButton", m_eventHookForBackButton);
    engine::Field(v, "m_popup", m_popup);
    engine::Field(v, "m_resumeButton", m_resumeButton);
    engine::Field(v, "m_returnToMainMenuButton", m_returnToMainMenuButton);
    engine::Field(v, "m_crewDetailsButton", m_crewDetailsButton);
    engine::Field(v, "m_crewDetailsDisplay", m_crewDetailsDisplay);
    engine::Field(v, "m_crewmanGraphicsTemplate", m_crewmanGraphicsTemplate);
    engine::Field(v, "m_crewmanGraphicsHierarchy", m_crewmanGraphicsHierarchy);
    engine::Field(v, "m_tabButtons", m_tabButtons);
    engine::Field(v, "m_howToPlay", m_howToPlay);
    engine::Field(v, "m_layout", m_layout);
    engine::Field(v, "m_quitText", m_quitText);
    engine::Field(v, "m_quitAtBase", m_quitAtBase);
    engine::Field(v, "m_quitInGame", m_quitInGame);
    engine::Field(v, "m_confirmMainMenuHierarchy", m_confirmMainMenuHierarchy);
    engine::Field(v, "m_confirmMessage", m_confirmMessage);
    engine::Field(v, "m_confirmAtBase", m_confirmAtBase);
    engine::Field(v, "m_confirmInGame", m_confirmInGame);
    engine::Field(v, "m_confirmReturnToMenu", m_confirmReturnToMenu);
    engine::Field(v, "m_cancelReturnToMenu", m_cancelReturnToMenu);
}

bool PauseMenuPopup::IsMissionRunning() {
    const MissionManager* manager = MissionManager::Instance();
    return manager && manager->GetCurrentMission();
}

void PauseMenuPopup::Awake() {
    if (OstervaineCommon::UIPopUp* popup = m_popup.Get()) {
        m_startSubscription = popup->OnPopupStart.Subscribe([this](OstervaineCommon::UIPopUp*) { OnShowPopup(); });
        m_dismissSubscription =
            popup->OnPopupDismissed.Subscribe([this](OstervaineCommon::UIPopUp*) { OnDismissPopup(); });
    }
    // Hooks and buttons raise differently named events, hence two helpers. Both store the source
    // as a plain component beside its subscription id, so OnDestroy can undo them from one list. A
    // missing source is skipped and adds no entry.
    auto hook = [this](const auto& handle, void (PauseMenuPopup::*action)()) {
        if (auto* source = handle.Get())
            m_actions.emplace_back(engine::Handle<engine::Component>(source),
                                   source->OnAction.Subscribe([this, action] { (this->*action)(); }));
    };
    auto click = [this](const engine::Handle<UISelectable>& handle, void (PauseMenuPopup::*action)()) {
        if (UISelectable* source = handle.Get())
            m_actions.emplace_back(engine::Handle<engine::Component>(source),
                                   source->OnClick.Subscribe([this, action] { (this->*action)(); }));
    };
    // The start and back inputs do the same as the resume button: pressing either while the menu
    // is up closes it.
    hook(m_eventHookForStartButton, &PauseMenuPopup::Resume);
    hook(m_eventHookForBackButton, &PauseMenuPopup::Resume);
    click(m_resumeButton, &PauseMenuPopup::Resume);
    click(m_returnToMainMenuButton, &PauseMenuPopup::ReturnToMainMenu);
    click(m_confirmReturnToMenu, &PauseMenuPopup::DoReturnToMainMenu);
    click(m_cancelReturnToMenu, &PauseMenuPopup::CancelReturnToMainMenu);
    CreateCrewFigure();
    // The quit label and the confirmation text are chosen once, here. The crew details button is
    // checked again at each showing.
    const bool inMission = IsMissionRunning();
    auto setText = [](const engine::Handle<TextSetter>& setter, const std::string& key) {
        if (TextSetter* text = setter.Get())
            text->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(NamedTextSource::Text(key))));
    };
    setText(m_quitText, inMission ? m_quitInGame : m_quitAtBase);
    setText(m_confirmMessage, inMission ? m_confirmInGame : m_confirmAtBase);
    // The confirmation starts hidden and appears only through ReturnToMainMenu.
    if (engine::GameObject* confirm = m_confirmMainMenuHierarchy.Get()) confirm->SetActive(false);
}

// Needs the template, the content library, the parent node and the crew page; if one is absent the
// menu works without a figure. The copy is placed at its parent's origin without rotation, so the
// parent node alone decides where it stands. A template without an avatar component hands null to
// the crew page, which accepts it.
void PauseMenuPopup::CreateCrewFigure() {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    engine::GameObject* parent = m_crewmanGraphicsHierarchy.Get();
    PauseMenuCrewDetailsDisplay* display = m_crewDetailsDisplay.Get();
    if (m_crewmanGraphicsTemplate == nullptr || content == nullptr || parent == nullptr || display == nullptr) return;
    engine::GameObject* figure = content->Instantiate(*m_crewmanGraphicsTemplate, parent, GetGameObject().GetScene());
    if (figure == nullptr) return;
    figure->GetTransform().SetLocalPosition(engine::Vector3{});
    figure->GetTransform().SetLocalRotation(engine::Quaternion::Identity);
    display->SetInstantiatedAvatar(figure->GetComponent<CharacterAvatar>());
}

void PauseMenuPopup::OnDestroy() {
    // A popup destroyed while still showing leaves no pause behind.
    if (m_isPausing) {
        if (GameSpeedTimeManager* time = GameSpeedTimeManager::Instance())
            time->RemoveTimeModifier(GameSpeedTimeManager::TimeModifier::InstantPause());
        m_isPausing = false;
    }
    if (OstervaineCommon::UIPopUp* popup = m_popup.Get()) {
        popup->OnPopupStart.Unsubscribe(m_startSubscription);
        popup->OnPopupDismissed.Unsubscribe(m_dismissSubscription);
    }
    // The list holds plain components, so the cast finds out which event the id belongs to. A
    // source that no longer resolves gives null, fails both casts and is skipped.
    for (auto& [source, id] : m_actions) {
        engine::Component* c = source.Get();
        if (auto* hook = dynamic_cast<UIInteractionFilterHookToEvent*>(c))
            hook->OnAction.Unsubscribe(id);
        else if (auto* selectable = dynamic_cast<UISelectable*>(c))
            selectable->OnClick.Unsubscribe(id);
    }
    m_actions.clear();
}

void PauseMenuPopup::OnShowPopup() {
    // The flag records that this popup added a modifier, so a second start event adds no second
    // one, and dismissal and destruction between them remove it once. Without a time manager the
    // flag stays false and there is nothing to remove later.
    if (GameSpeedTimeManager* time = GameSpeedTimeManager::Instance(); time && !m_isPausing) {
        time->AddTimeModifier(GameSpeedTimeManager::TimeModifier::InstantPause());
        m_isPausing = true;
    }
    // The layout is redone after the button is shown or hidden, so that its children are arranged
    // for the buttons now active.
    if (engine::GameObject* crew = m_crewDetailsButton.Get()) crew->SetActive(IsMissionRunning());
    if (LayoutGrid* layout = m_layout.Get()) layout->RepositionChildren();
}

void PauseMenuPopup::OnDismissPopup() {
    if (m_isPausing) {
        if (GameSpeedTimeManager* time = GameSpeedTimeManager::Instance())
            time->RemoveTimeModifier(GameSpeedTimeManager::TimeModifier::InstantPause());
        m_isPausing = false;
    }
    // Never-loaded system data is not written over the player's file; Save itself writes only
    // when an option changed.
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    if (SystemDataContainer* system = access ? access->GetSystemData() : nullptr; system && system->GetData())
        system->Save();
}

// The page's numeric value is used directly as the tab index, so the enum's values and the order
// of the tabs must change together. A request for the crew page outside a mission is ignored and
// the current tab stays.
void PauseMenuPopup::SetPage(Page page) {
    if (page == Page::CrewDetails && !IsMissionRunning()) return;
    if (TabDisplayButtons* tabs = m_tabButtons.Get()) tabs->SwitchToTab(static_cast<int32_t>(page));
}

// The reference is remembered even when there is no how-to-play page to pass it to, so the getter
// reports the last request either way.
void PauseMenuPopup::SetHowToPlayStartPage(const std::string& jumpRef) {
    m_howToPlayStartRef = jumpRef;
    if (HowToPlayPage* book = m_howToPlay.Get()) book->SetStartPage(jumpRef);
}

HowToPlayPage* PauseMenuPopup::GetHowToPlayPage() const { return m_howToPlay.Get(); }

void PauseMenuPopup::Resume() {
    if (OstervaineCommon::UIPopUp* popup = m_popup.Get()) popup->DismissPopup();
}

void PauseMenuPopup::ReturnToMainMenu() {
    if (engine::GameObject* confirm = m_confirmMainMenuHierarchy.Get()) confirm->SetActive(true);
}

void PauseMenuPopup::CancelReturnToMainMenu() {
    if (engine::GameObject* confirm = m_confirmMainMenuHierarchy.Get()) confirm->SetActive(false);
}

// Runs once the player has confirmed. The order is: note whether a mission runs, dismiss the menu,
// save the campaign if at base, then load the main menu scene.
void PauseMenuPopup::DoReturnToMainMenu() {
    // Read before the dismissal and the scene change, so the decision to save rests on the state
    // at the moment of the press.
    const bool inMission = IsMissionRunning();
    Resume();
    if (!inMission) {
        const SaveTypeAccess* access = SaveTypeAccess::Instance();
        // Campaign data that was never loaded is not saved. A failed save is logged but does not
        // stop the return to the menu.
        if (SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
            campaign && campaign->GetData()) {
            // Also starts the slot's new picture.
            if (campaign->Save() != SaveDataContainer::SaveError::NoError)
                DebugLogWrapper::LogError("[PAUSE] The campaign save was not written on the return to the main menu",
                                          this);
        }
    }
    // The hint is set before the load is requested, so it is already in place when the loader
    // starts its work.
    if (CurrentGameState* state = CurrentGameState::Instance())
        state->SetModeHint(CurrentGameState::ModeHint::BaseOrMenu);
    if (GameSceneLoader* loader = GameSceneLoader::Instance()) loader->LoadToScene(c_mainMenuScene);
}
