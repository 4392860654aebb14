/*
 * Runs the debriefing after a mission as one long routine made of stages. SetDebriefingState has
 * to deliver the result before OnEnable, which starts DoSequence only when a state is present.
 * DoSequence then awaits the mission lines, the ship, the crew, new skills, new gear and a rescued
 * member in turn, pausing on WaitForContinue between steps. The stages depend on their order: the
 * mission lines pay research that the gear stage measures against m_researchAtStart, and the crew
 * stage fills m_crewCards, which the skill stage reads. Crew losses are gathered in lists along
 * the way, and their removal is left to the end.
 */
#include "game/campaign/debriefing/DebriefingScreenController.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WeakSubscription.h"
#include "engine/math/SharedRandom.h"
#include "engine/routines/RoutineAwaitables.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/debriefing/DebriefingChampionObjectiveDisplay.h"
#include "game/campaign/debriefing/DebriefingCharacterLevelUpDisplay.h"
#include "game/campaign/debriefing/DebriefingObjectiveDisplay.h"
#include "game/campaign/debriefing/DebriefingOutcomeMusic.h"
#include "game/campaign/debriefing/DebriefingSkillUnlockDisplay.h"
#include "game/campaign/debriefing/DebriefingUnlockGearDisplay.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/layout/VerticalLayout.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/interface/scrolling/ScrollableUISelectable.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(DebriefingScreenController);

using State = DebriefingScreenController::DebriefingState;

// Matches by pointer, not by name or content, so it must be asked about the very object the state
// was filled with. A copy of a dead member is reported as not dead.
bool State::IsCrewMemberDead(const CrewMemberData* cmd) const {
    return std::find(m_deadCrew.begin(), m_deadCrew.end(), cmd) != m_deadCrew.end();
}

bool State::IsCrewMemberMissing(const CrewMemberData* cmd) const {
    // The map is keyed by non-const pointers, so the const is cast away for the lookup alone; the
    // member is not changed.
    return m_missingCrew.count(const_cast<CrewMemberData*>(cmd)) != 0;
}

// Returns 0 for a member who is not missing, which looks the same as a missing member with no
// chance at all. Use IsCrewMemberMissing to tell the two apart.
float State::GetSurvivalChance(const CrewMemberData* cmd) const {
    auto it = m_missingCrew.find(const_cast<CrewMemberData*>(cmd));
    return it == m_missingCrew.end() ? 0.0f : it->second;
}

// Reads a separate map that ApplyCheatMode leaves filled, so it can still give a chance for a
// member whom the crew cheat has taken off the missing list.
float State::GetSurvivalChanceBase(const CrewMemberData* cmd) const {
    auto it = m_missingCrewBase.find(const_cast<CrewMemberData*>(cmd));
    return it == m_missingCrewBase.end() ? 0.0f : it->second;
}

// Gives the losses as they were before a cheat spared anyone. With one dead and two missing under
// CrewOnly, the current lists hold 0 and the saved list holds 3, so the result is 3. Before
// ApplyCheatMode has run the saved list may be empty, and the maximum then falls back to the
// current count.
int32_t State::GetCrewDeadOrMissingCheatsOrNot() const {
    const size_t now = m_deadCrew.size() + m_missingCrew.size();
    return static_cast<int32_t>(std::max(now, m_preCheatDeadOrMissingCrew.size()));
}

void State::ApplyCheatMode(SaveData::CheatMode mode) {
    // The true losses are recorded before anything is cleared, since
    // GetCrewDeadOrMissingCheatsOrNot relies on them. Running this twice on one state would record
    // the lists the first run had already emptied.
    m_preCheatDeadOrMissingCrew = m_deadCrew;
    for (const auto& [member, chance] : m_missingCrew) m_preCheatDeadOrMissingCrew.push_back(member);
    m_preCheatShipDestroyed = m_shipDestroyed;
    const bool spareCrew = mode == SaveData::CheatMode::ShipAndCrew || mode == SaveData::CheatMode::CrewOnly;
    const bool spareShip = mode == SaveData::CheatMode::ShipAndCrew || mode == SaveData::CheatMode::ShipOnly;
    if (spareCrew) {
        m_deadCrew.clear();
        m_missingCrew.clear();  // the base chances stay: the pods' odds are still shown
    }
    if (spareShip) m_shipDestroyed = false;
}

// Leaves m_champion null both when there was no champion and when the campaign does not know the
// identifier. DoMissionStatus tells these apart by testing the identifier, and warns in the second
// case.
void State::ResolveChampion(const CampaignData& campaign) {
    m_champion = m_championIdentifier.empty() ? nullptr : campaign.GetChampion(m_championIdentifier);
}

::DebriefingState State::ToHistoryEntry() const {
    ::DebriefingState entry;
    // The history entry owns copies of the dead members, so it stays valid after the originals are
    // taken out of the crew. It reads the lists as they stand now, so members spared by a cheat
    // are not recorded as dead.
    for (const CrewMemberData* member : m_deadCrew)
        if (member) entry.m_deadCrew.push_back(std::make_unique<CrewMemberData>(*member));
    entry.m_missionComplete = m_missionComplete;
    entry.m_shipDestroyed = m_shipDestroyed;
    return entry;
}

