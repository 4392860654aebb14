// The briefing room's screen at the home base: the missions the campaign offers, each with its own
// seed, the selected offer's briefing, rewards, risk and route map, the champions met so far, the
// hologram over the table (map and preview model taking turns), and the play button that starts
// the mission. Offers and seeds are drawn once and kept until Reset, so leaving the room and
// coming back shows the same missions.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/campaign/base/BattleStationScreenHooks.h"
#include "game/campaign/briefing/BriefingHologramFade.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class Renderer;
class Template;
class Texture;
class Transform;
}  // namespace engine
// Forward declarations are enough here because these types appear only as pointers, references or
// Handle arguments. The fade, by contrast, is a member held by value, so its header has to be
// included.
class AreaData;
class BattleStationCrewMovementArea;
class CampaignMapRoutePreviewDisplay;
class CampaignMissionData;
class CampaignProgressBar;
class MissionDataBase;
class ReravidChampionData;
class ScrollableArea;
class TextSetter;
class TwoStateButton;
class UIInteractionFilterHookToEvent;
class UISelectable;
class UISelectableRenderTexturePassthrough;
class VerticalLayout;

// A mission and a champion are never the selection together: choosing a champion clears the
// selected mission and shows only the model, and choosing a mission afterwards brings the map
// back. Two overload pairs, SelectMission and SetHologram, serve the screen's own callers and the
// hub; they differ only in parameter types, so argument types decide which one runs.
class BriefingScreenController : public engine::Component, public BattleStationBriefingScreenHook {
public:
    static constexpr int32_t c_seedLimit = 100000;  // seeds 0..99999
    static constexpr const char* c_blendProperty = "_Blend";
    static constexpr const char* c_enemiesWarningKey = "area_display_warning_enemies";

    struct CampaignMissionPairing {
        CampaignMissionData* m_campaignMission = nullptr;
        MissionDataBase* m_missionData = nullptr;
        engine::Handle<TwoStateButton> m_button;
        // Lies in 0 to c_seedLimit - 1. It belongs to the offer and not to the visit, so it stays
        // the same when the screen is disabled and enabled again.
        int32_t m_seed = 0;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Init();
    // Drops the selection as well as the seeds, so GetCurrentlySelected answers null afterwards.
    void Reset() override;
    void UpdateMissionSelection();
    // Null means no mission and leaves the play button disabled. Selecting the offer that is
    // already selected is not a no-op: it checks the crew again, so a crew that has become too
    // short disables the button.
    void SelectMission(const CampaignMissionPairing* selected);
    // The cast picks the overload. A bare nullptr would fit both SelectMission(const
    // CampaignMissionPairing*) and SelectMission(CampaignMissionData*), and the call would not
    // compile.
    void SelectNoMission() { SelectMission(static_cast<const CampaignMissionPairing*>(nullptr)); }
    void SelectChampion(const ReravidChampionData* pcd, TwoStateButton* button);
    void SelectArea(const AreaData* ad);
    // Only raises a flag and leaves the blend alone, so several hovers before the next hologram
    // step count the same as one.
    void MapHovered() { m_stopCrossfade = true; }
    // Checks the crew itself and does not rely on the play button being disabled, so a direct call
    // with a short crew starts nothing.
    void StartMission();
    void DoMissionStart(bool simulate);
    void SetHologram(engine::Template* model, ProcessedStringPtr caption);
    void SetMapRouteDisplay(const AreaData* area, bool evenWhileHidden = false);
    // Marks every mission and champion done with a fresh crew and rolls the credits; development
    // builds only (a release build logs and does nothing).
    void DoDebugCredits();
    // Negative puts `a` first: away-team missions last, then higher risk, critical, replays last.
    static int SortMissions(const CampaignMissionData* a, const CampaignMissionData* b);
    // One frame of the hologram's blend.
    void StepHologram(float deltaTime);

    // The hub's side (cutscenes, the flow).
    void SelectMission(CampaignMissionData* mission) override;
    void SetHologram(engine::Template* hologram, const std::string& textKey) override;
    // Passes true for evenWhileHidden, unlike callers that leave the default, so the hub's request
    // also applies while the map is hidden.
    void ShowRoutePreviewsFor(const AreaData* startArea) override { SetMapRouteDisplay(startArea, true); }

    // Refers to the controller's own list, not a snapshot. To compare offers across a Reset, copy
    // the values out first.
    const std::vector<std::shared_ptr<CampaignMissionPairing>>& GetPairings() const { return m_missionPairing; }
    // Null when no mission is selected, which includes the time a champion is selected. The
    // pointer shares no ownership, so do not keep it past a change of selection or a Reset.
    const CampaignMissionPairing* GetCurrentlySelected() const { return m_currentlySelected.get(); }
    const std::vector<engine::Handle<TwoStateButton>>& GetChampionButtons() const { return m_createdChampionButtons; }
    // This flag and the map flag may both be set, and then the two take turns. With just one set,
    // the blend moves to that side and stays there.
    bool HasHologramModel() const { return m_hasHologramModel; }
    bool HasHologramMap() const { return m_hasHologramMap; }
    // 0 shows the map alone and 1 the model alone; values between are a blend of the two.
    float GetFadeT() const { return m_fade.GetT(); }
    const AreaData* GetShownArea() const { return m_currentlyShownAreaDataInformation; }
    engine::GameObject* GetShownHologram() const { return m_currentlyShownHologram.Get(); }
    // Decides whether a selected mission can be played. With a captain and an engineer required,
    // both together are full and the captain alone is not.
    bool IsCrewFull() const;
    void BuildChampionList();

