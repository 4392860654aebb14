/*
 * Runs the home base from opening to credits by switching scene objects and screens reached
 * through handles. OpenFromSlot either makes the intro cutscene or goes on to StartNormal, while
 * GoToDebrief is the separate way in after a mission. These entry points pick a sky first, and
 * each sky choice ends in SetEnvironment, which turns the matching environment on and the others
 * off. Save, mode and campaign are read afresh from campaign_context when needed, not kept here.
 * Handles are checked before use, so a base with only some of them set still runs the remaining
 * steps.
 */
#include "game/campaign/base/BattleStationGameFlow.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/base/BattleStationScreenHooks.h"
#include "game/campaign/base/BattlestationEnvironment.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/interface/screens/UIScreen.h"
#include "game/interface/screens/UIScreenManager.h"
#include "game/missions/MissionData.h"

VX_REGISTER_COMPONENT(BattleStationGameFlow);

// Only the wired references are visited. The running state (music cues, active sky, cutscene,
// pending flag) is left out and starts from its defaults.
void BattleStationGameFlow::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_battleStation", m_battleStation);
    engine::Field(v, "m_npcs", m_npcs);
    engine::Field(v, "m_ambientFighters", m_ambientFighters);
    engine::Field(v, "m_debriefScreen", m_debriefScreen);
    engine::Field(v, "m_debriefingScreen", m_debriefingScreen);
    engine::Field(v, "m_navigation", m_navigation);
    engine::Field(v, "m_startArea", m_startArea);
    engine::Field(v, "m_startAreaNotFullCrew", m_startAreaNotFullCrew);
    engine::Field(v, "m_solarSystemEnvironment", m_solarSystemEnvironment);
    engine::Field(v, "m_deepSpaceEnvironment", m_deepSpaceEnvironment);
    engine::Field(v, "m_reravidNebulaEnvironment", m_reravidNebulaEnvironment);
    engine::Field(v, "m_alphaCentauriEnvironment", m_alphaCentauriEnvironment);
    engine::Field(v, "m_cutsceneScreen", m_cutsceneScreen);
    engine::Field(v, "m_creditsScreen", m_creditsScreen);
    engine::Field(v, "m_briefingScreen", m_briefingScreen);
    engine::Field(v, "m_shipUpgradeScreen", m_shipUpgradeScreen);
    engine::Field(v, "m_wormholeDrive", m_wormholeDrive);
    engine::Field(v, "m_letterbox", m_letterbox);
    engine::Field(v, "m_cameras", m_cameras);
}

// The event may start several cues, and each draws its own position between 0.2 and 0.5. Without
// an audio layer the music event is still posted, but no position is set.
void BattleStationGameFlow::OnEnable() {
    m_ambientMusicCue = engine::Audio::PostEvent(c_musicStartEvent, &GetGameObject());
    if (engine::AudioLayer* audio = engine::AudioLayer::Current())
        for (engine::AudioCueId cue : m_ambientMusicCue)
            audio->SetCuePosition(cue, engine::SharedRandom::Range(c_musicStartMin, c_musicStartMax));
}

// The stop event is posted on the same game object as the start event. The cue list is emptied so
// that no ids of the stopped music are kept.
void BattleStationGameFlow::OnDisable() {
    engine::Audio::PostEvent(c_musicStopEvent, &GetGameObject());
    engine::Audio::PostEvent("SCENE_EXIT", &GetGameObject());
    m_ambientMusicCue = {};
}

// Carries out an OpenFromSlot that came too early. With none pending nothing is opened here, which
// leaves the base free for GoToDebrief.
void BattleStationGameFlow::Start() {
    if (m_openFromSlotPending) DoOpenFromSlot();
}

void BattleStationGameFlow::OpenFromSlot() {
    // Set before the HasStarted check, so that a call made too early is remembered. DoOpenFromSlot
    // clears it first thing, so one request is not carried out twice.
    m_openFromSlotPending = true;
    if (HasStarted()) DoOpenFromSlot();
}