std::string State::Describe() const {
    std::ostringstream out;
    // The mission handle may resolve to nothing, so the summary has a fallback name. The rescued
    // member and the champion are added only when the state has them.
    const MissionDataBase* mission = m_missionData.Get();
    out << "mission " << (mission ? mission->GetName() : std::string("(none)")) << ", seed " << m_seed
        << (m_missionComplete ? ", complete" : ", not complete") << (m_shipDestroyed ? ", ship destroyed" : "")
        << ", xp " << m_xpGained << ", optional " << m_optionalCompletions.size() << ", dead " << m_deadCrew.size()
        << ", missing " << m_missingCrew.size();
    if (m_rescuedCrewMember)
        out << ", rescued " << m_rescuedCrewMember->GetFirstName() << " " << m_rescuedCrewMember->GetSecondName();
    if (!m_championIdentifier.empty())
        out << ", champion " << m_championIdentifier << (m_championWasDefeated ? " defeated" : " not defeated");
    return out.str();
}

void DebriefingScreenController::SetDebriefingState(DebriefingState state) {
    // The state is moved in first and the cheat mode applied to the stored copy, so what the
    // stages and OutcomeScore read already has the spared crew and ship removed. With no current
    // save it counts as no cheat, which still records the losses.
    m_state = std::move(state);
    m_hasState = true;
    const SaveData* save = campaign_context::CurrentSave();
    m_state.ApplyCheatMode(save ? save->GetCurrentCheatMode() : SaveData::CheatMode::None);
}

void DebriefingScreenController::NewsItems::VisitFields(engine::FieldVisitor& v) {
    // All() hands out const pointers so that it can serve const callers too. This object is not
    // const here, so casting the const away to let the visitor write the strings is well defined.
    for (auto& [name, value] : All())
        engine::IdentifierField<TVStudioCatalogueItemBase>(v, name, *const_cast<std::string*>(value), "news item");
}

// Pairs the field names with the strings they belong to, and is the one list VisitFields walks: an
// item added to the struct but not here would not be visited. The pointers lead into this object
// and must not outlive it.
std::vector<std::pair<const char*, const std::string*>> DebriefingScreenController::NewsItems::All() const {
    return {{"m_legendaryCrewDeathNews", &m_legendaryCrewDeathNews},
            {"m_highLevelCrewDeathNews", &m_highLevelCrewDeathNews},
            {"m_regularCrewDeathNews", &m_regularCrewDeathNews},
            {"m_regularCrewDeathNewsMulti", &m_regularCrewDeathNewsMulti},
            {"m_shipLostNews", &m_shipLostNews},
            {"m_shipLostNewsSurvivors", &m_shipLostNewsSurvivors},
            {"m_shipLostNewsSurvivorsAll", &m_shipLostNewsSurvivorsAll},
            {"m_shipLostNewsFailure", &m_shipLostNewsFailure},
            {"m_shipLostNewsSurvivorsFailure", &m_shipLostNewsSurvivorsFailure},
            {"m_shipLostNewsSurvivorsAllFailure", &m_shipLostNewsSurvivorsAllFailure},
            {"m_crewRescuedNews", &m_crewRescuedNews},
            {"m_championDefeatedNews", &m_championDefeatedNews},
            {"m_championEncounteredNews", &m_championEncounteredNews},
            {"m_championDefeatedNewsAndroid", &m_championDefeatedNewsAndroid},
            {"m_championEncounteredNewsAndroid", &m_championEncounteredNewsAndroid},
            {"m_newUnlocksCrew", &m_newUnlocksCrew},
            {"m_newUnlocksShip", &m_newUnlocksShip},
            {"m_mostlyWinsNews", &m_mostlyWinsNews},
            {"m_mostlyLossesNews", &m_mostlyLossesNews}};
}