    // Mission list.
    engine::Handle<VerticalLayout> m_missionVerticalLayout;
    engine::Handle<ScrollableArea> m_missionScrollableArea;
    engine::Template* m_missionButtonTemplate = nullptr;
    engine::Template* m_missionButtonTemplateAwayTeam = nullptr;
    engine::Handle<engine::GameObject> m_missionSelectedHierarchy;
    // Mission details.
    engine::Handle<TextSetter> m_briefingText;
    engine::Handle<TextSetter> m_missionTitleText;
    engine::Handle<TextSetter> m_missionAdditionalText;
    engine::Handle<UISelectable> m_playMissionButton;
    engine::Handle<TextSetter> m_missionRewardCreditsText;
    engine::Handle<TextSetter> m_missionRewardResearchText;
    // Indexed by risk, and at most one mark shows. With three marks, a mission of risk 2 lights
    // the last one, and a mission of risk 9 lights none because the index lies past the end.
    std::vector<engine::Handle<engine::GameObject>> m_riskObjects;
    engine::Handle<BattleStationCrewMovementArea> m_movementArea;
    engine::Handle<engine::GameObject> m_missionsHierarchy;
    engine::Handle<engine::GameObject> m_championsHierarchy;
    // Champions.
    engine::Handle<engine::GameObject> m_championIsSelectedHierarchy;
    engine::Handle<TextSetter> m_championName;
    engine::Handle<TextSetter> m_championDescription;
    engine::Handle<TextSetter> m_championRewardResearch;
    engine::Handle<TextSetter> m_championRewardFunds;
    engine::Template* m_championButtonTemplate = nullptr;
    engine::Handle<VerticalLayout> m_championVerticalLayout;
    engine::Handle<ScrollableArea> m_championScrollableArea;
    std::vector<engine::Handle<CampaignMapRoutePreviewDisplay>> m_mapRouteDisplay;
    engine::Handle<UIInteractionFilterHookToEvent> m_backButtonHook;
    // Hologram.
    engine::Handle<engine::Transform> m_hologramObjectTransform;
    engine::Handle<TextSetter> m_hologramObjectText;
    engine::Handle<engine::Renderer> m_hologramPortrait;
    engine::Handle<engine::Renderer> m_hologramMainMesh;
    engine::Handle<engine::GameObject> m_crewNotFullMessage;
    engine::Handle<UISelectableRenderTexturePassthrough> m_renderTexturePassthrough;
    engine::Handle<TextSetter> m_highlightedSectorName;
    engine::Handle<TextSetter> m_highlightedSectorHazard;
    engine::Handle<engine::GameObject> m_sectorDetailsPanel;
    engine::Handle<TextSetter> m_playButtonText;
    std::string m_playMissionButtonNormalText;
    std::string m_playMissionButtonSimulateText;
    engine::Handle<engine::GameObject> m_awayTeamTutorial;
    engine::Handle<CampaignProgressBar> m_mainCampaignProgress;
    engine::Handle<CampaignProgressBar> m_dlcCampaignProgress;

private:
    void ClearPrevious();
    void DestroyShownModel();
    void ShowModel(engine::Template* model);
    void ShowPortrait(engine::Texture* texture);
    void SetText(const engine::Handle<TextSetter>& setter, ProcessedStringPtr text);
    void WriteBlend();
    void DestroyMissionEntries();
    // Turns the raw pointer a caller passes into the list's own shared_ptr. Building a new
    // shared_ptr from the raw pointer would create a second owner and delete the pairing twice.
    std::shared_ptr<CampaignMissionPairing> Find(const CampaignMissionPairing* pairing) const;

    std::vector<std::shared_ptr<CampaignMissionPairing>> m_missionPairing;
    std::vector<engine::Handle<TwoStateButton>> m_createdChampionButtons;
    std::vector<engine::Handle<engine::GameObject>> m_createdMissionEntries;
    bool m_hasInitialised = false;
    // Shares ownership with the list, so the selected pairing stays alive even if the list is
    // cleared while it is still selected.
    std::shared_ptr<CampaignMissionPairing> m_currentlySelected;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_creditsReward{"{0:N0}", true};
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_researchReward{"{0:N0}", true};
    bool m_hasHologramModel = false;
    // Starts true while the model flag starts false, so the hologram begins on the map until a
    // model is set.
    bool m_hasHologramMap = true;
    // Carries the blend and the progress of the current turn from frame to frame, so it has to be
    // one lasting object that is stepped, not a value worked out afresh.
    BriefingHologramFade m_fade;
    bool m_stopCrossfade = false;
    engine::Handle<engine::GameObject> m_currentlyShownHologram;
    const AreaData* m_currentlyShownAreaDataInformation = nullptr;
    // The selected mission's areas where enemies wait, read when it is selected.
    std::unordered_map<const AreaData*, int> m_selectedDangers;
    bool m_playSubscribed = false;
    bool m_startedOnce = false;
    engine::SubscriptionId m_backSubscription = 0;
    engine::SubscriptionId m_playSubscription = 0;
    engine::SubscriptionId m_hoverSubscription = 0;
    std::vector<engine::SubscriptionId> m_areaSubscriptions;
};
