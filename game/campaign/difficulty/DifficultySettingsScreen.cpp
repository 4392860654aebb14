/*
 * Keeps the option buttons in step with the current campaign save. Awake ties each button to a
 * handler, a click writes the choice to the save, and Refresh redraws the rows from there, so the
 * save is the record of what is chosen. Only the reveal of the cheat row lives in the component. A
 * smaller crew is the one choice that may not take effect at once: SetCrewSize can open a popup
 * whose callbacks finish or drop the change.
 */
#include "game/campaign/difficulty/DifficultySettingsScreen.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/difficulty/CheatSequenceListenerFilter.h"
#include "game/campaign/difficulty/DismissCrewmemberScreen.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupData.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/screens/UIScreen.h"
#include "game/interface/screens/UIScreenManager.h"

VX_REGISTER_COMPONENT(DifficultySettingsScreen);

namespace {
// A handle that gives no object is skipped, here and in the helpers below, so a layout may lack a
// button or a text.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void Highlight(const engine::Handle<TwoStateButton>& button, bool on) {
    if (TwoStateButton* b = button.Get()) b->SetHighlighted(on);
}

void Show(const engine::Handle<TwoStateButton>& button, bool shown) {
    if (TwoStateButton* b = button.Get()) b->GetGameObject().SetActive(shown);
}

void Describe(const engine::Handle<TextSetter>& text, const char* key) {
    if (TextSetter* t = text.Get()) t->SetText(campaign_context::Text(key));
}

// Gives names so that Less can compare them with the crew's roles. A role required twice is listed
// twice, which the count in Less relies on.
std::vector<std::string> RoleNames(const std::vector<CrewRoleTypeDataBase*>& roles) {
    std::vector<std::string> names;
    for (const CrewRoleTypeDataBase* role : roles)
        if (role) names.push_back(role->GetIdentifierName());
    return names;
}

// `from` less one occurrence of each of `remove`.
std::vector<std::string> Less(std::vector<std::string> from, const std::vector<std::string>& remove) {
    // Duplicates count: A, B, C, C less A, B, C leaves one C. A name that is not found changes
    // nothing.
    for (const std::string& name : remove)
        if (auto at = std::find(from.begin(), from.end(), name); at != from.end()) from.erase(at);
    return from;
}
}  // namespace

void DifficultySettingsScreen::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggingDescription", m_taggingDescription);
    engine::Field(v, "m_difficutlyDescription", m_difficutlyDescription);
    engine::Field(v, "m_crewSizeDescription", m_crewSizeDescription);
    engine::Field(v, "m_slowTimeDescription", m_slowTimeDescription);
    engine::Field(v, "m_cheatsDescription", m_cheatsDescription);
    engine::Field(v, "m_taggingDefault", m_taggingDefault);
    engine::Field(v, "m_taggingSemiAutomatic", m_taggingSemiAutomatic);
    engine::Field(v, "m_taggingAutomatic", m_taggingAutomatic);
    engine::Field(v, "m_difficultyChallenging", m_difficultyChallenging);
    engine::Field(v, "m_difficultyCasual", m_difficultyCasual);
    engine::Field(v, "m_difficultyPanicStations", m_difficultyPanicStations);
    engine::Field(v, "m_crewSizeClassic", m_crewSizeClassic);
    engine::Field(v, "m_crewSizeIncreased", m_crewSizeIncreased);
    engine::Field(v, "m_slowTimeOff", m_slowTimeOff);
    engine::Field(v, "m_slowTimeNormal", m_slowTimeNormal);
    engine::Field(v, "m_slowTimeUnlimited", m_slowTimeUnlimited);
    engine::Field(v, "m_cheatsOff", m_cheatsOff);
    engine::Field(v, "m_cheatsBoth", m_cheatsBoth);
    engine::Field(v, "m_cheatsShipOnly", m_cheatsShipOnly);
    engine::Field(v, "m_cheatsCrewOnly", m_cheatsCrewOnly);
    engine::Field(v, "m_confirmButton", m_confirmButton);
    engine::Field(v, "m_resetToDefaultsButton", m_resetToDefaultsButton);
    engine::Field(v, "m_messHallScreen", m_messHallScreen);
    engine::Field(v, "m_dismissCrewmemberPopup", m_dismissCrewmemberPopup);
    engine::Field(v, "m_enableIfCheatsEnabled", m_enableIfCheatsEnabled);
    engine::Field(v, "m_cheatSequenceListener", m_cheatSequenceListener);
}