void DebriefingScreenController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_continueButton", m_continueButton);
    engine::Field(v, "m_fastForwardButton", m_fastForwardButton);
    engine::Field(v, "m_continueButtonEnable", m_continueButtonEnable);
    engine::Field(v, "m_fastForwardButtonEnable", m_fastForwardButtonEnable);
    engine::Field(v, "m_missionResultHierarchy", m_missionResultHierarchy);
    engine::Field(v, "m_missionObjectiveResultTemplate", m_missionObjectiveResultTemplate);
    engine::Field(v, "m_missionOptionalObjectiveResultTemplate", m_missionOptionalObjectiveResultTemplate);
    engine::Field(v, "m_championObjectiveResultTemplate", m_championObjectiveResultTemplate);
    engine::Field(v, "m_shipStatusEnable", m_shipStatusEnable);
    engine::Field(v, "m_shipStatusBackgroundHide", m_shipStatusBackgroundHide);
    engine::Field(v, "m_shipStatusBackgroundReturned", m_shipStatusBackgroundReturned);
    engine::Field(v, "m_shipStatusBackgroundDestroyed", m_shipStatusBackgroundDestroyed);
    engine::Field(v, "m_shipStatusDelay", m_shipStatusDelay);
    engine::Field(v, "m_preObjectiveAppear", m_preObjectiveAppear);
    engine::Field(v, "m_messHallAmbientMusic", m_messHallAmbientMusic);
    engine::Field(v, "m_newSkillsHierarchy", m_newSkillsHierarchy);
    engine::Field(v, "m_newSkillsObjectTemplate", m_newSkillsObjectTemplate);
    engine::Field(v, "m_crewResultHierarchy", m_crewResultHierarchy);
    engine::Field(v, "m_crewResultTemplate", m_crewResultTemplate);
    engine::Field(v, "m_crewResultScrollableArea", m_crewResultScrollableArea);
    engine::Field(v, "m_interCrewDelay", m_interCrewDelay);
    engine::Field(v, "m_newUnlocksHierarchy", m_newUnlocksHierarchy);
    engine::Field(v, "m_newUnlockTemplate", m_newUnlockTemplate);
    engine::Field(v, "m_missionResultVerticalLayout", m_missionResultVerticalLayout);
    engine::Field(v, "m_missionResultOptionalGridLayout", m_missionResultOptionalGridLayout);
    engine::Field(v, "m_crewResultVerticalLayout", m_crewResultVerticalLayout);
    engine::Field(v, "m_skillVerticalLayout", m_skillVerticalLayout);
    engine::Field(v, "m_skillScrollableArea", m_skillScrollableArea);
    engine::Field(v, "m_newUpgradesVerticalLayout", m_newUpgradesVerticalLayout);
    engine::Field(v, "m_upgradesScrollableArea", m_upgradesScrollableArea);
    engine::Field(v, "m_returningCrewPositionsStart", m_returningCrewPositionsStart);
    engine::Field(v, "m_returningCrewPositionsEnd", m_returningCrewPositionsEnd);
    engine::Field(v, "m_rescuedCrewHierarchy", m_rescuedCrewHierarchy);
    engine::Field(v, "m_rescuedCrewVerticalLayout", m_rescuedCrewVerticalLayout);
    // The news items are visited through the same visitor, without a field name of their own
    // around them, so their names share one level with the controller's fields and must not clash
    // with them.
    m_news.VisitFields(v);
    engine::Field(v, "m_shipNameText", m_shipNameText);
    engine::Field(v, "m_shipPortraitRenderer", m_shipPortraitRenderer);
    engine::Field(v, "m_missionResultCamera", m_missionResultCamera);
    engine::Field(v, "m_shipStatusCamera", m_shipStatusCamera);
    engine::Field(v, "m_crewStatusCamera", m_crewStatusCamera);
    engine::Field(v, "m_crewUnlockedCamera", m_crewUnlockedCamera);
    engine::Field(v, "m_rescuedCrewCamera", m_rescuedCrewCamera);
    engine::Field(v, "m_fader", m_fader);
    engine::Field(v, "m_scrollableAreaDebriefObjectives", m_scrollableAreaDebriefObjectives);
    engine::Field(v, "m_scrollBarDisplayObjectives", m_scrollBarDisplayObjectives);
    engine::Field(v, "m_statusBar", m_statusBar);
}

// Weighs the mission against its cost: 3 for completing it, minus 2 for a lost ship, 1 for a dead
// member and half for a missing one, rounded up. A completed mission with the ship lost, one dead
// and one missing gives 3 - 2 - 1 - 1 = -1. DoSequence picks the mood of the screen from the
// result.
int32_t DebriefingScreenController::OutcomeScore(const DebriefingState& state) {
    const auto missing = static_cast<int32_t>(state.m_missingCrew.size());
    return (state.m_missionComplete ? 3 : 0) - (state.m_shipDestroyed ? 2 : 0) -
           static_cast<int32_t>(state.m_deadCrew.size()) - (missing + 1) / 2;
}

// Takes the rarity as a plain integer and casts it back to the enum. A rarity without a case of
// its own, or a value outside the enum, gets 1.5, the lowest of the four exponents. The result is
// passed to the card's DoShowStatus.
float DebriefingScreenController::WheelExponent(int32_t rarity) {
    switch (static_cast<CrewMemberData::Rarity>(rarity)) {
        case CrewMemberData::Rarity::Rare:
            return 1.6f;
        case CrewMemberData::Rarity::UltraRare:
            return 1.75f;
        case CrewMemberData::Rarity::Legendary:
            return 2.0f;
        default:
            return 1.5f;
    }
}

void DebriefingScreenController::OnEnable() {
    // Enabling the object again must not start a second sequence, which would pay the rewards
    // twice. Without a state it returns before m_started is set, so a later enable can still begin
    // the debriefing.
    if (m_started || !m_hasState) return;
    m_started = true;
    SetFastForwarding(false);
    if (UISelectable* button = m_continueButton.Get())
        m_continueSubscription =
            engine::SubscribeWhileAlive(button->OnClick, this, &DebriefingScreenController::Continue);
    if (TwoStateButton* button = m_fastForwardButton.Get())
        m_fastForwardSubscription =
            engine::SubscribeWhileAlive(button->OnClick, static_cast<const engine::Object*>(this),
                                        [this] { SetFastForwarding(!m_isFastForwarding); });
    SetShipNameText();
    StartRoutine(DoSequence());
}

void DebriefingScreenController::OnDestroy() {
    // Balances the Use call in ShowShipPortrait, so the photo is not kept in use after the screen
    // has gone. The handle is emptied afterwards so that the release cannot be repeated.
    if (m_shipPortraitTextureInUse) m_shipPortraitTextureInUse->StopUse();
    m_shipPortraitTextureInUse.reset();
    if (UISelectable* button = m_continueButton.Get()) button->OnClick.Unsubscribe(m_continueSubscription);
    if (TwoStateButton* button = m_fastForwardButton.Get()) button->OnClick.Unsubscribe(m_fastForwardSubscription);
}

// Changes the flag and the button's highlight together. Setting m_isFastForwarding directly would
// leave the button showing the wrong state.
void DebriefingScreenController::SetFastForwarding(bool on) {
    m_isFastForwarding = on;
    if (TwoStateButton* button = m_fastForwardButton.Get()) button->SetHighlighted(on);
}

void DebriefingScreenController::SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Leaves the text as it is when there is no text part or no save. It runs once at the start and
// again in DoShipStatus, so the name is up to date when the ship is shown.
void DebriefingScreenController::SetShipNameText() {
    TextSetter* text = m_shipNameText.Get();
    SaveData* save = campaign_context::CurrentSave();
    if (text && save)
        text->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(save->GetShipUpgradeData().GetShipName())));
}

