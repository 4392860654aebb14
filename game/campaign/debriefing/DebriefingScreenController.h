// The home base's debriefing screen: the record of how the mission went (written at the mission's
// end, carried over the scene change, corrected for the campaign's cheat mode) played as a staged
// presentation over frames -- objective lines paying their rewards, the ship's fate, each crew
// member's card with its experience payout, new skills and research unlocks, a rescued member --
// and the finalise step that turns it all into campaign progress and saves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/GameModeData.h"
#include "game/missions/objectives/MissionObjective.h"

namespace engine {
class GameObject;
class Renderer;
class Template;
}  // namespace engine
class CampaignData;
class CampaignMissionData;
class CrewMemberData;
class DebriefingCharacterLevelUpDisplay;
class DebriefingOutcomeMusic;
class ReravidChampionData;
class ScrollableArea;
class TextSetter;
class TwoStateButton;
class UISelectable;
class VerticalLayout;

class DebriefingScreenController : public engine::Component {
public:
    // Every wait but the camera fade runs this much faster while fast-forwarding.
    static constexpr float c_fastForwardFactor = 10.0f;
    static constexpr float c_fadeSwitchDelay = 0.25f;
    // Optional lines the results show without scrolling.
    static constexpr size_t c_optionalLinesShown = 4;

    // Plain values and references that outlive the mission scene: the mission and campaign data
    // are assets, the crew records belong to the campaign save.
    struct DebriefingState {
        std::vector<CrewMemberData*> m_deadCrew;  // appended as the end sorts the crew
        // The dead and the missing as the mission left them, before the cheat mode spared them.
        std::vector<CrewMemberData*> m_preCheatDeadOrMissingCrew;
        bool m_preCheatShipDestroyed = false;
        // Crew lost in escape pods, each with its chance of recovery (and the chance it started at).
        std::map<CrewMemberData*, float> m_missingCrew;
        std::map<CrewMemberData*, float> m_missingCrewBase;
        bool m_missionComplete = false;
        bool m_shipDestroyed = false;
        int32_t m_xpGained = 0;
        engine::Handle<CampaignMissionDataBase> m_campaignData;
        int32_t m_seed = 0;
        engine::Handle<MissionDataBase> m_missionData;
        // Optional objectives achieved, each with its text key and rewards, in the order shown.
        std::vector<OptionalObjectiveCompletion> m_optionalCompletions;
        CrewMemberData* m_rescuedCrewMember = nullptr;
        // The mission's copy of a rescued passenger's record, which m_rescuedCrewMember then names.
        std::shared_ptr<CrewMemberData> m_rescuedCrewMemberCopy;
        const ReravidChampionData* m_champion = nullptr;
        std::string m_championIdentifier;
        bool m_championWasDefeated = false;
        int32_t m_timesMissionCompleted = 0;

        bool IsCrewMemberDead(const CrewMemberData* cmd) const;
        bool IsCrewMemberMissing(const CrewMemberData* cmd) const;
        // Only asked of missing members; 0 for any other.
        float GetSurvivalChance(const CrewMemberData* cmd) const;
        float GetSurvivalChanceBase(const CrewMemberData* cmd) const;
        CrewMemberData* GetRescuedCrewMember() const { return m_rescuedCrewMember; }
        // The losses as they happened, whatever the cheat mode spared.
        bool IsShipDestroyedCheatsOrNot() const { return m_preCheatShipDestroyed || m_shipDestroyed; }
        int32_t GetCrewDeadOrMissingCheatsOrNot() const;

        // Copies the record's state before the correction, then spares what the cheat mode spares.
        void ApplyCheatMode(SaveData::CheatMode mode);
        // The champion met, looked up by its identifier in the campaign (none when the identifier
        // names no champion).
        void ResolveChampion(const CampaignData& campaign);
        // What the campaign save's history keeps: copies of the dead crew, and the two flags.
        ::DebriefingState ToHistoryEntry() const;

        // One line for the log: what the record holds.
        std::string Describe() const;
    };

    // The news stories the debriefing files, by catalogue identifier (empty: none).
    struct NewsItems {
        std::string m_legendaryCrewDeathNews, m_highLevelCrewDeathNews, m_regularCrewDeathNews,
            m_regularCrewDeathNewsMulti;
        std::string m_shipLostNews, m_shipLostNewsSurvivors, m_shipLostNewsSurvivorsAll;
        std::string m_shipLostNewsFailure, m_shipLostNewsSurvivorsFailure, m_shipLostNewsSurvivorsAllFailure;
        std::string m_crewRescuedNews;
        std::string m_championDefeatedNews, m_championEncounteredNews, m_championDefeatedNewsAndroid,
            m_championEncounteredNewsAndroid;
        std::string m_newUnlocksCrew, m_newUnlocksShip, m_mostlyWinsNews, m_mostlyLossesNews;
        void VisitFields(engine::FieldVisitor& v);
        // Every identifier with its field name, for the content check.
        std::vector<std::pair<const char*, const std::string*>> All() const;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDestroy() override;