// Keeps the subscription id beside the button so that OnDestroy can undo it.
void DifficultySettingsScreen::Bind(const engine::Handle<UISelectable>& button, std::function<void()> action) {
    if (UISelectable* b = button.Get()) m_subscriptions.emplace_back(b, b->OnClick.Subscribe(std::move(action)));
}

// Passes the button on as its base type, so one list holds the subscriptions of both kinds.
void DifficultySettingsScreen::Bind(const engine::Handle<TwoStateButton>& button, std::function<void()> action) {
    Bind(engine::Handle<UISelectable>(button.Get()), std::move(action));
}

void DifficultySettingsScreen::Awake() {
    // Makes a click handler out of a setter. The save is looked up at the click, not when the
    // screen wakes, so a save loaded in between is the one that changes. Refresh comes after the
    // setter because it reads the new value back.
    auto option = [this](auto set) {
        return [this, set] {
            if (SaveData* save = campaign_context::CurrentSave()) set(*save);
            Refresh();
        };
    };
    using S = SaveData;
    Bind(m_confirmButton, [this] { Confirm(); });
    Bind(m_resetToDefaultsButton, [this] { ResetToDefaults(); });
    Bind(m_taggingDefault, option([](S& s) { s.SetTaggingMode(S::TaggingMode::Classic); }));
    Bind(m_taggingSemiAutomatic, option([](S& s) { s.SetTaggingMode(S::TaggingMode::SemiAutomatic); }));
    Bind(m_taggingAutomatic, option([](S& s) { s.SetTaggingMode(S::TaggingMode::Automatic); }));
    Bind(m_difficultyChallenging, option([](S& s) { s.SetDifficulty(S::Difficulty::Classic); }));
    Bind(m_difficultyCasual, option([](S& s) { s.SetDifficulty(S::Difficulty::Casual); }));
    Bind(m_difficultyPanicStations, option([](S& s) { s.SetDifficulty(S::Difficulty::PanicStation); }));
    Bind(m_slowTimeNormal, option([](S& s) { s.SetSlowTimeMode(S::SlowTimeMode::Normal); }));
    Bind(m_slowTimeOff, option([](S& s) { s.SetSlowTimeMode(S::SlowTimeMode::NoSlowTime); }));
    Bind(m_slowTimeUnlimited, option([](S& s) { s.SetSlowTimeMode(S::SlowTimeMode::UnlimitedSlowTime); }));
    Bind(m_cheatsOff, option([](S& s) { s.SetCheatMode(S::CheatMode::None); }));
    Bind(m_cheatsBoth, option([](S& s) { s.SetCheatMode(S::CheatMode::ShipAndCrew); }));
    Bind(m_cheatsShipOnly, option([](S& s) { s.SetCheatMode(S::CheatMode::ShipOnly); }));
    Bind(m_cheatsCrewOnly, option([](S& s) { s.SetCheatMode(S::CheatMode::CrewOnly); }));
    // The crew size does not go through option, since going back to Classic may first need a
    // choice of who leaves.
    Bind(m_crewSizeClassic, [this] { SetCrewSize(SaveData::CrewSize::Classic); });
    Bind(m_crewSizeIncreased, [this] { SetCrewSize(SaveData::CrewSize::Increased); });
}

// The handlers hold a plain this, so a button that outlives the screen must let go of them. A
// button that is already gone is passed over.
void DifficultySettingsScreen::OnDestroy() {
    for (auto& [selectable, id] : m_subscriptions)
        if (UISelectable* s = selectable.Get()) s->OnClick.Unsubscribe(id);
    m_subscriptions.clear();
}

// The save can change while the screen is hidden, so the rows are read anew whenever it is shown.
void DifficultySettingsScreen::OnEnable() { Refresh(); }