void DebriefingScreenController::ShowShipPortrait() {
    engine::Renderer* renderer = m_shipPortraitRenderer.Get();
    SaveData* save = campaign_context::CurrentSave();
    if (!renderer || !save) return;
    // Its own copy: the shared portrait material shows other pictures elsewhere.
    engine::Material* material = renderer->GetMaterial();
    // An earlier photo is released before its pointer is replaced, since afterwards nothing here
    // could balance its Use call. The new photo is put in use before its texture is asked for, and
    // OnDestroy releases it. A ship without a photo gets a null texture, which clears any earlier
    // picture.
    if (m_shipPortraitTextureInUse) m_shipPortraitTextureInUse->StopUse();
    m_shipPortraitTextureInUse = save->GetShipUpgradeData().GetPhoto();
    if (m_shipPortraitTextureInUse) m_shipPortraitTextureInUse->Use();
    if (material)
        material->SetMainTexture(m_shipPortraitTextureInUse ? m_shipPortraitTextureInUse->GetTexture() : nullptr);
}

// Waits for a time that the fast-forward button can shorten midway, because the factor is chosen
// anew on each frame. A time of zero or less returns without waiting a frame. The end falls on a
// frame boundary, so a wait can run slightly long, and the excess is not carried into the next
// one.
engine::Routine DebriefingScreenController::YieldFastForward(float time) {
    float left = time;
    while (left > 0.0f) {
        co_await engine::NextFrame();
        left -= static_cast<float>(engine::Time::DeltaTime()) * (m_isFastForwarding ? c_fastForwardFactor : 1.0f);
    }
}

engine::Routine DebriefingScreenController::WaitForContinue() {
    SetFastForwarding(false);
    // Cleared before the wait so that an earlier click cannot end this one at once.
    // Fast-forwarding is switched off as well, so it does not carry over into the next stage.
    m_continueClicked = false;
    m_waitingForContinue = true;
    SetShown(m_continueButtonEnable, true);
    SetShown(m_fastForwardButtonEnable, false);
    while (!m_continueClicked) co_await engine::NextFrame();
    m_waitingForContinue = false;
    // Only the continue button is put away here. The fast-forward button stays hidden until
    // SetFastForwardEnabled, which is why stages that follow a wait call that first.
    SetShown(m_continueButtonEnable, false);
}

void DebriefingScreenController::SetFastForwardEnabled() {
    SetFastForwarding(false);
    SetShown(m_fastForwardButtonEnable, true);
}

engine::Routine DebriefingScreenController::SwitchToCamera(engine::GameObject* camera, bool fade) {
    // Asking for the camera already in use does nothing, not even the fade.
    if (camera == m_currentCamera.Get()) co_return;
    // Held as a handle across the fade, because the object could be destroyed while the routine is
    // suspended and a raw pointer would then dangle.
    engine::Handle<engine::GameObject> next(camera);
    if (fade) {
        if (engine::GameObject* fader = m_fader.Get()) {
            // Switched off first so that the activation that follows begins from an inactive
            // fader, even if an earlier fade left it on.
            fader->SetActive(false);
            Common::ActivationExtensions::CustomActivate(*fader, true);
        }
        // The fade's own time: fast-forwarding does not shorten it.
        co_await engine::WaitSeconds(c_fadeSwitchDelay);
    }
    // The old camera goes off before the new one comes on, so the two are not active together.
    // After a fade this happens c_fadeSwitchDelay seconds in, so that delay has to fit the fader's
    // timing.
    if (engine::GameObject* current = m_currentCamera.Get()) current->SetActive(false);
    m_currentCamera = next;
    if (engine::GameObject* now = next.Get()) now->SetActive(true);
}

void DebriefingScreenController::SwitchOffCamera() {
    if (engine::GameObject* current = m_currentCamera.Get()) current->SetActive(false);
    // Emptying the handle matters as much as switching the camera off: SwitchToCamera would
    // otherwise take a request for the same camera as already met and leave it off.
    m_currentCamera = engine::Handle<engine::GameObject>();
}

// Builds one line or card from a template and returns null if there is no template, no content
// library or no instance, so callers have to check. The parent is the layout's object if there is
// a layout, else the fallback, else this controller's own object. A successful call also plays the
// appearing sound, so callers need not.
engine::GameObject* DebriefingScreenController::AddEntry(engine::Template* source, VerticalLayout* layout,
                                                         engine::GameObject* fallbackParent, ScrollableArea* area) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!source || !content) return nullptr;
    engine::GameObject* parent = layout ? &layout->GetGameObject() : fallbackParent ? fallbackParent : &GetGameObject();
    engine::GameObject* entry = content->Instantiate(*source, parent, GetGameObject().GetScene());
    if (!entry) return nullptr;
    if (layout) layout->AddChild(*entry);
    if (area) {
        if (auto* part = entry->GetComponentInChildren<ScrollableUISelectable>(true)) part->SetScrollArea(area);
        // Refreshed after the entry has joined the layout, so that the scroll bounds take it into
        // account.
        area->RefreshBounds();
    }
    m_createdEntries.emplace_back(entry);
    engine::Audio::PostEvent("LIGHT_ELEMENT_APPEAR", &GetGameObject());
    return entry;
}

// Gives null when the campaign data is absent or is of another kind than a mission. The stages
// then go on without a mission line.
CampaignMissionData* DebriefingScreenController::GetCampaignMission() const {
    return dynamic_cast<CampaignMissionData*>(m_state.m_campaignData.Get());
}