    // Takes the record to show and applies the campaign save's cheat mode to it (none without a
    // campaign save).
    void SetDebriefingState(DebriefingState state);
    const DebriefingState* GetDebriefingState() const { return m_hasState ? &m_state : nullptr; }

    // (mission complete ? 3 : 0) - (ship lost ? 2 : 0) - dead - ceil(missing / 2).
    static int32_t OutcomeScore(const DebriefingState& state);

    void Continue() { m_continueClicked = true; }
    bool IsFastForwarding() const { return m_isFastForwarding; }
    void SetFastForwarding(bool on);
    // Counts `time` down by the frame time (tenfold while fast-forwarding); ends on the first
    // frame the count is at or below 0, at once for no time.
    engine::Routine YieldFastForward(float time);
    engine::Routine WaitForContinue();
    bool IsWaitingForContinue() const { return m_waitingForContinue; }
    void SetFastForwardEnabled();
    // Nothing when `camera` is current; the fade's switch comes c_fadeSwitchDelay later.
    engine::Routine SwitchToCamera(engine::GameObject* camera, bool fade);
    void SwitchOffCamera();
    engine::GameObject* GetCurrentCamera() const { return m_currentCamera.Get(); }

    // The stages, each a routine run to its end by the sequence.
    engine::Routine DoSequence();
    engine::Routine DoMissionStatus(bool simulating);
    engine::Routine DoShipStatus();
    engine::Routine DoCrewStatus();
    engine::Routine DoSingleCrewStatus(CrewMemberData* member, int32_t index);
    engine::Routine DoSkillUnlocks();
    engine::Routine DoEquipmentUnlocks();
    engine::Routine DoRescue();

    // Where the crew stage puts a member once its card has shown its fate.
    void SortMember(CrewMemberData& member, bool dead, bool missing, bool savedByWheel);
    // The wheel exponent by rarity: rarer members come home more often.
    static float WheelExponent(int32_t rarity);

    // Unlock stories wait for the finalise step, which files them once the older stories have
    // aged, so that each shows once.
    void QueueUnlockNews(const std::string& item) { m_pendingUnlockNews.push_back(item); }
    void Finalise();
    void FinaliseSimulate();
    void UpdateStats(SaveData& sd);
    // Whether the sequence has reached its end (the finalise step ran).
    bool IsFinished() const { return m_finished; }
    int32_t GetLastSaveFailures() const { return m_saveFailures; }

    const std::vector<CrewMemberData*>& GetCrewToRemove() const { return m_crewToRemove; }
    const std::vector<CrewMemberData*>& GetCrewToRemoveDefinitelyDead() const { return m_crewToRemoveDefinitelyDead; }
    int32_t GetNumAddedToRescuable() const { return m_numAddedToRescuable; }
    const std::vector<engine::Handle<DebriefingCharacterLevelUpDisplay>>& GetCrewCards() const { return m_crewCards; }
    int32_t GetResearchAtStart() const { return m_researchAtStart; }
    // Lines, cards and unlock cards made so far, for the screen's checks.
    const std::vector<engine::Handle<engine::GameObject>>& GetCreatedEntries() const { return m_createdEntries; }