// Polls the listener and reveals the cheat row once it reports a press. The reveal itself sets no
// cheat mode.
void DifficultySettingsScreen::Update() {
    CheatSequenceListenerFilter* listener = m_cheatSequenceListener.Get();
    if (listener == nullptr || !listener->HasBeenPressed()) return;
    // Sound and redraw belong to the first reveal; a repeat while the row is showing goes straight
    // to the reset.
    if (!m_cheatsEnabled) {
        m_cheatsEnabled = true;
        engine::Audio::PostEvent(c_revealAudioEvent, &GetGameObject());
        Refresh();
    }
    // Runs after a repeat as well, so that the press just handled is not left standing for the
    // next frame.
    listener->Reset();
}

// Lights the button whose value equals the stored one and picks the description by the same value.
// Each highlight is set either on or off, so the previous choice needs no clearing. Nothing is
// written to the save, so this may follow any change.
void DifficultySettingsScreen::Refresh() {
    SaveData* save = campaign_context::CurrentSave();
    if (save == nullptr) return;
    using S = SaveData;
    const S::TaggingMode tagging = save->GetTaggingMode();
    Highlight(m_taggingDefault, tagging == S::TaggingMode::Classic);
    Highlight(m_taggingSemiAutomatic, tagging == S::TaggingMode::SemiAutomatic);
    Highlight(m_taggingAutomatic, tagging == S::TaggingMode::Automatic);
    // Classic is the last branch, so a stored value outside the enum shows its text while no
    // button in the row is lit. The other rows fall back in the same way.
    Describe(m_taggingDescription, tagging == S::TaggingMode::SemiAutomatic
                                       ? "difficulty_options_tagging_semiautomatic_desc"
                                   : tagging == S::TaggingMode::Automatic ? "difficulty_options_tagging_automatic_desc"
                                                                          : "difficulty_options_tagging_classic_desc");
    const S::Difficulty difficulty = save->GetCurrentGameDifficulty();
    Highlight(m_difficultyChallenging, difficulty == S::Difficulty::Classic);
    Highlight(m_difficultyCasual, difficulty == S::Difficulty::Casual);
    Highlight(m_difficultyPanicStations, difficulty == S::Difficulty::PanicStation);
    Describe(m_difficutlyDescription, difficulty == S::Difficulty::Casual ? "difficulty_options_difficulty_casual_desc"
                                      : difficulty == S::Difficulty::PanicStation
                                          ? "difficulty_options_difficulty_panicstations_desc"
                                          : "difficulty_options_difficulty_challenging_desc");
    const S::CrewSize size = save->GetCurrentCrewSize();
    Highlight(m_crewSizeClassic, size == S::CrewSize::Classic);
    Highlight(m_crewSizeIncreased, size == S::CrewSize::Increased);
    const CurrentGameState* state = CurrentGameState::Instance();
    // A mode other than the main one offers the crew size from the start. Without a
    // CurrentGameState this is false and the completed mission decides.
    const bool otherMode = state && campaign_context::CurrentMode() != state->GetMainGameMode();
    const auto& completed = save->GetCompletedMissions();
    const bool sizeOffered =
        otherMode || std::find(completed.begin(), completed.end(), c_crewSizeMission) != completed.end();
    Show(m_crewSizeClassic, sizeOffered);
    Show(m_crewSizeIncreased, sizeOffered);
    Describe(m_crewSizeDescription, !sizeOffered                     ? "difficulty_options_crewsize_nextmission"
                                    : size == S::CrewSize::Increased ? "difficulty_options_crewsize_increased_desc"
                                                                     : "difficulty_options_crewsize_classic_desc");
    const S::SlowTimeMode slow = save->GetSlowTimeMode();
    Highlight(m_slowTimeNormal, slow == S::SlowTimeMode::Normal);
    Highlight(m_slowTimeOff, slow == S::SlowTimeMode::NoSlowTime);
    Highlight(m_slowTimeUnlimited, slow == S::SlowTimeMode::UnlimitedSlowTime);
    Describe(m_slowTimeDescription, slow == S::SlowTimeMode::NoSlowTime ? "difficulty_options_slowtime_off_desc"
                                    : slow == S::SlowTimeMode::UnlimitedSlowTime
                                        ? "difficulty_options_slowtime_unlimited_desc"
                                        : "difficulty_options_slowtime_classic_desc");
    const S::CheatMode cheat = save->GetCurrentCheatMode();
    // A save with a cheat already on must show the row, or the player could not turn it off. The
    // flag is only raised here, so going back to None leaves the row in view.
    if (cheat != S::CheatMode::None) m_cheatsEnabled = true;
    SetActive(m_enableIfCheatsEnabled, m_cheatsEnabled);
    Highlight(m_cheatsOff, cheat == S::CheatMode::None);
    Highlight(m_cheatsBoth, cheat == S::CheatMode::ShipAndCrew);
    Highlight(m_cheatsShipOnly, cheat == S::CheatMode::ShipOnly);
    Highlight(m_cheatsCrewOnly, cheat == S::CheatMode::CrewOnly);
    Describe(m_cheatsDescription, cheat == S::CheatMode::ShipAndCrew ? "difficulty_options_cheats_crewandship_desc"
                                  : cheat == S::CheatMode::ShipOnly  ? "difficulty_options_cheats_shiponly_desc"
                                  : cheat == S::CheatMode::CrewOnly  ? "difficulty_options_cheats_crewonly_desc"
                                                                     : "difficulty_options_cheats_none_desc");
}

