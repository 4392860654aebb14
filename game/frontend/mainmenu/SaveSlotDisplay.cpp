/*
 * Presents one save slot as a button with text and picture, and acts on the click. SetUp must run
 * first: it loads the slot's preview and stores the outcome in m_loadError, which then decides the
 * texts, whether the button works and what OnSelectSaveSlot does. A click either loads the
 * campaign, starts a new one, or asks first through a popup. Both successful paths end in the
 * parent screen's GoToBattleStation. Popup and button callbacks hold handles, because the entry
 * may be gone when they run.
 */
#include "game/frontend/mainmenu/SaveSlotDisplay.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveDataPreview.h"
#include "game/frame/persistence/SaveDataPreviewContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/ShipAndCrewPhotoUpdater.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frontend/mainmenu/SlotSelectScreen.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/screens/StandardPopupHelper.h"

VX_REGISTER_COMPONENT(SaveSlotDisplay);

namespace {
// The XP is given to each crew member with a primary role, the research and credits once per save:
// four such members receive 10000 XP between them.
constexpr int32_t kSkippedTutorialXP = 2500;
constexpr int32_t kSkippedTutorialResearch = 1000;
constexpr int32_t kSkippedTutorialCredits = 2000;
// Compared with the missions' identifier names in GrantSkippedTutorial. A name that matches no
// mission is passed over without a message.
constexpr const char* kSkippedMissions[] = {"C01_M01", "C01_M02"};
constexpr const char* kSkippedTutorials[] = {"Tutorial3", "CrewGearTraining", "CrewGearTutorial", "RecruitmentTutorial",
                                             "ShipUpgradeTutorial"};

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

SaveDataContainer* CampaignContainer() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    return access ? access->GetCampaignData() : nullptr;
}
}  // namespace

void SaveSlotDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_previewContainer", m_previewContainer);
    engine::Field(v, "m_saveSlotNamedText", m_saveSlotNamedText);
    engine::Field(v, "m_newGameNamedText", m_newGameNamedText);
    engine::Field(v, "m_loadGameNamedText", m_loadGameNamedText);
    engine::Field(v, "m_overwriteGameNamedText", m_overwriteGameNamedText);
    engine::Field(v, "m_overwritePopupHeader", m_overwritePopupHeader);
    engine::Field(v, "m_overwritePopupMessage", m_overwritePopupMessage);
    engine::Field(v, "m_overwritePopupYes", m_overwritePopupYes);
    engine::Field(v, "m_overwritePopupNo", m_overwritePopupNo);
    engine::Field(v, "m_savePreviewFormat", m_savePreviewFormat);
    engine::Field(v, "m_textSetter", m_textSetter);
    engine::Field(v, "m_infoText", m_infoText);
    engine::Field(v, "m_selectableButton", m_selectableButton);
    engine::Field(v, "m_selectableHierarchy", m_selectableHierarchy);
    engine::Field(v, "m_occupiedHierarchy", m_occupiedHierarchy);
    engine::Field(v, "m_emptyHierarchy", m_emptyHierarchy);
    engine::Field(v, "m_completedHierarchy", m_completedHierarchy);
    engine::Field(v, "m_meshRenderer", m_meshRenderer);
}

// The subscription is kept so that OnDisable can remove it; without that pairing, enabling the
// entry again would add a second handler and one click would act twice.
void SaveSlotDisplay::OnEnable() {
    engine::Handle<SaveSlotDisplay> self(this);
    if (StandardButton* button = m_selectableButton.Get())
        m_clickSubscription = button->OnClick.Subscribe([self] {
            if (SaveSlotDisplay* entry = self.Get()) entry->OnSelectSaveSlot();
        });
}

void SaveSlotDisplay::OnDisable() {
    if (StandardButton* button = m_selectableButton.Get()) button->OnClick.Unsubscribe(m_clickSubscription);
    m_clickSubscription = 0;
}