engine::Routine DebriefingScreenController::DoSequence() {
    SaveData* save = campaign_context::CurrentSave();
    ShowShipPortrait();
    const CampaignMissionData* mission = GetCampaignMission();
    const int32_t score = OutcomeScore(m_state);
    DebriefingOutcomeMusic* music = m_messHallAmbientMusic.Get();
    // The bands are above 1, from 0 to 1, and below 0. A completed mission with the ship lost
    // scores 3 - 2 = 1 and is neutral, as is a failed one without losses at 0. Completing the
    // final mission counts as good whatever it cost.
    if (score > 1 || (mission && mission->IsFinalMission() && m_state.m_missionComplete)) {
        engine::Audio::PostEvent("DEBRIEF_GOOD", &GetGameObject());
        if (music) music->SetPositiveOutcome();
    } else if (score < 0) {
        engine::Audio::PostEvent("DEBRIEF_BAD", &GetGameObject());
        if (music) music->SetNegativeOutcome();
    } else {
        engine::Audio::PostEvent("DEBRIEF_NEUTRAL", &GetGameObject());
        if (music) music->SetNeutralOutcome();
    }
    // Must be read before DoMissionStatus, whose lines pay research into the save. Read later, the
    // starting value would include the rewards and DoEquipmentUnlocks would find nothing newly
    // reached.
    m_researchAtStart = save ? save->GetResearch() : 0;
    // Clears the spawned crew out first, as DoSingleCrewStatus later spawns the survivors again
    // one by one and walks them in.
    if (BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance()) spawner->ClearAll();
    const SaveData::CheatMode cheat = save ? save->GetCurrentCheatMode() : SaveData::CheatMode::None;
    // The ship stage is left out under ShipOnly and ShipAndCrew, the two modes in which
    // ApplyCheatMode spares the ship.
    const bool shipStage = cheat == SaveData::CheatMode::None || cheat == SaveData::CheatMode::CrewOnly;
    const CurrentGameState* game = CurrentGameState::Instance();
    // A simulated mission shows its result lines with rewards of zero and then ends by its own
    // finalising step, without the ship, crew, unlock and rescue stages.
    if (game && game->IsSimulating()) {
        SetFastForwardEnabled();
        co_await DoMissionStatus(true);
        co_await WaitForContinue();
        FinaliseSimulate();
        co_return;
    }
    SetFastForwardEnabled();
    co_await DoMissionStatus(false);
    if (shipStage) co_await DoShipStatus();
    co_await WaitForContinue();
    SetFastForwardEnabled();
    co_await DoCrewStatus();
    co_await WaitForContinue();
    co_await SwitchToCamera(m_crewUnlockedCamera.Get(), true);
    // These two stages wait for the continue button themselves, and only if they have something to
    // show, so no wait follows them here. The skills need the finished cards of DoCrewStatus, and
    // the equipment needs the research already paid.
    co_await DoSkillUnlocks();
    co_await DoEquipmentUnlocks();
    SetShown(m_statusBar, false);
    if (m_state.GetRescuedCrewMember()) {
        co_await SwitchToCamera(m_rescuedCrewCamera.Get(), true);
        co_await DoRescue();
    }
    Finalise();
}

engine::Routine DebriefingScreenController::DoMissionStatus(bool simulating) {
    co_await SwitchToCamera(m_missionResultCamera.Get(), false);
    SetShown(m_missionResultHierarchy, true);
    co_await YieldFastForward(m_preObjectiveAppear);
    CampaignMissionData* mission = GetCampaignMission();
    // A mission that is about the champion alone gets no line of its own, as the champion's line
    // below stands for it. If no champion is named, the ordinary line is shown after all, so the
    // list is not left without a result.
    const bool championOnly = mission && mission->IsChampionObjectiveOnly() && !m_state.m_championIdentifier.empty();
    if (mission && !championOnly) {
        // A dynamic mission takes its objective text from the generated mission data together with
        // the seed. Other missions pass null.
        MissionDataBase* generated = mission->IsDynamic() ? m_state.m_missionData.Get() : nullptr;
        ProcessedStringPtr description = mission->GetDebriefingObjectiveText(generated, m_state.m_seed);
        // Zero rewards are passed for a simulation because DoStatus pays what it is given; hiding
        // the numbers alone would not keep them out of the save. The seed goes into both reward
        // calls, and the research also depends on how often the mission has been completed.
        const int32_t research =
            simulating ? 0 : mission->GetRewardsResearch(m_state.m_seed, m_state.m_timesMissionCompleted);
        const int32_t credits = simulating ? 0 : mission->GetRewardsCredits(m_state.m_seed);
        if (engine::GameObject* entry = AddEntry(m_missionObjectiveResultTemplate, m_missionResultVerticalLayout.Get(),
                                                 m_missionResultHierarchy.Get()))
            if (auto* line = entry->GetComponent<DebriefingObjectiveDisplay>()) {
                // Built before the await: the text's shared pointer must not be made inside it.
                engine::Routine status =
                    line->DoStatus(description, m_state.m_missionComplete, research, credits, *this);
                co_await status;
            }
    }
    if (!m_state.m_championIdentifier.empty()) {
        const ReravidChampionData* champion = m_state.m_champion;
        if (!champion)
            DebugLogWrapper::LogWarning(
                "[DEBRIEF] Unknown champion '" + m_state.m_championIdentifier + "': shown with a placeholder", this);
        // An unknown champion still gets a line but brings no reward. Note that DoShowStatus takes
        // the credits before the research, while DoStatus takes them the other way round.
        const int32_t credits = simulating || !champion ? 0 : champion->GetRewardCredits();
        const int32_t research = simulating || !champion ? 0 : champion->GetRewardResearch();
        if (engine::GameObject* entry = AddEntry(m_championObjectiveResultTemplate, m_missionResultVerticalLayout.Get(),
                                                 m_missionResultHierarchy.Get()))
            if (auto* line = entry->GetComponent<DebriefingChampionObjectiveDisplay>())
                co_await line->DoShowStatus(champion, *this, m_state.m_championWasDefeated, credits, research);
    }
    // More lines than the grid shows at once: the bar says there is more to scroll to.
    if (m_state.m_optionalCompletions.size() > c_optionalLinesShown) SetShown(m_scrollBarDisplayObjectives, true);
    // The list holds completed objectives, so success is passed as true. The lines are awaited one
    // after another, which keeps the sounds and payments in list order instead of overlapping.
    for (const OptionalObjectiveCompletion& completion : m_state.m_optionalCompletions) {
        engine::GameObject* entry =
            AddEntry(m_missionOptionalObjectiveResultTemplate, m_missionResultOptionalGridLayout.Get(),
                     m_missionResultHierarchy.Get(), m_scrollableAreaDebriefObjectives.Get());
        auto* line = entry ? entry->GetComponent<DebriefingObjectiveDisplay>() : nullptr;
        if (!line) continue;
        engine::Routine status =
            line->DoStatus(campaign_context::Text(completion.m_namedText), true, simulating ? 0 : completion.m_research,
                           simulating ? 0 : completion.m_credits, *this);
        co_await status;
    }
}