void DifficultySettingsScreen::ResetToDefaults() {
    if (SaveData* save = campaign_context::CurrentSave()) {
        save->SetTaggingMode(SaveData::TaggingMode::Classic);
        save->SetDifficulty(SaveData::Difficulty::Classic);
        save->SetCheatMode(SaveData::CheatMode::None);
        save->SetSlowTimeMode(SaveData::SlowTimeMode::Normal);
    }
    // Cleared once the cheat mode is None and before any redraw, as Refresh would raise it again
    // on finding a cheat still on.
    m_cheatsEnabled = false;
    // May open the popup, and then the size stays Increased until a member is picked. The other
    // defaults hold even if the player cancels.
    SetCrewSize(SaveData::CrewSize::Classic);
    // SetCrewSize returns without a redraw when the size is Classic already, so the other rows
    // need this one.
    Refresh();
}

// Growing the crew only stores the size. Shrinking it compares the crew's roles with those the
// mode requires at the classic size, and if someone is left over the player chooses who leaves
// before the size is stored.
void DifficultySettingsScreen::SetCrewSize(SaveData::CrewSize size) {
    SaveData* save = campaign_context::CurrentSave();
    const GameMode* mode = campaign_context::CurrentMode();
    // A click on the size already in use ends here, so Classic cannot ask for a member to leave
    // twice.
    if (save == nullptr || mode == nullptr || save->GetCurrentCrewSize() == size) return;
    if (size == SaveData::CrewSize::Increased) {
        save->SetCrewSize(size);
        Refresh();
        return;
    }
    const std::vector<std::string> classic =
        RoleNames(mode->GetRequiredRoles(static_cast<int32_t>(SaveData::CrewSize::Classic)));
    // Members without a primary role are left out, so they neither count as extra nor become
    // candidates.
    std::vector<std::string> crewRoles;
    for (const auto& member : save->GetAllCrew())
        if (member && member->GetRolePrimary()) crewRoles.push_back(member->GetRolePrimary()->GetRoleType());
    // Nobody is beyond the classic roles, so the size can change at once. With classic roles A, B,
    // C a crew of A, B leaves nothing over, while A, B, C, C leaves C and goes on to the popup.
    if (Less(crewRoles, classic).empty()) {
        save->SetCrewSize(size);
        Refresh();
        return;
    }
    // What the larger size requires on top: A, B, C, C less A, B, C is C.
    const std::vector<std::string> extra =
        Less(RoleNames(mode->GetRequiredRoles(static_cast<int32_t>(SaveData::CrewSize::Increased))), classic);
    // The popup asks about a single role, so nothing changes when the two sizes differ by none or
    // by several.
    if (extra.size() != 1) return;
    // All who hold that role are candidates, not just the latest to join.
    std::vector<CrewMemberData*> candidates;
    for (const auto& member : save->GetAllCrew())
        if (member && member->GetRolePrimary() && member->GetRolePrimary()->GetRoleType() == extra.front())
            candidates.push_back(member.get());
    // Keeps the first three in the order of the crew list; later ones cannot be picked.
    if (candidates.size() > 3) candidates.resize(3);
    auto* popups = OstervaineCommon::UIPopupManager::Instance();
    // Nothing has been written at this point, so stopping leaves both crew and size as they were.
    if (candidates.empty() || popups == nullptr || m_dismissCrewmemberPopup == nullptr) {
        DebugLogWrapper::LogError("[DIFFICULTY] No popup to choose the member who leaves the crew", this);
        return;
    }
    // The popup's callbacks may run after this screen is destroyed, so they hold a handle and
    // check it instead of a plain this.
    engine::Handle<DifficultySettingsScreen> self(this);
    auto data = std::make_shared<OstervaineCommon::UIPopupData>();
    // The popup's own component can be filled in only once an instance exists, hence this
    // callback. The candidates are copied in as plain pointers and own nothing; the members still
    // belong to the save.
    data->PopupShownCallback = [self, candidates](OstervaineCommon::UIPopUp* popup) {
        auto* dismiss = popup ? popup->GetGameObject().GetComponent<DismissCrewmemberScreen>() : nullptr;
        if (dismiss == nullptr) return;
        dismiss->SetUp(
            candidates,
            [self](CrewMemberData* member) {
                // Looked up again, as the choice comes later than the click that opened the popup.
                SaveData* save = campaign_context::CurrentSave();
                if (save == nullptr) return;
                // The removal hands over ownership. If it yields nothing the size is left alone,
                // so a failed removal does not pair the classic size with the extra member.
                std::unique_ptr<CrewMemberData> leaving = save->RemoveCrewMember(member);
                if (!leaving) return;
                // Kept among the rescued, so the recruitment room can bring them back.
                save->AddToRescuedList(std::move(leaving));
                save->SetCrewSize(SaveData::CrewSize::Classic);
                if (BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance()) spawner->RemoveExtra();
                if (DifficultySettingsScreen* screen = self.Get()) screen->Refresh();
            },
            [self] {
                // A cancel has changed nothing in the save; the redraw shows the stored size
                // again.
                if (DifficultySettingsScreen* screen = self.Get()) screen->Refresh();
            });
    };
    popups->DisplayPopup(*m_dismissCrewmemberPopup, data);
}