// Can be called again to point the entry at another slot or purpose: the outcome, the save time
// and the visible parts are set anew from the arguments.
void SaveSlotDisplay::SetUp(int forIndex, bool forLoad, bool skipTutorial, SlotSelectScreen* screen) {
    m_parentScreen = screen;
    m_forIndex = forIndex;
    m_isForLoad = forLoad;
    m_isSkipTutorial = skipTutorial;
    m_lastSaved = SaveDateTime();
    SaveDataPreviewContainer* preview = m_previewContainer.Get();
    if (preview) {
        // The slot is selected before Load, which takes no slot argument of its own.
        preview->SetCurrentSlot(forIndex);
        m_loadError = preview->Load();
    } else {
        DebugLogWrapper::LogError("[MENU] A slot entry has no preview container", this);
        // Treating a missing container as a corrupt file sends the entry through the error text
        // below and keeps it from being loaded.
        m_loadError = LoadError::FileCorrupt;
    }

    StandardButton* button = m_selectableButton.Get();
    // Slots count from 0 inside and from 1 for the player: index 0 is shown as 1.
    if (button)
        button->SetText(campaign_context::Text(
            m_saveSlotNamedText, {ProcessedString::Make(engine::Utf16::FromUtf8(std::to_string(forIndex + 1)))}));

    TextSetter* info = m_infoText.Get();
    // Switched off up front because only the NoError case can turn it on; an entry used before for
    // a finished campaign would otherwise keep the mark.
    SetActive(m_completedHierarchy, false);
    switch (m_loadError) {
        case LoadError::FileNotFound:
            if (info) info->SetText(ProcessedString::Empty());
            m_isEmpty = true;
            break;
        case LoadError::NoError: {
            SaveDataPreview* data = preview ? preview->GetData() : nullptr;
            m_isEmpty = false;
            if (data) {
                if (info) info->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(data->GetInfoText())));
                const GameMode* mode = campaign_context::CurrentMode();
                const std::vector<std::string>& done = data->GetCompletedMissions();
                // Completion is judged by the current mode's completion mission, so the same
                // preview can count as finished in one mode and not in another. Without a mode the
                // mark stays off.
                SetActive(m_completedHierarchy,
                          mode && std::find(done.begin(), done.end(), mode->GetCompletionMission()) != done.end());
                m_lastSaved = data->GetSaveTime();
            }
            break;
        }
        // A file that exists but cannot be used counts as occupied, so choosing it for a new game
        // brings up the overwrite question.
        default:
            if (info) info->SetTextFromLanguageString("system_load_error");
            m_isEmpty = false;
            break;
    }

    SetActive(m_selectableHierarchy, true);
    if (button) {
        // A file that is too new cannot be loaded, yet its entry stays clickable so that the click
        // can explain why. When loading, empty and other unreadable slots are disabled; when
        // starting a new game, all slots are enabled.
        const bool readable = m_loadError == LoadError::NoError || m_loadError == LoadError::FileIsTooNew;
        button->SetInteractionEnabled(readable || !m_isForLoad);
        // Reached for an empty slot and for a corrupt or old development file alike: each is
        // titled as a new game.
        if (!readable && !m_isForLoad) {
            if (TextSetter* title = m_textSetter.Get()) title->SetTextFromLanguageString(m_newGameNamedText);
        }
    }
    // The picture is also tried for a file that is too new, since it is fetched by slot index and
    // not from the preview.
    ShowPicture(m_loadError == LoadError::NoError || m_loadError == LoadError::FileIsTooNew);
    SetActive(m_occupiedHierarchy, !m_isEmpty);
    SetActive(m_emptyHierarchy, m_isEmpty);
}

engine::Renderer* SaveSlotDisplay::GetPicture() const { return m_meshRenderer.Get(); }