void BattleStationGameFlow::DoOpenFromSlot() {
    m_openFromSlotPending = false;
    SaveData* save = campaign_context::CurrentSave();
    const GameMode* mode = campaign_context::CurrentMode();
    engine::Template* cutscene = mode ? mode->GetIntroCutscene() : nullptr;
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    // The cutscene needs all four: a save, no completed mission in it, a cutscene from the mode
    // and a content library to make it with. A save with one completed mission, for example, goes
    // straight to StartNormal.
    if (save && save->GetCompletedMissions().empty() && cutscene && content) {
        SetEnvironment(AreaData::CampaignArea::SolarSystem);
        // The hub cameras go off before the cutscene is made, so both are not rendering together.
        // Only a failed instantiation turns them on again in this method.
        SetCameraEnabled(false);
        m_cutscene = content->Instantiate(*cutscene, nullptr, GetGameObject().GetScene());
        // Leaving here skips StartNormal, so the start area, the briefing reset and the
        // ship-upgrade set-up do not happen on the cutscene path until StartNormal is called.
        if (m_cutscene) return;
        DebugLogWrapper::LogError("[BASE] The game mode's new-game cutscene could not be made", this);
        SetCameraEnabled(true);
    }
    StartNormal();
}

void BattleStationGameFlow::StartNormal() {
    SetEnvironmentFromNextMission();
    if (BattleStationNavigation* navigation = m_navigation.Get()) {
        SaveData* save = campaign_context::CurrentSave();
        const GameMode* mode = campaign_context::CurrentMode();
        // A missing save or mode counts as short of crew. With four required roles and three crew
        // members the sizes differ, so m_startAreaNotFullCrew is chosen.
        const bool fullCrew = save && mode && save->GetAllCrew().size() == mode->GetRequiredRoles().size();
        BattleStationArea* area = fullCrew ? m_startArea.Get() : m_startAreaNotFullCrew.Get();
        if (area) navigation->GoToArea(area);
    }
    if (BattleStationBriefingScreenHook* briefing = GetBriefingScreen()) {
        briefing->Reset();
        briefing->SelectMission(nullptr);
    }
    if (BattleStationShipUpgradeScreenHook* upgrades = GetShipUpgradeScreen()) upgrades->SetUpInitial();
}

// Two handles are involved: m_debriefingScreen is the controller that takes the record,
// m_debriefScreen the UIScreen that is shown. The record is handed over before ShowScreen, so the
// controller already holds it when the screen opens. Each step is skipped on its own if its handle
// is unset.
void BattleStationGameFlow::GoToDebrief(const DebriefingScreenController::DebriefingState& missionState) {
    DebugLogWrapper::Log("GoToDebrief: " + missionState.Describe(), this);
    SetEnvironmentFromMission(missionState.m_missionData.Get());
    if (DebriefingScreenController* screen = m_debriefingScreen.Get()) screen->SetDebriefingState(missionState);
    if (BattleStationShipUpgradeScreenHook* upgrades = GetShipUpgradeScreen()) upgrades->SetUpInitial();
    if (const UIScreen* screen = m_debriefScreen.Get())
        if (UIScreenManager* screens = UIScreenManager::Instance()) screens->ShowScreen(*screen);
}

void BattleStationGameFlow::SetEnvironment(AreaData::CampaignArea area) {
    const std::pair<BattlestationEnvironment*, AreaData::CampaignArea> all[] = {
        {m_solarSystemEnvironment.Get(), AreaData::CampaignArea::SolarSystem},
        {m_deepSpaceEnvironment.Get(), AreaData::CampaignArea::DeepSpace},
        {m_reravidNebulaEnvironment.Get(), AreaData::CampaignArea::ReravidHomeworld},
        {m_alphaCentauriEnvironment.Get(), AreaData::CampaignArea::AlphaCentauri}};
    // Goes through all four skies rather than just the chosen one, because the sky shown before
    // has to be turned off as well. Unset handles are passed over.
    for (const auto& [environment, itsArea] : all) {
        if (environment == nullptr) continue;
        environment->SetAreaActive(itsArea == area);
        if (itsArea == area) m_activeEnvironment = environment;
    }
    const auto& names = engine::EnumNames<AreaData::CampaignArea>::names;
    const auto index = static_cast<size_t>(area);
    // The index is checked against the name table, so a value beyond it logs "?" instead of
    // reading past the end.
    DebugLogWrapper::Log(std::string("[BASE] Sky: ") + (index < names.size() ? names[index] : "?"), this);
}

void BattleStationGameFlow::SetEnvironmentFromMission(const MissionDataBase* mission) {
    // A null mission, one that is not a MissionData and one without a start area all end up at the
    // solar system. The cast of a null pointer simply gives null, so callers need not check first.
    const auto* data = dynamic_cast<const MissionData*>(mission);
    const AreaData* start = data ? data->GetStartArea() : nullptr;
    SetEnvironment(start ? start->GetCampaignArea() : AreaData::CampaignArea::SolarSystem);
}

