// One mission of a campaign: its identifier (the key under which the campaign save records it),
// its fixed mission data or the template that generates it from a seed, its texts and previews,
// its rewards and what must hold before the home base offers it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/startup/GameModeData.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class Template;
class Texture;
}  // namespace engine
class MissionData;
class MissionDataTemplate;
class ReravidChampionData;
class SaveData;

class CampaignMissionData : public CampaignMissionDataBase {
public:
    CampaignMissionData();
    ~CampaignMissionData() override;

    void VisitFields(engine::FieldVisitor& v) override;

    // Generated from its mission template rather than fixed.
    bool IsDynamic() const override { return !m_missionData && m_missionDataTemplate; }
    // Fixed, or its template can generate now.
    bool IsValid() const;
    bool HasValidMissionData() const { return m_missionData || IsDynamic(); }
    // Every champion it requires is recorded as defeated in the save (true without requirements).
    bool HasDefeatedEnoughChampions(const SaveData& save) const;
    bool HasDefeatedEnoughChampions() const;

    // The fixed mission data, or the mission its template generates from `seed`. A generated
    // mission is kept by seed, so asking again with the same seed answers the very same mission
    // (missions are compared by identity) and the answer stays valid as long as this asset.
    MissionDataBase* GetMissionData(int32_t seed) override;
    // The generated mission for the seed the texts and previews are asked for; kept until
    // ClearCache. nullptr for a fixed mission.
    MissionDataBase* GetDynamicMissionData(int32_t seed);
    void ClearCache() { m_cachedMissions.clear(); }

    // A champion-objective mission pays what its generated mission's champion pays.
    int32_t GetRewardsCredits(int32_t seed);
    // A replay pays the first play's research scaled by the game mode's factor for the number of
    // plays before, rounded half to even.
    int32_t GetRewardsResearch(int32_t seed, int32_t timesPlayedPreviously);
    // The champion its generated mission sends (champion-objective missions), or nullptr.
    const ReravidChampionData* GetGeneratedChampion(int32_t seed);

    ProcessedStringPtr GetMissionTitle(int32_t seed);
    ProcessedStringPtr GetBriefingText(int32_t seed);
    ProcessedStringPtr GetDebriefingObjectiveText(MissionDataBase* generated, int32_t seed);
    ProcessedStringPtr GetAdditionalRewardInfo(int32_t seed);
    engine::Template* GetHologramPreviewObject(int32_t seed);
    ProcessedStringPtr GetHologramPreviewObjectTitle(int32_t seed);
    engine::Texture* GetHologramPreviewPortrait(int32_t seed);
    void SetHologramPreviewPortraitInUse(int32_t seed, bool inUse);

    const std::string& GetUniqueReference() const { return m_uniqueReference; }
    // Other missions and game modes name it by its unique reference.
    std::string GetIdentifierName() const override { return m_uniqueReference; }
    int32_t GetResearchRequiredThreshold() const { return m_researchRequiredThreshold; }
    int32_t GetMaximumResearchToShow() const { return m_maximumResearchToShow; }
    const std::vector<std::string>& GetMissionCompletionsRequired() const { return m_missionCompletionsRequired; }
    const std::vector<std::string>& GetDontShowIfComplete() const { return m_dontShowIfComplete; }
    int32_t GetRiskValue() const { return m_riskValue; }
    bool IsCriticalMission() const { return m_isCriticalMission; }
    bool IsChallengeMission() const { return m_isChallengeMission; }
    bool IsAwayTeamMission() const { return m_isAwayTeamMission; }
    bool IsRescueMission() const { return m_isRescueMission; }
    bool IsChampionObjectiveOnly() const { return m_isChampionObjectiveOnly; }
    bool IsFinalMission() const { return m_isFinalMission; }
    bool IsFinalDemoMission() const { return m_isFinalDemoMission; }
    bool IsBlockedPostGame() const { return m_blockPostGame; }
    engine::Template* GetCutsceneRig() const { return m_cutsceneRig; }
    // News item identifiers; empty for none.
    const std::string& GetNewsOnComplete() const { return m_newsOnComplete; }
    const std::string& GetNewsOnFail() const { return m_newsOnFail; }
    const std::string& GetNewsOnAvailable() const { return m_newsOnAvailable; }
    const std::vector<ReravidChampionData*>& GetChampionDefeatsRequired() const { return m_championDefeatsRequired; }
    MissionData* GetFixedMissionData() const { return m_missionData; }

    // Test and tool set-up.
    void SetMissionDataTemplate(MissionDataTemplateBase* missionTemplate) { m_missionDataTemplate = missionTemplate; }
    MissionDataTemplateBase* GetMissionDataTemplate() const { return m_missionDataTemplate; }
    struct Setup {
        std::string reference{};
        int32_t threshold = 0;
        int32_t maximumResearch = 0;
        std::vector<std::string> required{};
        std::vector<std::string> hiddenBy{};
        int32_t risk = 0;
        bool critical = false;
        bool challenge = false;
        bool awayTeam = false;
        bool blockPostGame = false;
        int32_t rewardFunds = 0;
        int32_t rewardResearch = 0;
    };
    void Configure(const Setup& setup);
    void SetChampionObjectiveOnly(bool on) { m_isChampionObjectiveOnly = on; }
    void SetChampionDefeatsRequired(std::vector<ReravidChampionData*> champions) {
        m_championDefeatsRequired = std::move(champions);
    }
    void SetChallengeTitle(std::string title, std::vector<std::string> additions);
    void SetTexts(std::string title, std::string briefing, std::string debriefObjective);

private:
    MissionDataTemplate* GetWordingTemplate() const;

    std::string m_uniqueReference;
    std::string m_missionTitle;
    std::string m_missionBriefingText;
    std::string m_missionDebriefObjectiveText;
    MissionData* m_missionData = nullptr;
    MissionDataTemplateBase* m_missionDataTemplate = nullptr;
    int32_t m_missionRewardFunds = 0;
    int32_t m_missionRewardResearch = 0;
    int32_t m_researchRequiredThreshold = 0;
    int32_t m_maximumResearchToShow = 0;
    std::vector<std::string> m_missionCompletionsRequired;
    std::vector<std::string> m_dontShowIfComplete;
    int32_t m_riskValue = 0;
    bool m_isCriticalMission = false;
    engine::Template* m_cutsceneRig = nullptr;
    std::string m_newsOnComplete;
    std::string m_newsOnFail;
    std::string m_newsOnAvailable;
    bool m_isChampionObjectiveOnly = false;
    bool m_isRescueMission = false;
    engine::Template* m_hologramPreviewObject = nullptr;
    std::string m_hologramPreviewObjectTitle;
    engine::Texture* m_hologramPreviewPortrait = nullptr;
    bool m_isFinalMission = false;
    bool m_isFinalDemoMission = false;
    bool m_blockPostGame = false;
    std::vector<ReravidChampionData*> m_championDefeatsRequired;
    bool m_isChallengeMission = false;
    bool m_useChallengeMissionTitle = false;
    std::vector<std::string> m_challengeMissionTitleAddition;
    bool m_isAwayTeamMission = false;
    // Texts and previews of the offers on show, by seed; the briefing empties it.
    std::map<int32_t, std::unique_ptr<MissionDataBase>> m_cachedMissions;
    // Missions handed out to be played, by seed; they live as long as this asset.
    std::map<int32_t, std::unique_ptr<MissionDataBase>> m_generated;
};