// The options are in the save already, so this only has to write it out and leave. A failed write
// is logged and the player still leaves the screen.
void DifficultySettingsScreen::Confirm() {
    SaveData* save = campaign_context::CurrentSave();
    if (save) save->GetShipUpgradeData().SetForceRefresh();
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    if (SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr; campaign && campaign->GetData()) {
        const auto result = campaign->Save();
        // NothingToSave is a normal answer, so it is not logged as an error.
        if (result != SaveDataContainer::SaveError::NoError && result != SaveDataContainer::SaveError::NothingToSave)
            DebugLogWrapper::LogError("[DIFFICULTY] The campaign save was not written", this);
    }
    // Back to the mess hall: through its area, so the camera and the bar follow.
    BattleStationNavigation* navigation = BattleStationNavigation::Instance();
    if (navigation && m_messHallScreen.Get())
        for (const auto& handle : navigation->m_selectableAreas)
            if (BattleStationArea* area = handle.Get(); area && area->GetScreen() == m_messHallScreen.Get()) {
                // Returning from here ends the search and also keeps the plain ShowScreen below
                // from running on top of it.
                navigation->GoToArea(area);
                return;
            }
    // Reached when there is no navigation or none of its areas shows the mess hall; the screen is
    // then opened directly, without a change of area.
    if (UIScreenManager* screens = UIScreenManager::Instance(); screens && m_messHallScreen.Get())
        screens->ShowScreen(*m_messHallScreen.Get());
}
