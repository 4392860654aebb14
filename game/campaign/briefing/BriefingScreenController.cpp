/*
 * Fills the briefing screen from the current campaign and save and turns clicks into a started
 * mission. Init gives each offered mission a random seed and a list entry; a click leads to
 * SelectMission, which asks the mission for its texts, rewards and hologram with that same seed,
 * and DoMissionStart hands the seed on. Missions and champions share one hologram, so choosing one
 * kind drops the other. Update steps the fade with two flags, model and map, which the selection
 * methods set. Once Init has run, it does nothing until Reset clears m_hasInitialised.
 */
#include "game/campaign/briefing/BriefingScreenController.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/campaign/base/BattleStationCrewMovementArea.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/briefing/BriefingChampionInfo.h"
#include "game/campaign/briefing/CampaignMapRoutePreviewDisplay.h"
#include "game/campaign/briefing/CampaignMissionStart.h"
#include "game/campaign/briefing/CampaignProgressBar.h"
#include "game/campaign/briefing/MissionAreaDangers.h"
#include "game/campaign/briefing/MissionSelectionButton.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/buttons/TwoStateButtonScrollableArea.h"
#include "game/interface/filters/UIInteractionFilterHookToEvent.h"
#include "game/interface/filters/UIInteractionFilterMask.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/interaction/UISelectableRenderTexturePassthrough.h"
#include "game/interface/layout/VerticalLayout.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/screens/StandardPopupHelper.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"

VX_REGISTER_COMPONENT(BriefingScreenController);

void BriefingScreenController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_missionVerticalLayout", m_missionVerticalLayout);
    engine::Field(v, "m_missionScrollableArea", m_missionScrollableArea);
    engine::Field(v, "m_missionButtonTemplate", m_missionButtonTemplate);
    engine::Field(v, "m_missionButtonTemplateAwayTeam", m_missionButtonTemplateAwayTeam);
    engine::Field(v, "m_missionSelectedHierarchy", m_missionSelectedHierarchy);
    engine::Field(v, "m_briefingText", m_briefingText);
    engine::Field(v, "m_missionTitleText", m_missionTitleText);
    engine::Field(v, "m_missionAdditionalText", m_missionAdditionalText);
    engine::Field(v, "m_playMissionButton", m_playMissionButton);
    engine::Field(v, "m_missionRewardCreditsText", m_missionRewardCreditsText);
    engine::Field(v, "m_missionRewardResearchText", m_missionRewardResearchText);
    engine::Field(v, "m_riskObjects", m_riskObjects);
    engine::Field(v, "m_movementArea", m_movementArea);
    engine::Field(v, "m_missionsHierarchy", m_missionsHierarchy);
    engine::Field(v, "m_championsHierarchy", m_championsHierarchy);
    engine::Field(v, "m_championIsSelectedHierarchy", m_championIsSelectedHierarchy);
    engine::Field(v, "m_championName", m_championName);
    engine::Field(v, "m_championDescription", m_championDescription);
    engine::Field(v, "m_championRewardResearch", m_championRewardResearch);
    engine::Field(v, "m_championRewardFunds", m_championRewardFunds);
    engine::Field(v, "m_championButtonTemplate", m_championButtonTemplate);
    engine::Field(v, "m_championVerticalLayout", m_championVerticalLayout);
    engine::Field(v, "m_championScrollableArea", m_championScrollableArea);
    engine::Field(v, "m_mapRouteDisplay", m_mapRouteDisplay);
    engine::Field(v, "m_backButtonHook", m_backButtonHook);
    engine::Field(v, "m_hologramObjectTransform", m_hologramObjectTransform);
    engine::Field(v, "m_hologramObjectText", m_hologramObjectText);
    engine::Field(v, "m_hologramPortrait", m_hologramPortrait);
    engine::Field(v, "m_hologramMainMesh", m_hologramMainMesh);
    engine::Field(v, "m_crewNotFullMessage", m_crewNotFullMessage);
    engine::Field(v, "m_renderTexturePassthrough", m_renderTexturePassthrough);
    engine::Field(v, "m_highlightedSectorName", m_highlightedSectorName);
    engine::Field(v, "m_highlightedSectorHazard", m_highlightedSectorHazard);
    engine::Field(v, "m_sectorDetailsPanel", m_sectorDetailsPanel);
    engine::Field(v, "m_playButtonText", m_playButtonText);
    engine::Field(v, "m_playMissionButtonNormalText", m_playMissionButtonNormalText);
    engine::Field(v, "m_playMissionButtonSimulateText", m_playMissionButtonSimulateText);
    engine::Field(v, "m_awayTeamTutorial", m_awayTeamTutorial);
    engine::Field(v, "m_mainCampaignProgress", m_mainCampaignProgress);
    engine::Field(v, "m_dlcCampaignProgress", m_dlcCampaignProgress);
}

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