engine::Routine DebriefingScreenController::DoShipStatus() {
    SetShipNameText();
    co_await SwitchToCamera(m_shipStatusCamera.Get(), true);
    SetShown(m_shipStatusEnable, true);
    engine::Audio::PostEvent("LIGHT_ELEMENT_APPEAR", &GetGameObject());
    co_await YieldFastForward(m_shipStatusDelay);
    // The neutral background makes way for exactly one of the two results. A ship spared by a
    // cheat does not reach this stage, so the destroyed flag read here is the real outcome.
    SetShown(m_shipStatusBackgroundHide, false);
    if (m_state.m_shipDestroyed) {
        engine::Audio::PostEvent("DEBRIEF_SHIP_DESTROYED", &GetGameObject());
        SetShown(m_shipStatusBackgroundDestroyed, true);
    } else {
        engine::Audio::PostEvent("DEBRIEF_SHIP_REPAIRED", &GetGameObject());
        SetShown(m_shipStatusBackgroundReturned, true);
    }
}

engine::Routine DebriefingScreenController::DoCrewStatus() {
    co_await SwitchToCamera(m_crewStatusCamera.Get(), true);
    SetShown(m_missionResultHierarchy, false);
    SetShown(m_crewResultHierarchy, true);
    co_await YieldFastForward(m_preObjectiveAppear);
    SaveData* save = campaign_context::CurrentSave();
    if (!save) co_return;
    // The crew list does not change during the stage: removals wait for the finalise step.
    const std::vector<CrewMemberData*> crew = [&] {
        std::vector<CrewMemberData*> out;
        for (auto& member : save->GetAllCrew()) out.push_back(member.get());
        return out;
    }();
    // The first pass reveals the fates one at a time and has to finish before the second, because
    // SortMember fills m_crewToRemove during it.
    for (size_t i = 0; i < crew.size(); ++i) co_await DoSingleCrewStatus(crew[i], static_cast<int32_t>(i));
    bool first = true;
    for (CrewMemberData* member : crew) {
        // Lost members get no experience. Those saved from their pods are not on this list, so
        // they are paid like the rest.
        if (std::find(m_crewToRemove.begin(), m_crewToRemove.end(), member) != m_crewToRemove.end()) continue;
        auto card = m_createdLevelDisplays.find(member);
        if (card == m_createdLevelDisplays.end() || !card->second) continue;
        // The pause falls between cards, not before the first. DoXPUp is not awaited, so a card
        // may still be counting when the next one starts.
        if (!first) co_await YieldFastForward(m_interCrewDelay);
        first = false;
        if (DebriefingCharacterLevelUpDisplay* display = card->second.Get()) display->DoXPUp(m_state.m_xpGained);
    }
    // Because the cards count on their own, the stage polls them until none is still giving
    // experience. Ending sooner would let the skill stage read the unlocks before the cards were
    // done. A card that no longer exists is passed over and cannot hold up the wait.
    auto paying = [this] {
        for (const auto& card : m_crewCards)
            if (const DebriefingCharacterLevelUpDisplay* display = card.Get(); display && display->IsGivingXP())
                return true;
        return false;
    };
    while (paying()) co_await engine::NextFrame();
}