void SaveSlotDisplay::ShowPicture(bool readable) {
    engine::Renderer* surface = m_meshRenderer.Get();
    if (!surface) return;
    const engine::Texture* picture = nullptr;
    if (readable)
        if (ShipAndCrewPhotoUpdater* photos = ShipAndCrewPhotoUpdater::Instance())
            picture = photos->LoadShipAndCrewPhoto(m_forIndex);
    // The updater owns the picture; the material only draws it.
    if (picture)
        if (engine::Material* material = surface->GetMaterial())
            material->SetMainTexture(const_cast<engine::Texture*>(picture));
    // Without a picture the whole surface is hidden. Its material may still carry the texture of
    // an earlier slot, which must not be seen under this one.
    surface->GetGameObject().SetActive(picture != nullptr);
}

void SaveSlotDisplay::SetDefault(bool isDefault) {
    if (StandardButton* button = m_selectableButton.Get()) button->SetIsDefault(isDefault);
}

// The purpose chosen in SetUp splits the click in two. Loading demands a NoError preview; a new
// game starts at once in an empty slot and otherwise only after the player agrees to overwrite.
void SaveSlotDisplay::OnSelectSaveSlot() {
    DebugLogWrapper::Log("[MENU] Slot " + std::to_string(m_forIndex) + (m_isForLoad ? " to load" : " for a new game"),
                         this);
    if (m_isForLoad) {
        if (m_loadError != LoadError::NoError) {
            ShowError(m_loadError);
            return;
        }
        SaveDataContainer* campaign = CampaignContainer();
        if (!campaign) return;
        campaign->SetCurrentSlot(m_forIndex);
        // The preview's success does not settle this: the campaign file is loaded in full here and
        // can still fail.
        const LoadError error = campaign->Load();
        if (error != LoadError::NoError) {
            // Remembered so that the next click reports the error straight away instead of trying
            // the load again.
            m_loadError = error;
            ShowError(error);
            return;
        }
        if (SlotSelectScreen* screen = m_parentScreen.Get()) screen->GoToBattleStation();
        return;
    }
    if (m_loadError == LoadError::FileNotFound) {
        StartNewGame(m_isSkipTutorial);
        return;
    }
    StandardPopupHelper* popups = StandardPopupHelper::Instance();
    if (!popups) return;
    engine::Handle<SaveSlotDisplay> self(this);
    popups->ShowStandardPopup(
        campaign_context::Text(m_overwritePopupHeader), campaign_context::Text(m_overwritePopupMessage),
        campaign_context::Text(m_overwritePopupYes), campaign_context::Text(m_overwritePopupNo),
        [self] {
            // The skip choice is read from the entry when the player confirms, not when the popup
            // opens.
            if (SaveSlotDisplay* entry = self.Get()) entry->StartNewGame(entry->m_isSkipTutorial);
        },
        [] { DebugLogWrapper::Log("[MENU] The slot is kept"); }, false);
}

// The order matters: the slot is selected first, because setting the file aside and creating the
// save both work on the current slot, and an unreadable file is moved before the new save is made.
// A readable file is not set aside; OnSelectSaveSlot has asked about it beforehand.
void SaveSlotDisplay::StartNewGame(bool withSkipGrants) {
    SaveDataContainer* campaign = CampaignContainer();
    CurrentGameState* state = CurrentGameState::Instance();
    if (!campaign || !state) return;
    campaign->SetCurrentSlot(m_forIndex);
    // An unreadable file may still be the player's progress: it is kept, never written over.
    if (m_loadError == LoadError::FileCorrupt || m_loadError == LoadError::FileIsOldDevBuild ||
        m_loadError == LoadError::FileIsTooNew)
        campaign->SetCurrentSlotFileAside(GenericSaveDataContainerBase::ToString(m_loadError));
    // On failure the player stays on the slot page, as the move to the battle station comes only
    // at the end.
    if (!state->CreateNewSaveGameStandard()) {
        DebugLogWrapper::LogError("[MENU] A new campaign could not be made in slot " + std::to_string(m_forIndex),
                                  this);
        return;
    }
    // The grants need the save just created, so they cannot come earlier. If writing them fails,
    // that is logged and the game still starts with the grants in memory.
    if (withSkipGrants) {
        SkipTutorial();
        // Written at once: a quit before the next save point would otherwise lose the grants and
        // send the player into the tutorial mission they skipped.
        if (campaign->Save() != SaveDataContainer::SaveError::NoError)
            DebugLogWrapper::LogError("[MENU] The skipped tutorial's grants could not be saved", this);
    }
    if (SlotSelectScreen* screen = m_parentScreen.Get()) screen->GoToBattleStation();
}