ProcessedStringPtr Utf8Text(const std::string& text) { return ProcessedString::Make(engine::Utf16::FromUtf8(text)); }

// A dynamic mission never counts as a replay, whatever the save holds, and without a save nothing
// does.
bool IsReplay(const CampaignMissionData& cmd) {
    const SaveData* save = campaign_context::CurrentSave();
    return !cmd.IsDynamic() && save && save->GetTimesCompleted(cmd.GetUniqueReference()) > 0;
}
}  // namespace

void BriefingScreenController::Awake() {
    if (UIInteractionFilterHookToEvent* back = m_backButtonHook.Get())
        m_backSubscription = back->OnAction.Subscribe([this] { SelectNoMission(); });
    // Its own copy: the portrait's texture changes with every selection.
    if (engine::Renderer* portrait = m_hologramPortrait.Get()) portrait->GetMaterial();
    for (const auto& display : m_mapRouteDisplay)
        if (CampaignMapRoutePreviewDisplay* d = display.Get())
            m_areaSubscriptions.push_back(d->OnAreaSelect.Subscribe([this](AreaData* ad) { SelectArea(ad); }));
    if (UISelectableRenderTexturePassthrough* surface = m_renderTexturePassthrough.Get())
        m_hoverSubscription = surface->OnHover.Subscribe([this] { MapHovered(); });
    Init();
    SelectNoMission();
}

void BriefingScreenController::OnDestroy() {
    if (UIInteractionFilterHookToEvent* back = m_backButtonHook.Get()) back->OnAction.Unsubscribe(m_backSubscription);
    for (size_t i = 0; i < m_mapRouteDisplay.size() && i < m_areaSubscriptions.size(); ++i)
        if (CampaignMapRoutePreviewDisplay* d = m_mapRouteDisplay[i].Get())
            d->OnAreaSelect.Unsubscribe(m_areaSubscriptions[i]);
    m_areaSubscriptions.clear();
    if (UISelectableRenderTexturePassthrough* surface = m_renderTexturePassthrough.Get())
        surface->OnHover.Unsubscribe(m_hoverSubscription);
    // The play button is hooked in Start, not in Awake like the rest; if Start never ran, the flag
    // keeps an unset subscription from being passed to Unsubscribe.
    if (UISelectable* play = m_playMissionButton.Get(); play && m_playSubscribed)
        play->OnClick.Unsubscribe(m_playSubscription);
    m_playSubscribed = false;
}

void BriefingScreenController::Start() {
    if (UISelectable* play = m_playMissionButton.Get()) {
        m_playSubscription = play->OnClick.Subscribe([this] { StartMission(); });
        m_playSubscribed = true;
    }
    BuildChampionList();
}