    engine::Handle<UISelectable> m_continueButton;
    engine::Handle<TwoStateButton> m_fastForwardButton;
    engine::Handle<engine::GameObject> m_continueButtonEnable;
    engine::Handle<engine::GameObject> m_fastForwardButtonEnable;
    engine::Handle<engine::GameObject> m_missionResultHierarchy;
    engine::Template* m_missionObjectiveResultTemplate = nullptr;
    engine::Template* m_missionOptionalObjectiveResultTemplate = nullptr;
    engine::Template* m_championObjectiveResultTemplate = nullptr;
    engine::Handle<engine::GameObject> m_shipStatusEnable;
    engine::Handle<engine::GameObject> m_shipStatusBackgroundHide;
    engine::Handle<engine::GameObject> m_shipStatusBackgroundReturned;
    engine::Handle<engine::GameObject> m_shipStatusBackgroundDestroyed;
    float m_shipStatusDelay = 1.0f;
    float m_preObjectiveAppear = 0.5f;
    // The mess hall's music, told the outcome so the hall sounds as the mission went.
    engine::Handle<DebriefingOutcomeMusic> m_messHallAmbientMusic;
    engine::Handle<engine::GameObject> m_newSkillsHierarchy;
    engine::Template* m_newSkillsObjectTemplate = nullptr;
    engine::Handle<engine::GameObject> m_crewResultHierarchy;
    engine::Template* m_crewResultTemplate = nullptr;
    engine::Handle<ScrollableArea> m_crewResultScrollableArea;
    float m_interCrewDelay = 0.2f;
    engine::Handle<engine::GameObject> m_newUnlocksHierarchy;
    engine::Template* m_newUnlockTemplate = nullptr;
    engine::Handle<VerticalLayout> m_missionResultVerticalLayout;
    engine::Handle<VerticalLayout> m_missionResultOptionalGridLayout;
    engine::Handle<VerticalLayout> m_crewResultVerticalLayout;
    engine::Handle<VerticalLayout> m_skillVerticalLayout;
    engine::Handle<ScrollableArea> m_skillScrollableArea;
    engine::Handle<VerticalLayout> m_newUpgradesVerticalLayout;
    engine::Handle<ScrollableArea> m_upgradesScrollableArea;
    std::vector<engine::Handle<engine::GameObject>> m_returningCrewPositionsStart;
    std::vector<engine::Handle<engine::GameObject>> m_returningCrewPositionsEnd;
    engine::Handle<engine::GameObject> m_rescuedCrewHierarchy;
    engine::Handle<VerticalLayout> m_rescuedCrewVerticalLayout;
    NewsItems m_news;
    engine::Handle<TextSetter> m_shipNameText;
    // Shows the campaign ship's portrait beside its name.
    engine::Handle<engine::Renderer> m_shipPortraitRenderer;
    engine::Handle<engine::GameObject> m_missionResultCamera;
    engine::Handle<engine::GameObject> m_shipStatusCamera;
    engine::Handle<engine::GameObject> m_crewStatusCamera;
    engine::Handle<engine::GameObject> m_crewUnlockedCamera;
    engine::Handle<engine::GameObject> m_rescuedCrewCamera;
    engine::Handle<engine::GameObject> m_fader;
    engine::Handle<ScrollableArea> m_scrollableAreaDebriefObjectives;
    engine::Handle<engine::GameObject> m_scrollBarDisplayObjectives;
    engine::Handle<engine::GameObject> m_statusBar;

private:
    OstervaineCommon::TexturePool::ActiveTexturePtr m_shipPortraitTextureInUse;
    // Instantiates `source` into the layout (under `fallbackParent` without one); nullptr when it
    // cannot be made. With a scroll area the entry hands its drags to it and the area's length
    // takes the entry in.
    engine::GameObject* AddEntry(engine::Template* source, VerticalLayout* layout, engine::GameObject* fallbackParent,
                                 ScrollableArea* area = nullptr);
    void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
    void SetShipNameText();
    void ShowShipPortrait();
    // One save of the campaign and then the system file; a failure keeps the data in memory and
    // tells the player once.
    void SaveAll();
    void ReportSaveFailure(const std::string& what);
    void StartHubAfterwards(bool allowCutscene);
    void AddNews(const std::string& item, const CrewMemberData* crew, const std::string& champion, int32_t expiry,
                 bool fullCrew);
    bool InDLC1Mode() const;
    CampaignMissionData* GetCampaignMission() const;

    DebriefingState m_state;
    bool m_hasState = false;
    bool m_started = false;
    bool m_finished = false;
    bool m_isFastForwarding = false;
    bool m_continueClicked = false;
    bool m_waitingForContinue = false;
    bool m_saveFailureReported = false;
    int32_t m_saveFailures = 0;
    int32_t m_numAddedToRescuable = 0;
    int32_t m_researchAtStart = 0;
    std::vector<engine::Handle<DebriefingCharacterLevelUpDisplay>> m_crewCards;
    std::map<CrewMemberData*, engine::Handle<DebriefingCharacterLevelUpDisplay>> m_createdLevelDisplays;
    std::vector<CrewMemberData*> m_crewToRemove;
    std::vector<CrewMemberData*> m_crewToRemoveDefinitelyDead;
    std::vector<CrewMemberData*> m_crewRescuedInPods;
    // Members taken out of the crew by the finalise step, kept while the record and the cards
    // still point at them.
    std::vector<std::unique_ptr<CrewMemberData>> m_removedCrew;
    std::vector<engine::Handle<engine::GameObject>> m_createdEntries;
    std::vector<std::string> m_pendingUnlockNews;
    engine::Handle<engine::GameObject> m_currentCamera;
    engine::SubscriptionId m_continueSubscription = 0;
    engine::SubscriptionId m_fastForwardSubscription = 0;
};