engine::Routine DebriefingScreenController::DoSingleCrewStatus(CrewMemberData* member, int32_t index) {
    engine::GameObject* entry = AddEntry(m_crewResultTemplate, m_crewResultVerticalLayout.Get(),
                                         m_crewResultHierarchy.Get(), m_crewResultScrollableArea.Get());
    DebriefingCharacterLevelUpDisplay* card =
        entry ? entry->GetComponent<DebriefingCharacterLevelUpDisplay>() : nullptr;
    const bool dead = m_state.IsCrewMemberDead(member);
    const bool missing = m_state.IsCrewMemberMissing(member);
    // Stays false if no card could be made, and SortMember then treats a missing member as lost.
    bool saved = false;
    if (card) {
        card->SetUp(*member, *this, false);
        // The map finds a member's card for the experience pass, while m_crewCards keeps the cards
        // in order for the wait and for the skill stage.
        m_createdLevelDisplays[member] = card;
        m_crewCards.emplace_back(card);
        const float chance = missing ? m_state.GetSurvivalChance(member) : 0.0f;
        const float base = missing ? m_state.GetSurvivalChanceBase(member) : 0.0f;
        // The card plays out the member's fate, and the result is read only once that has ended.
        // The chances are passed as zero for a member who is not missing.
        co_await card->DoShowStatus(dead, missing, chance, base,
                                    WheelExponent(static_cast<int32_t>(member->GetRarity())));
        saved = card->WasRescued();
    }
    // Has to come before the check below, which decides from m_crewToRemove whether the member
    // walks back in.
    SortMember(*member, dead, missing, saved);
    if (std::find(m_crewToRemove.begin(), m_crewToRemove.end(), member) == m_crewToRemove.end()) {
        if (BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance()) {
            // Fewer positions than crew is refused by the content check; here it clamps.
            const size_t starts = m_returningCrewPositionsStart.size(), ends = m_returningCrewPositionsEnd.size();
            if (starts > 0 && ends > 0) {
                // The index is the place in the whole crew list, lost members included, so their
                // positions stay empty: with the second of three dead, positions 0 and 2 are used.
                // Past the end the last position is shared, so with 4 positions index 5 becomes 3.
                const size_t i = static_cast<size_t>(index);
                engine::GameObject* from = m_returningCrewPositionsStart[std::min(i, starts - 1)].Get();
                engine::GameObject* to = m_returningCrewPositionsEnd[std::min(i, ends - 1)].Get();
                // The member has to be spawned before it can be moved, and is warped to the start
                // before being sent walking to the end.
                spawner->SpawnSingle(*member);
                if (from) spawner->WarpSingle(*member, &from->GetTransform());
                if (to) spawner->WalkSingle(*member, &to->GetTransform());
            }
        }
    }
    co_await YieldFastForward(m_interCrewDelay);
}

// Sorts a member by fate. Death is tested first, so someone marked both dead and missing counts as
// dead. m_crewToRemove takes the dead and the unsaved alike, while the second list holds only
// those certain to be dead. A member who is neither dead nor missing goes on no list.
void DebriefingScreenController::SortMember(CrewMemberData& member, bool dead, bool missing, bool savedByWheel) {
    if (dead) {
        m_crewToRemove.push_back(&member);
        m_crewToRemoveDefinitelyDead.push_back(&member);
        return;
    }
    if (!missing) return;
    if (savedByWheel) {
        m_crewRescuedInPods.push_back(&member);
        return;
    }
    m_crewToRemove.push_back(&member);
    const float r = engine::SharedRandom::Value();
    // The first unsaved member always goes on the list (r <= 1), later ones ever more rarely.
    if (r <= 1.0f / static_cast<float>(m_numAddedToRescuable + 1)) {
        if (SaveData* save = campaign_context::CurrentSave())
            save->AddToRescuableList(std::make_unique<CrewMemberData>(member));
        ++m_numAddedToRescuable;
    }
}

engine::Routine DebriefingScreenController::DoSkillUnlocks() {
    const SaveData* save = campaign_context::CurrentSave();
    // Without a save the mode is taken as Classic, so no skill is filtered out.
    const bool classicTagging = !save || save->GetTaggingMode() == SaveData::TaggingMode::Classic;
    std::vector<DebriefingCharacterLevelUpDisplay::SkillUnlock> pairs;
    for (const auto& holder : m_crewCards) {
        const DebriefingCharacterLevelUpDisplay* card = holder.Get();
        if (!card) continue;
        for (const auto& pair : card->GetUnlockSkills()) {
            if (!pair.first) continue;
            if (pair.first->IsTaggingRelatedSkill() && !classicTagging) continue;
            // A skill unlocked by several members is shown once, with the role from the first card
            // that has it. The list is short, so a plain search is enough and keeps the order of
            // the cards.
            if (std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == pair.first; })) continue;
            pairs.push_back(pair);
        }
    }
    // With nothing to show, the stage ends without a wait and leaves the crew results visible. The
    // later stages therefore hide that hierarchy themselves.
    if (pairs.empty()) co_return;
    SetShown(m_crewResultHierarchy, false);
    SetShown(m_newSkillsHierarchy, true);
    SetFastForwardEnabled();
    engine::Audio::PostEvent("LIGHT_ELEMENT_APPEAR", &GetGameObject());
    co_await YieldFastForward(m_preObjectiveAppear);
    if (VerticalLayout* layout = m_skillVerticalLayout.Get()) layout->ClearList(false);
    for (const auto& [skill, role] : pairs) {
        if (engine::GameObject* entry = AddEntry(m_newSkillsObjectTemplate, m_skillVerticalLayout.Get(),
                                                 m_newSkillsHierarchy.Get(), m_skillScrollableArea.Get()))
            if (auto* display = entry->GetComponent<DebriefingSkillUnlockDisplay>()) display->SetUp(role, skill);
        co_await YieldFastForward(m_interCrewDelay);
    }
    co_await WaitForContinue();
}