// Rebuilds the list from nothing: old buttons are destroyed, the layout is emptied, then entries
// are made in the campaign's champion order. Before the first completed mission the list stays
// empty.
void BriefingScreenController::BuildChampionList() {
    if (ScrollableArea* scroll = m_championScrollableArea.Get()) scroll->ResetForRepopulate();
    engine::Runtime& runtime = engine::Runtime::Current();
    for (const auto& button : m_createdChampionButtons)
        if (TwoStateButton* b = button.Get()) runtime.DestroyImmediate(&b->GetGameObject());
    m_createdChampionButtons.clear();
    VerticalLayout* layout = m_championVerticalLayout.Get();
    if (layout) layout->ClearList(false);

    const SaveData* save = campaign_context::CurrentSave();
    const CampaignData* campaign = campaign_context::CurrentCampaign();
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (save && campaign && content && m_championButtonTemplate && !save->GetCompletedMissions().empty()) {
        const std::vector<ReravidChampionData*> potential = campaign->GetPotentialChampions(*save);
        for (ReravidChampionData* champion : campaign->GetAllChampions()) {
            if (!champion) continue;
            const bool defeated = save->HasChampionBeenDefeated(champion->GetUniqueIdentifier());
            // A defeated champion stays listed even when it is no longer a potential one; an
            // undefeated one has to be in the potential list. Of three champions, one defeated,
            // one potential and one neither, the first two are shown.
            if (!defeated && std::find(potential.begin(), potential.end(), champion) == potential.end()) continue;
            engine::GameObject* entry =
                content->Instantiate(*m_championButtonTemplate, layout ? &layout->GetGameObject() : &GetGameObject(),
                                     GetGameObject().GetScene());
            if (!entry) continue;
            entry->SetActive(true);
            if (layout) layout->AddChild(*entry);
            if (auto* info = entry->GetComponent<BriefingChampionInfo>()) info->SetUp(*champion, defeated);
            TwoStateButton* button = entry->GetComponent<TwoStateButton>();
            if (!button) continue;
            m_createdChampionButtons.emplace_back(button);
            if (auto* scrolling = dynamic_cast<TwoStateButtonScrollableArea*>(button))
                scrolling->SetScrollArea(m_championScrollableArea.Get());
            const ReravidChampionData* chosen = champion;
            // The button is held by handle and looked up at the click; the champion is held as a
            // plain pointer, so the campaign's data must outlive the list.
            engine::Handle<TwoStateButton> handle(button);
            button->OnClick.Subscribe([this, chosen, handle] { SelectChampion(chosen, handle.Get()); });
        }
    }
    if (ScrollableArea* scroll = m_championScrollableArea.Get()) scroll->RefreshBounds();
}

// Compares head counts only, not which role each member fills, and asks for equality: with five
// required roles, four or six crew both answer false. Without a save or a mode the crew counts as
// not full, so StartMission refuses.
bool BriefingScreenController::IsCrewFull() const {
    SaveData* save = campaign_context::CurrentSave();
    const GameMode* mode = campaign_context::CurrentMode();
    return save && mode && save->GetAllCrew().size() == mode->GetRequiredRoles().size();
}

void BriefingScreenController::OnEnable() {
    if (BattleStationCrewSpawner* crew = BattleStationCrewSpawner::Instance())
        if (const BattleStationCrewMovementArea* area = m_movementArea.Get())
            crew->WarpAndWalk(area->GetStartingPositions(), area->GetWalkPositions());
    SetActive(m_crewNotFullMessage, !IsCrewFull());
    // Does nothing when the offers are already built, so they and their seeds survive leaving and
    // re-entering the screen.
    Init();
    SelectChampion(nullptr, nullptr);
    SelectNoMission();
}

void BriefingScreenController::OnDisable() {
    if (BattleStationCrewSpawner* crew = BattleStationCrewSpawner::Instance()) crew->DoIdleNavigation();
    // The maps draw straight into a corner of the view: left on, they would cover every other area.
    for (const auto& display : m_mapRouteDisplay)
        if (CampaignMapRoutePreviewDisplay* d = display.Get()) d->GetGameObject().SetActive(false);
}

// Three-way order of the offers, negative when a comes first: away team missions last, then higher
// risk first, critical before others, replays behind the rest. A criterion counts only when those
// before it tie, so a risk 3 offer stands above a critical one of risk 1. Swapping the arguments
// must flip the sign, as Init feeds the result to std::sort.
int BriefingScreenController::SortMissions(const CampaignMissionData* a, const CampaignMissionData* b) {
    if (a->IsAwayTeamMission() != b->IsAwayTeamMission()) return a->IsAwayTeamMission() ? 1 : -1;
    if (a->GetRiskValue() != b->GetRiskValue()) return a->GetRiskValue() > b->GetRiskValue() ? -1 : 1;
    if (a->IsCriticalMission() != b->IsCriticalMission()) return a->IsCriticalMission() ? -1 : 1;
    const bool replayA = IsReplay(*a), replayB = IsReplay(*b);
    if (replayA != replayB) return replayA ? 1 : -1;
    return 0;
}

void BriefingScreenController::DestroyMissionEntries() {
    engine::Runtime& runtime = engine::Runtime::Current();
    for (const auto& entry : m_createdMissionEntries)
        if (engine::GameObject* o = entry.Get()) runtime.DestroyImmediate(o);
    m_createdMissionEntries.clear();
    if (VerticalLayout* layout = m_missionVerticalLayout.Get()) layout->ClearList(false);
}