void BattleStationGameFlow::SetEnvironmentFromNextMission() {
    const SaveData* save = campaign_context::CurrentSave();
    const GameMode* mode = campaign_context::CurrentMode();
    const CampaignData* campaign = campaign_context::CurrentCampaign();
    // Completion means that the mode's completion mission is among the save's completed ones; the
    // number of missions done plays no part. Without a save or a mode the campaign counts as not
    // complete.
    const bool complete = save && mode &&
                          std::find(save->GetCompletedMissions().begin(), save->GetCompletedMissions().end(),
                                    mode->GetCompletionMission()) != save->GetCompletedMissions().end();
    if (!complete && campaign) {
        const std::vector<CampaignMissionData*> offered = campaign->GetMissionSelection();
        // An empty selection or a null first entry falls through to the home sky below. Otherwise
        // the return keeps that home sky from replacing the mission's.
        if (!offered.empty() && offered.front()) {
            SetEnvironmentFromMission(offered.front()->GetMissionData(0));
            return;
        }
    }
    // Complete, or nothing offered: the campaign's home sky.
    const CurrentGameState* state = CurrentGameState::Instance();
    // With no mode or no game state to compare, the main campaign is assumed, which gives the
    // solar system.
    const bool mainMode = !mode || !state || mode->GetIdentifierName() == state->GetGameModeNameMainCampaign();
    SetEnvironment(mainMode ? AreaData::CampaignArea::SolarSystem : AreaData::CampaignArea::AlphaCentauri);
}

// Goes through CustomActivate, unlike the other switches here, which call SetActive directly.
void BattleStationGameFlow::SetLetterBoxEnabled(bool enabled) {
    if (engine::GameObject* letterbox = m_letterbox.Get())
        Common::ActivationExtensions::CustomActivate(*letterbox, enabled);
}

// The parameter says hidden while SetActive wants shown, hence the negation. The station and its
// people are switched together.
void BattleStationGameFlow::SetBattlestationHidden(bool hidden) {
    if (engine::GameObject* station = m_battleStation.Get()) station->SetActive(!hidden);
    if (engine::GameObject* npcs = m_npcs.Get()) npcs->SetActive(!hidden);
}

void BattleStationGameFlow::HideAmbientFighters(bool hidden) {
    if (engine::GameObject* fighters = m_ambientFighters.Get()) fighters->SetActive(!hidden);
}

// Takes enabled, not hidden as the two switches above do, so the value is passed on without
// negation.
void BattleStationGameFlow::SetWormholeDriveEnabled(bool enabled) {
    if (engine::GameObject* drive = m_wormholeDrive.Get()) drive->SetActive(enabled);
}

// A holder may carry a Camera, a VirtualCamera or both, and whichever is found is switched. The
// object itself stays active, so its other components are not affected.
void BattleStationGameFlow::SetCameraEnabled(bool enabled) {
    for (const auto& holder : m_cameras) {
        engine::GameObject* object = holder.Get();
        if (object == nullptr) continue;
        if (auto* camera = object->GetComponent<engine::Camera>()) camera->SetEnabled(enabled);
        if (auto* virtualCamera = object->GetComponent<engine::VirtualCamera>()) virtualCamera->SetEnabled(enabled);
    }
}

// The bar is hidden even when no credits screen is set, and nothing in this class shows it again.
void BattleStationGameFlow::DoCredits() {
    if (BattleStationNavigation* navigation = m_navigation.Get()) navigation->SetBarShown(false);
    if (const UIScreen* screen = m_creditsScreen.Get())
        if (UIScreenManager* screens = UIScreenManager::Instance()) screens->ShowScreen(*screen);
}

// The handle holds a plain component, so the hook is found by a cast at run time. The result is
// nullptr when the handle is unset or its component does not implement the hook; callers must
// check.
BattleStationBriefingScreenHook* BattleStationGameFlow::GetBriefingScreen() const {
    return dynamic_cast<BattleStationBriefingScreenHook*>(m_briefingScreen.Get());
}

// Found in the same way as the briefing hook, with the same nullptr result to check for.
BattleStationShipUpgradeScreenHook* BattleStationGameFlow::GetShipUpgradeScreen() const {
    return dynamic_cast<BattleStationShipUpgradeScreenHook*>(m_shipUpgradeScreen.Get());
}

BattlestationEnvironment* BattleStationGameFlow::GetActiveEnvironment() const { return m_activeEnvironment.Get(); }