engine::Routine DebriefingScreenController::DoEquipmentUnlocks() {
    SaveData* save = campaign_context::CurrentSave();
    if (!save) co_return;
    const int32_t r0 = m_researchAtStart, r = save->GetResearch();
    // An unlock counts if the threshold lies above the starting research and at or below the
    // present one. Going from 100 to 150 takes in 120 and 150 but not 100, which had been reached
    // before. If the research did not change, nothing is crossed.
    auto crossed = [&](int32_t threshold) { return r0 < threshold && threshold <= r; };
    std::vector<const CrewEquipmentCatalogueItem*> gear;
    if (const CrewEquipmentCatalogue* catalogue = CrewEquipmentCatalogue::Instance()) {
        using Type = CrewEquipmentCatalogueItem::CrewEquipmentType;
        for (Type type : {Type::Clothing, Type::Headgear, Type::Boots, Type::Gloves, Type::HolsterItem})
            for (const CrewEquipmentCatalogueItem* item : catalogue->GetAllOfType(type, false))
                if (item && crossed(item->GetResearchUnlock())) {
                    // The save is told the type of the gear, not the item, so two new items of one
                    // type make the same call twice. This happens before the early return and the
                    // display, so the save is up to date whatever is shown.
                    save->UnlockCrewGear(static_cast<int32_t>(item->GetCrewEquipmentType()));
                    gear.push_back(item);
                }
    }
    std::vector<const ShipUpgradeEquippableCatalogueItem*> ship;
    if (ShipUpgradeEquippableCatalogue* catalogue = ShipUpgradeEquippableCatalogue::Instance())
        for (const ShipUpgradeEquippableCatalogueItem* item : catalogue->GetAllItems())
            if (item && crossed(item->GetResearchUnlockThreshold())) {
                save->UnlockShipUpgrades(static_cast<int32_t>(item->GetCategoryType()));
                ship.push_back(item);
            }
    if (gear.empty() && ship.empty()) co_return;
    const size_t g = gear.size(), s = ship.size();
    // At most one news item is queued, for the larger group, and only if that group has at least
    // two entries. Three gear and two ship items give the crew news, two of each give the ship
    // news because a tie goes to the ship, and one of each gives none.
    if (g >= 2 && g > s) QueueUnlockNews(m_news.m_newUnlocksCrew);
    if (s >= 2 && s >= g) QueueUnlockNews(m_news.m_newUnlocksShip);
    SetShown(m_newUnlocksHierarchy, true);
    // Both earlier hierarchies are hidden because either may still be showing: the crew results
    // stay up when the skill stage had nothing to show.
    SetShown(m_crewResultHierarchy, false);
    SetShown(m_newSkillsHierarchy, false);
    SetFastForwardEnabled();
    if (ScrollableArea* area = m_upgradesScrollableArea.Get()) area->ResetForRepopulate();
    engine::Audio::PostEvent("LIGHT_ELEMENT_APPEAR", &GetGameObject());
    co_await YieldFastForward(m_preObjectiveAppear);
    // Passes the mark number into the title text as its argument, so where the number stands is up
    // to the localised text.
    auto mark = [](const std::string& key, int32_t number) {
        return campaign_context::Text(key, {ProcessedString::Make(engine::Utf16::FromUtf8(std::to_string(number)))});
    };
    for (const CrewEquipmentCatalogueItem* item : gear) {
        if (engine::GameObject* entry = AddEntry(m_newUnlockTemplate, m_newUpgradesVerticalLayout.Get(),
                                                 m_newUnlocksHierarchy.Get(), m_upgradesScrollableArea.Get()))
            if (auto* card = entry->GetComponent<DebriefingUnlockGearDisplay>())
                card->SetUp(campaign_context::Text(item->GetNamedTextDescription()),
                            mark(item->GetNamedTextTitle(), item->GetMarkIndex()),
                            item->GetIcon() ? item->GetIcon() : item->GetIconVariant(0));
        co_await YieldFastForward(m_interCrewDelay);
    }
    for (const ShipUpgradeEquippableCatalogueItem* item : ship) {
        if (engine::GameObject* entry = AddEntry(m_newUnlockTemplate, m_newUpgradesVerticalLayout.Get(),
                                                 m_newUnlocksHierarchy.Get(), m_upgradesScrollableArea.Get()))
            if (auto* card = entry->GetComponent<DebriefingUnlockGearDisplay>())
                card->SetUp(campaign_context::Text(item->GetDescriptionNamedText()),
                            mark(item->GetNamedTextTitle(), item->GetMarkIndex()), item->GetIcon());
        co_await YieldFastForward(m_interCrewDelay);
    }
    co_await WaitForContinue();
}

// Shows the rescued member on the same card template as the crew, set up with true as its last
// argument where DoSingleCrewStatus passes false. The card is not added to m_crewCards and no
// status or experience is played on it, so the stage goes straight to the wait.
engine::Routine DebriefingScreenController::DoRescue() {
    // The skill and equipment stages may both have ended early, so any of these three could still
    // be visible and would show alongside the rescue.
    SetShown(m_crewResultHierarchy, false);
    SetShown(m_newUnlocksHierarchy, false);
    SetShown(m_newSkillsHierarchy, false);
    SetFastForwardEnabled();
    SetShown(m_rescuedCrewHierarchy, true);
    if (CrewMemberData* rescued = m_state.GetRescuedCrewMember())
        if (engine::GameObject* entry =
                AddEntry(m_crewResultTemplate, m_rescuedCrewVerticalLayout.Get(), m_rescuedCrewHierarchy.Get()))
            if (auto* card = entry->GetComponent<DebriefingCharacterLevelUpDisplay>())
                card->SetUp(*rescued, *this, true);
    co_await WaitForContinue();
}