// Awake, OnEnable and Reset all call this; the flag lets the building happen once. Sorting comes
// first because seeds, entries and m_missionPairing follow that order, and SelectMission shows the
// map of the front offer when nothing is selected.
void BriefingScreenController::Init() {
    if (m_hasInitialised) return;
    CampaignData* campaign = campaign_context::CurrentCampaign();
    std::vector<CampaignMissionData*> selection =
        campaign ? campaign->GetMissionSelection() : std::vector<CampaignMissionData*>{};
    std::sort(selection.begin(), selection.end(),
              [](const CampaignMissionData* a, const CampaignMissionData* b) { return SortMissions(a, b) < 0; });

    bool anyAway = false;
    for (CampaignMissionData* m : selection) {
        m->ClearCache();
        anyAway = anyAway || m->IsAwayTeamMission();
    }
    const SaveData* save = campaign_context::CurrentSave();
    if (anyAway && save && save->HasCompletedExtraTutorial("BriefingTutorial")) SetActive(m_awayTeamTutorial, true);

    if (ScrollableArea* scroll = m_missionScrollableArea.Get()) scroll->ResetForRepopulate();
    // Entries of earlier offers go with them: their clicks name offers that no longer exist.
    DestroyMissionEntries();
    // The old pairings are freed here, except one that m_currentlySelected still holds; Reset lets
    // go of that one before it calls Init.
    m_missionPairing.clear();
    VerticalLayout* layout = m_missionVerticalLayout.Get();
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    for (CampaignMissionData* cmd : selection) {
        auto pairing = std::make_shared<CampaignMissionPairing>();
        pairing->m_campaignMission = cmd;
        // One draw for each offer, in sorted order. The mission data, the entry and the later
        // queries must all get this same seed, or the screen could describe another mission than
        // the one that starts. The source is shared, so extra draws here would also shift what its
        // other users get.
        pairing->m_seed = engine::SharedRandom::Range(0, c_seedLimit);
        pairing->m_missionData = cmd->GetMissionData(pairing->m_seed);
        engine::Template* entryTemplate =
            cmd->IsAwayTeamMission() ? m_missionButtonTemplateAwayTeam : m_missionButtonTemplate;
        if (content && entryTemplate) {
            engine::GameObject* entry = content->Instantiate(
                *entryTemplate, layout ? &layout->GetGameObject() : &GetGameObject(), GetGameObject().GetScene());
            if (entry) {
                entry->SetActive(true);
                m_createdMissionEntries.emplace_back(entry);
                if (layout) layout->AddChild(*entry);
                TwoStateButton* button = entry->GetComponent<TwoStateButton>();
                if (auto* scrolling = dynamic_cast<TwoStateButtonScrollableArea*>(button))
                    scrolling->SetScrollArea(m_missionScrollableArea.Get());
                pairing->m_button = button;
                if (auto* setUp = entry->GetComponent<MissionSelectionButton>()) setUp->SetUp(*cmd, pairing->m_seed);
                if (button) {
                    // The handler holds the offer weakly: a shared pointer would keep it alive as
                    // long as the button, and a click after the offer is gone does nothing.
                    std::weak_ptr<CampaignMissionPairing> offer = pairing;
                    button->OnClick.Subscribe([this, offer] {
                        if (auto p = offer.lock()) SelectMission(p.get());
                    });
                }
            }
        }
        // Kept even when no entry could be made, so the offer can still be selected by its
        // mission.
        m_missionPairing.push_back(std::move(pairing));
    }
    if (ScrollableArea* scroll = m_missionScrollableArea.Get()) scroll->RefreshBounds();

    const CurrentGameState* state = CurrentGameState::Instance();
    const GameMode* mode = campaign_context::CurrentMode();
    // Without a game state or a mode the main bar is shown. Just the visible bar gets the
    // selection; the other keeps the marks it had.
    const bool dlc = state && mode && mode->GetIdentifierName() == state->GetGameModeNameDLC01();
    if (CampaignProgressBar* bar = m_dlcCampaignProgress.Get()) bar->GetGameObject().SetActive(dlc);
    if (CampaignProgressBar* bar = m_mainCampaignProgress.Get()) bar->GetGameObject().SetActive(!dlc);
    if (CampaignProgressBar* shown = dlc ? m_dlcCampaignProgress.Get() : m_mainCampaignProgress.Get())
        shown->SetUp(selection);
    // Also set when there was no campaign: the empty list then stays until Reset.
    m_hasInitialised = true;
}