// Without a mode there is no campaign data and the missions are not marked, but the crew,
// research, credits and tutorial grants are still made.
void SaveSlotDisplay::SkipTutorial() {
    SaveData* save = campaign_context::CurrentSave();
    const GameMode* mode = campaign_context::CurrentMode();
    if (save) GrantSkippedTutorial(*save, mode ? mode->GetCampaignData() : nullptr);
}

void SaveSlotDisplay::GrantSkippedTutorial(SaveData& save, const CampaignDataBase* campaign) {
    // The outer loop runs over the names, so C01_M01 is completed before C01_M02 whatever order
    // the campaign lists them in.
    if (campaign)
        for (const char* reference : kSkippedMissions)
            for (CampaignMissionDataBase* mission : campaign->GetAllMissionData())
                if (mission && mission->GetIdentifierName() == reference) save.AddMissionCompleted(*mission);
    // Members without a primary role are passed over, as there is no role to hold the XP.
    for (const auto& member : save.GetAllCrew())
        if (member && member->GetRolePrimary()) member->GetRolePrimary()->ModifyXP(kSkippedTutorialXP);
    save.ModifyResearch(kSkippedTutorialResearch);
    save.ModifyCredits(kSkippedTutorialCredits);
    for (const char* tutorial : kSkippedTutorials) save.SetExtraTutorialCompleted(tutorial);
}

// Without a popup helper it returns before logging, so the error then leaves no trace from here.
void SaveSlotDisplay::ShowError(LoadError error) {
    StandardPopupHelper* popups = StandardPopupHelper::Instance();
    if (!popups) return;
    DebugLogWrapper::Log(
        std::string("[MENU] Slot ") + std::to_string(m_forIndex) + ": " + GenericSaveDataContainerBase::ToString(error),
        this);
    switch (error) {
        case LoadError::FileCorrupt:
            popups->ShowStandardPopupOKOnly(campaign_context::Text(m_overwritePopupHeader),
                                            campaign_context::Text("ui_system_corrupt_basic"),
                                            campaign_context::Text("ui_general_ok"), {});
            return;
        case LoadError::FileIsTooNew:
            popups->ShowStandardPopupOKOnly(campaign_context::Text(m_overwritePopupHeader),
                                            campaign_context::Text("ui_system_newer_savegame"),
                                            campaign_context::Text("ui_general_ok"), {});
            return;
        // The one error that offers a way on. Agreeing starts a new campaign in this slot even
        // though the page was opened for loading, and without the tutorial grants; StartNewGame
        // sets the old file aside because m_loadError still holds this outcome. Declining has no
        // handler and changes nothing.
        case LoadError::FileIsOldDevBuild: {
            engine::Handle<SaveSlotDisplay> self(this);
            popups->ShowStandardPopup(
                campaign_context::Text(m_overwritePopupHeader), campaign_context::Text("ui_system_dev_savegame"),
                campaign_context::Text(m_overwritePopupYes), campaign_context::Text(m_overwritePopupNo),
                [self] {
                    if (SaveSlotDisplay* entry = self.Get()) entry->StartNewGame(false);
                },
                {}, false);
            return;
        }
        // Neither outcome has a message: a click on an empty slot opened for loading is logged and
        // goes no further.
        case LoadError::NoError:
        case LoadError::FileNotFound:
            return;
    }
}