// The flag must fall before Init, which would return at once otherwise. Offers come back with
// newly drawn seeds, even for missions that were listed before.
void BriefingScreenController::Reset() {
    m_hasInitialised = false;
    m_currentlySelected.reset();
    Init();
}

void BriefingScreenController::UpdateMissionSelection() {
    Reset();
    SelectNoMission();
}

// A null text empties the field instead of leaving the last selection's words in it.
void BriefingScreenController::SetText(const engine::Handle<TextSetter>& setter, ProcessedStringPtr text) {
    if (TextSetter* t = setter.Get()) t->SetText(text ? std::move(text) : ProcessedString::Empty());
}

void BriefingScreenController::DestroyShownModel() {
    if (engine::GameObject* shown = m_currentlyShownHologram.Get()) engine::Runtime::Current().DestroyImmediate(shown);
    m_currentlyShownHologram = nullptr;
}

// Replaces the shown model. The old one goes first, so a null template or a failed instantiation
// leaves the hologram without a model. Callers set m_hasHologramModel and the fade themselves.
void BriefingScreenController::ShowModel(engine::Template* model) {
    DestroyShownModel();
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    engine::Transform* parent = m_hologramObjectTransform.Get();
    if (!model || !content) return;
    engine::GameObject* shown =
        content->Instantiate(*model, parent ? &parent->GetGameObject() : &GetGameObject(), GetGameObject().GetScene());
    if (!shown) return;
    // The template's own root position and rotation are discarded, so that each model sits at the
    // parent's origin; its scale is not touched.
    shown->GetTransform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    shown->GetTransform().SetLocalRotation(engine::Quaternion::Identity);
    shown->SetActive(true);
    m_currentlyShownHologram = shown;
}

void BriefingScreenController::ShowPortrait(engine::Texture* texture) {
    engine::Renderer* portrait = m_hologramPortrait.Get();
    if (!portrait) return;
    if (texture)
        if (engine::Material* material = portrait->GetMaterial()) material->SetMainTexture(texture);
    portrait->GetGameObject().SetActive(texture != nullptr);
}

// Must run while m_currentlySelected still names the old offer, since the portrait is given back
// with that offer's seed. The fade keeps its value and only turns towards the map: from 0.6 it
// needs 0.6 s at the cross-fade rate when another model follows, or 0.3 s at the solo rate without
// one.
void BriefingScreenController::ClearPrevious() {
    if (m_currentlyShownHologram.Get()) {
        DestroyShownModel();
        if (m_currentlySelected && m_currentlySelected->m_campaignMission)
            m_currentlySelected->m_campaignMission->SetHologramPreviewPortraitInUse(m_currentlySelected->m_seed, false);
        ShowPortrait(nullptr);
    }
    m_hasHologramModel = false;
    m_fade.Restart();
}

// Compares addresses only and never looks into the argument, so null or a pointer that is not
// among the current offers gives null. The result shares ownership, which keeps the selected offer
// alive while m_currentlySelected holds it.
std::shared_ptr<BriefingScreenController::CampaignMissionPairing> BriefingScreenController::Find(
    const CampaignMissionPairing* pairing) const {
    for (const auto& p : m_missionPairing)
        if (p.get() == pairing) return p;
    return nullptr;
}

void BriefingScreenController::SelectMission(CampaignMissionData* mission) {
    for (const auto& p : m_missionPairing)
        if (mission && p->m_campaignMission == mission) return SelectMission(p.get());
    SelectNoMission();
}

// Moves the whole screen to one offer, or to none. The order matters: ClearPrevious needs the old
// selection, Find then replaces it, and SelectChampion(nullptr, nullptr) has to come before the
// model is shown because it clears m_hasHologramModel. A pointer that names no current offer takes
// the same path as null.
void BriefingScreenController::SelectMission(const CampaignMissionPairing* selected) {
    ClearPrevious();
    m_currentlySelected = Find(selected);
    CampaignMissionPairing* pairing = m_currentlySelected.get();
    UISelectable* play = m_playMissionButton.Get();
    if (!pairing) {
        if (play) play->SetInteractionEnabled(false);
        SetActive(m_missionSelectedHierarchy, false);
        SetActive(m_sectorDetailsPanel, false);
        m_currentlyShownAreaDataInformation = nullptr;
        DestroyShownModel();
        for (const auto& p : m_missionPairing)
            if (TwoStateButton* b = p->m_button.Get()) {
                b->SetHighlighted(false);
                b->SetIsDefault(false);
            }
        if (!m_missionPairing.empty()) {
            // With nothing selected, the map of the first offer's start area is shown. If its data
            // is no MissionData the area is null and the maps are switched off; with no offers at
            // all they stay as they are.
            const auto* first = dynamic_cast<const MissionData*>(m_missionPairing.front()->m_missionData);
            SetMapRouteDisplay(first ? first->GetStartArea() : nullptr);
        }
        return;
    }

    SelectChampion(nullptr, nullptr);
    m_hasHologramMap = true;
    CampaignMissionData& cmd = *pairing->m_campaignMission;
    const int32_t seed = pairing->m_seed;
    if (engine::Template* model = cmd.GetHologramPreviewObject(seed)) {
        ShowModel(model);
        engine::Texture* portrait = cmd.GetHologramPreviewPortrait(seed);
        // ClearPrevious takes this back with the same seed when the next selection comes.
        cmd.SetHologramPreviewPortraitInUse(seed, true);
        ShowPortrait(portrait);
        SetText(m_hologramObjectText, cmd.GetHologramPreviewObjectTitle(seed));
        m_hasHologramModel = true;
    } else {
        ShowPortrait(nullptr);
        SetText(m_hologramObjectText, ProcessedString::Empty());
    }

    auto* missionData = dynamic_cast<MissionData*>(pairing->m_missionData);
    // Kept for SelectArea, which looks areas up in it. It is replaced by an empty map if the data
    // is no MissionData, so no danger of an earlier offer is left behind.
    m_selectedDangers = missionData ? MissionAreaDangers::Read(*missionData, GetGameObject())
                                    : std::unordered_map<const AreaData*, int>{};
    const AreaData* start = missionData ? missionData->GetStartArea() : nullptr;
    for (const auto& display : m_mapRouteDisplay)
        if (CampaignMapRoutePreviewDisplay* d = display.Get()) {
            // Maps that hold the start area are switched on only while this screen is active
            // itself. A hidden screen turns its maps off and hands them no mission.
            const bool holds = start && d->IsForStartArea(start);
            d->GetGameObject().SetActive(holds && IsActiveAndEnabled());
            if (holds && IsActiveAndEnabled()) d->SetMission(missionData, nullptr);
        }

    SetActive(m_missionSelectedHierarchy, true);
    SetActive(m_sectorDetailsPanel, false);
    // Without this, SelectArea would take the same area for already shown and return early,
    // leaving the panel just closed above shut.
    m_currentlyShownAreaDataInformation = nullptr;
    for (const auto& p : m_missionPairing)
        if (TwoStateButton* b = p->m_button.Get()) {
            b->SetHighlighted(p.get() == pairing);
            b->SetIsDefault(p.get() == pairing);
        }

    SetText(m_briefingText, cmd.GetBriefingText(seed));
    SetText(m_missionTitleText, cmd.GetMissionTitle(seed));
    SetText(m_missionAdditionalText, cmd.GetAdditionalRewardInfo(seed));
    const SaveData* save = campaign_context::CurrentSave();
    m_creditsReward.SetValue(cmd.GetRewardsCredits(seed));
    // The research reward depends on how often the mission was completed; without a save it is
    // asked for as if never played.
    m_researchReward.SetValue(
        cmd.GetRewardsResearch(seed, save ? save->GetTimesCompleted(cmd.GetUniqueReference()) : 0));
    SetText(m_missionRewardCreditsText, m_creditsReward.GetProcessed());
    SetText(m_missionRewardResearchText, m_researchReward.GetProcessed());

    if (play) play->SetInteractionEnabled(IsCrewFull());
    // The index is the risk value: risk 2 shows the third object and hides the others. A value
    // outside the list hides them all.
    for (size_t i = 0; i < m_riskObjects.size(); ++i)
        SetActive(m_riskObjects[i], static_cast<int32_t>(i) == cmd.GetRiskValue());
    if (TextSetter* label = m_playButtonText.Get())
        label->SetTextFromLanguageString(cmd.IsChallengeMission() ? m_playMissionButtonSimulateText
                                                                  : m_playMissionButtonNormalText);
}

// Null for pcd turns the hologram's flags back to the map and closes the champion panel; it leaves
// the mission selection alone, so SelectMission can call it midway. A null button clears the
// highlight of every entry, as no living button equals null.
void BriefingScreenController::SelectChampion(const ReravidChampionData* pcd, TwoStateButton* button) {
    for (const auto& b : m_createdChampionButtons)
        if (TwoStateButton* each = b.Get()) each->SetHighlighted(each == button);
    if (!pcd) {
        m_hasHologramModel = false;
        m_hasHologramMap = true;
        SetActive(m_championIsSelectedHierarchy, false);
        return;
    }
    // The mission is dropped before the champion's texts, model and flags are set, so that these
    // have the last word.
    SelectNoMission();
    SetActive(m_championIsSelectedHierarchy, true);
    const ProcessedStringPtr name = campaign_context::Text(pcd->GetName());
    SetText(m_championName, name);
    SetText(m_championDescription, campaign_context::Text(pcd->GetDescription(), {name}));
    ProcessedLanguageDataHelpers::ProcessedLanguageInt credits("{0:N0}", true), research("{0:N0}", true);
    credits.SetValue(pcd->GetRewardCredits());
    research.SetValue(pcd->GetRewardResearch());
    SetText(m_championRewardFunds, credits.GetProcessed());
    SetText(m_championRewardResearch, research.GetProcessed());
    ShowModel(pcd->GetHologramTemplate());
    ShowPortrait(pcd->GetCharacterIcon());
    SetText(m_hologramObjectText, name);
    m_hasHologramModel = true;
    // With no map beside it the model does not take turns. The snap shows it at once; the solo
    // rate of 2 per second would need half a second from 0.
    m_hasHologramMap = false;
    m_fade.Snap(1.0f);
}

// Opens the sector panel for an area, or closes it on null or when no mission is selected. Both
// the maps' OnAreaSelect and the fade's report of a fully shown model end up here.
void BriefingScreenController::SelectArea(const AreaData* ad) {
    if (!m_currentlySelected || !ad) {
        m_currentlyShownAreaDataInformation = nullptr;
        SetActive(m_sectorDetailsPanel, false);
        return;
    }
    // The same area again neither rewrites the texts nor asks for the map: m_stopCrossfade is set
    // for a new area only.
    if (ad == m_currentlyShownAreaDataInformation) return;
    SetActive(m_sectorDetailsPanel, true);
    SetText(m_highlightedSectorName, Utf8Text(ad->GetFullNameFormattedInline()));
    ProcessedStringPtr hazard = ProcessedString::Empty();
    // Dangers read from the mission outrank the area's own entry warning; an area with neither
    // gets an empty line.
    if (m_selectedDangers.count(ad))
        hazard = campaign_context::Text(c_enemiesWarningKey);
    else if (ad->ShowWarningOnEnter())
        hazard = Utf8Text(ad->GetWarningText());
    SetText(m_highlightedSectorHazard, hazard);
    m_currentlyShownAreaDataInformation = ad;
    m_stopCrossfade = true;
}

void BriefingScreenController::Update() { StepHologram(static_cast<float>(engine::Time::DeltaTime())); }

// The stop request is used up in one frame. Clearing it before the step would lose an area
// selected since the last frame; never clearing it would hold the map for good.
void BriefingScreenController::StepHologram(float deltaTime) {
    const bool modelFullyShown = m_fade.Step(deltaTime, m_hasHologramModel, m_hasHologramMap, m_stopCrossfade);
    if (modelFullyShown) SelectArea(nullptr);
    WriteBlend();
    m_stopCrossfade = false;
}

void BriefingScreenController::WriteBlend() {
    if (engine::Renderer* mesh = m_hologramMainMesh.Get())
        if (engine::Material* material = mesh->GetMaterial()) material->SetFloat(c_blendProperty, m_fade.GetT());
}

// Starts an ordinary mission at once; a challenge mission first asks through a popup whether to
// play or to simulate, and does not start at all if there is no popup helper.
void BriefingScreenController::StartMission() {
    if (!m_currentlySelected || !m_currentlySelected->m_campaignMission) return;
    // The button is disabled while the crew is short; a scripted press must not get past that.
    if (!IsCrewFull()) {
        DebugLogWrapper::LogWarning("[BRIEFING] The crew is not full: the mission does not start", this);
        return;
    }
    if (!m_currentlySelected->m_campaignMission->IsChallengeMission()) {
        DoMissionStart(false);
        return;
    }
    StandardPopupHelper* popups = StandardPopupHelper::Instance();
    if (!popups) {
        DebugLogWrapper::LogError("[BRIEFING] No popup helper to ask play or simulate with", this);
        return;
    }
    // The answer comes later, when this screen may be gone; the handlers therefore hold a handle
    // and do nothing if it no longer resolves.
    engine::Handle<BriefingScreenController> self(this);
    popups->ShowStandardPopup(
        campaign_context::Text("briefing_screen_simulate_popup_header"),
        campaign_context::Text("briefing_screen_simulate_popup_paragraph"),
        campaign_context::Text("briefing_screen_simulate_popup_play_normal"),
        campaign_context::Text("briefing_screen_simulate_popup_simulate"),
        [self] {
            if (BriefingScreenController* s = self.Get()) s->DoMissionStart(false);
        },
        [self] {
            if (BriefingScreenController* s = self.Get()) s->DoMissionStart(true);
        },
        true);
}

void BriefingScreenController::DoMissionStart(bool simulate) {
    // Asked again because the selection can change while the popup is open. What starts is the
    // offer selected at the time of the answer.
    if (!m_currentlySelected) return;
    CampaignMissionStart::Start(m_currentlySelected->m_campaignMission, m_currentlySelected->m_seed, simulate);
}

// Shows a model with a caption, without map or portrait. The blend is written here as well, so the
// material has it without waiting for the next Update.
void BriefingScreenController::SetHologram(engine::Template* model, ProcessedStringPtr caption) {
    ShowModel(model);
    SetText(m_hologramObjectText, std::move(caption));
    ShowPortrait(nullptr);
    m_hasHologramModel = true;
    m_hasHologramMap = false;
    m_fade.Snap(1.0f);
    WriteBlend();
}

void BriefingScreenController::SetHologram(engine::Template* hologram, const std::string& textKey) {
    if (!hologram) {
        // A cutscene without a model hands the room back to the offers.
        Reset();
        return;
    }
    SetHologram(hologram, campaign_context::Text(textKey));
}

// Resets the maps and shows those that hold the area; a null area hides them all.
void BriefingScreenController::SetMapRouteDisplay(const AreaData* area, bool evenWhileHidden) {
    // The flow resets this screen while it is hidden too: a map shows only with the screen, unless
    // a cutscene asks for it.
    const bool shown = evenWhileHidden || IsActiveAndEnabled();
    for (const auto& display : m_mapRouteDisplay)
        if (CampaignMapRoutePreviewDisplay* d = display.Get()) {
            d->ResetNoMission(true);
            d->GetGameObject().SetActive(area && d->IsForStartArea(area) && shown);
        }
}

void BriefingScreenController::DoDebugCredits() {
    VersionInfo* version = VersionInfo::Instance();
    // Missing version info is treated like a release build, and the save is left alone.
    if (!version || !version->DoNotRelease()) {
        DebugLogWrapper::LogWarning("[BRIEFING] The debug credits are for development builds only", this);
        return;
    }
    SaveData* save = campaign_context::CurrentSave();
    const GameMode* mode = campaign_context::CurrentMode();
    CampaignData* campaign = campaign_context::CurrentCampaign();
    if (!save || !mode || !campaign) return;
    // Replaces the crew with one new member for each required role and resets the ship. It runs
    // before each mission is recorded, and the extra call after the loop leaves the save with a
    // crew that took part in none of them.
    auto freshCrew = [&] {
        save->ClearCrew();
        for (const CrewRoleTypeDataBase* role : mode->GetRequiredRoles())
            if (role) save->AddCrewMember(CrewMemberData::NormalToUltraRare(*role, false));
        save->ResetShip();
    };
    for (const CampaignMissionData* mission : campaign->GetRuntimeMissions()) {
        if (!mission) continue;
        freshCrew();
        save->AddMissionCompleted(mission->GetUniqueReference());
    }
    freshCrew();
    for (const ReravidChampionData* champion : campaign->GetAllChampions())
        if (champion) save->AddChampionDefeated(champion->GetUniqueIdentifier());
    // The save is already changed at this point, even if there is no flow to run the credits.
    if (BattleStationGameFlow* flow = BattleStationGameFlow::Instance()) flow->DoCredits();
}
