/*
 * Serves a campaign mission's playable data, texts, previews and rewards for a seed, from fixed
 * fields or from a mission template. GetWordingTemplate picks the road: with a template, texts and
 * previews come from it, apart from challenge titles; otherwise the asset's own fields answer.
 * Generated missions sit in two maps by seed, one for missions handed out to be played and one for
 * previews, which ClearCache empties. GetDynamicMissionData looks in the first before the second,
 * so previews follow the mission in play.
 */
#include "game/campaign/CampaignMissionData.h"

#include <cmath>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/GameMode.h"
#include "game/missions/MissionData.h"
#include "game/missions/manager/MissionDataTemplate.h"

VX_REGISTER_ASSET(CampaignMissionData);

CampaignMissionData::CampaignMissionData() = default;
CampaignMissionData::~CampaignMissionData() = default;

void CampaignMissionData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_uniqueReference", m_uniqueReference);
    engine::Field(v, "m_missionTitle", m_missionTitle);
    engine::Field(v, "m_missionBriefingText", m_missionBriefingText);
    engine::Field(v, "m_missionDebriefObjectiveText", m_missionDebriefObjectiveText);
    engine::Field(v, "m_missionData", m_missionData);
    engine::Field(v, "m_missionDataTemplate", m_missionDataTemplate);
    engine::Field(v, "m_missionRewardFunds", m_missionRewardFunds);
    engine::Field(v, "m_missionRewardResearch", m_missionRewardResearch);
    engine::Field(v, "m_researchRequiredThreshold", m_researchRequiredThreshold);
    engine::Field(v, "m_maximumResearchToShow", m_maximumResearchToShow);
    engine::IdentifierField<CampaignMissionData>(v, "m_missionCompletionsRequired", m_missionCompletionsRequired,
                                                 "campaign mission");
    engine::IdentifierField<CampaignMissionData>(v, "m_dontShowIfComplete", m_dontShowIfComplete, "campaign mission");
    engine::Field(v, "m_riskValue", m_riskValue);
    engine::Field(v, "m_isCriticalMission", m_isCriticalMission);
    engine::Field(v, "m_cutsceneRig", m_cutsceneRig);
    engine::IdentifierField<TVStudioCatalogueItemBase>(v, "m_newsOnComplete", m_newsOnComplete, "news item");
    engine::IdentifierField<TVStudioCatalogueItemBase>(v, "m_newsOnFail", m_newsOnFail, "news item");
    engine::IdentifierField<TVStudioCatalogueItemBase>(v, "m_newsOnAvailable", m_newsOnAvailable, "news item");
    engine::Field(v, "m_isChampionObjectiveOnly", m_isChampionObjectiveOnly);
    engine::Field(v, "m_isRescueMission", m_isRescueMission);
    engine::Field(v, "m_hologramPreviewObject", m_hologramPreviewObject);
    engine::Field(v, "m_hologramPreviewObjectTitle", m_hologramPreviewObjectTitle);
    engine::Field(v, "m_hologramPreviewPortrait", m_hologramPreviewPortrait);
    engine::Field(v, "m_isFinalMission", m_isFinalMission);
    engine::Field(v, "m_isFinalDemoMission", m_isFinalDemoMission);
    engine::Field(v, "m_blockPostGame", m_blockPostGame);
    engine::Field(v, "m_championDefeatsRequired", m_championDefeatsRequired);
    engine::Field(v, "m_isChallengeMission", m_isChallengeMission);
    engine::Field(v, "m_useChallengeMissionTitle", m_useChallengeMissionTitle);
    engine::Field(v, "m_challengeMissionTitleAddition", m_challengeMissionTitleAddition);
    engine::Field(v, "m_isAwayTeamMission", m_isAwayTeamMission);
}

// A mission with neither fixed data nor a template also passes, since it is not dynamic;
// HasValidMissionData tells that case apart.
bool CampaignMissionData::IsValid() const { return !IsDynamic() || m_missionDataTemplate->CanGenerate(); }

bool CampaignMissionData::HasDefeatedEnoughChampions(const SaveData& save) const {
    for (const ReravidChampionData* champion : m_championDefeatsRequired)
        if (champion && !save.HasChampionBeenDefeated(champion->GetUniqueIdentifier())) return false;
    return true;
}

bool CampaignMissionData::HasDefeatedEnoughChampions() const {
    // Comes before the save lookup, so a mission without requirements passes even when there is no
    // save; with requirements, a missing save means false.
    if (m_championDefeatsRequired.empty()) return true;
    const SaveData* save = campaign_context::CurrentSave();
    return save && HasDefeatedEnoughChampions(*save);
}

MissionDataBase* CampaignMissionData::GetMissionData(int32_t seed) {
    // Fixed data wins over a template and ignores the seed; with neither, the answer is null.
    if (m_missionData || !m_missionDataTemplate) return m_missionData;
    std::unique_ptr<MissionDataBase>& generated = m_generated[seed];
    // Runs on the first request for a seed and again whenever the stored result is null. A mission
    // already made for a preview is not reused, as the two maps own separate objects. Nothing
    // empties this map, which keeps handed-out pointers valid.
    if (!generated) generated = m_missionDataTemplate->Generate(seed);
    return generated.get();
}

// After GetMissionData(7) this returns that same object for seed 7, even if a preview for 7 was
// cached earlier. Otherwise the mission is generated into the preview map, and such pointers die
// with ClearCache, so they must not be held across it.
MissionDataBase* CampaignMissionData::GetDynamicMissionData(int32_t seed) {
    if (!IsDynamic()) return nullptr;
    // The mission generated for play answers for its seed: once play has changed the campaign (a
    // rescue takes its crew member off the list) the same seed need not generate again.
    if (auto flown = m_generated.find(seed); flown != m_generated.end() && flown->second) return flown->second.get();
    std::unique_ptr<MissionDataBase>& cached = m_cachedMissions[seed];
    if (!cached) cached = m_missionDataTemplate->Generate(seed);
    return cached.get();
}

// Null for a fixed mission, and also when the template is not a MissionDataTemplate; callers then
// fall back to the asset's own fields or to an empty answer.
MissionDataTemplate* CampaignMissionData::GetWordingTemplate() const {
    return IsDynamic() ? dynamic_cast<MissionDataTemplate*>(m_missionDataTemplate) : nullptr;
}

const ReravidChampionData* CampaignMissionData::GetGeneratedChampion(int32_t seed) {
    MissionDataTemplate* words = GetWordingTemplate();
    if (!words) return nullptr;
    // May generate the mission as a side effect. An empty identifier ends in null without a
    // champion lookup, so nothing is logged for it.
    const std::string identifier = words->GetChampionIdentifier(GetDynamicMissionData(seed));
    const CampaignData* campaign = campaign_context::CurrentCampaign();
    return identifier.empty() || !campaign ? nullptr : campaign->GetChampion(identifier);
}

int32_t CampaignMissionData::GetRewardsCredits(int32_t seed) {
    if (!m_isChampionObjectiveOnly) return m_missionRewardFunds;
    const ReravidChampionData* champion = GetGeneratedChampion(seed);
    // A champion that cannot be found pays 0, not the authored funds.
    return champion ? champion->GetRewardCredits() : 0;
}

int32_t CampaignMissionData::GetRewardsResearch(int32_t seed, int32_t timesPlayedPreviously) {
    if (m_isChampionObjectiveOnly) {
        const ReravidChampionData* champion = GetGeneratedChampion(seed);
        return champion ? champion->GetRewardResearch() : 0;
    }
    // Zero or a negative count is treated as the first play and pays in full. Without a game mode
    // the factor is 1, so a replay then pays in full as well.
    if (timesPlayedPreviously <= 0) return m_missionRewardResearch;
    const GameMode* mode = campaign_context::CurrentMode();
    const float multiplier = mode ? mode->GetResearchMultiplier(timesPlayedPreviously) : 1.0f;
    // Formed in single precision, then rounded half to even (the default rounding mode).
    const float scaled = static_cast<float>(m_missionRewardResearch) * multiplier;
    // With 25 research and a factor of 0.5 the product 12.5 pays 12, while 35 gives 17.5 and pays
    // 18. A bare cast would drop the fraction and pay 17.
    return static_cast<int32_t>(std::nearbyint(scaled));
}

ProcessedStringPtr CampaignMissionData::GetMissionTitle(int32_t seed) {
    // Tested first, so a challenge title takes precedence over a template's. The additions are
    // language keys themselves, turned into texts before they fill the title in list order.
    if (m_useChallengeMissionTitle) {
        std::vector<ProcessedStringPtr> additions;
        for (const std::string& key : m_challengeMissionTitleAddition) additions.push_back(campaign_context::Text(key));
        return campaign_context::Text(m_missionTitle, additions);
    }
    if (MissionDataTemplate* words = GetWordingTemplate())
        return words->GetTitleText(seed, GetDynamicMissionData(seed));
    return campaign_context::Text(m_missionTitle);
}

ProcessedStringPtr CampaignMissionData::GetBriefingText(int32_t seed) {
    if (MissionDataTemplate* words = GetWordingTemplate())
        return words->GetBriefingText(seed, GetDynamicMissionData(seed));
    return campaign_context::Text(m_missionBriefingText);
}

// The mission comes from the caller instead of being looked up by seed, so the template words the
// very mission passed in; without a template both arguments are ignored.
ProcessedStringPtr CampaignMissionData::GetDebriefingObjectiveText(MissionDataBase* generated, int32_t seed) {
    if (MissionDataTemplate* words = GetWordingTemplate()) return words->GetDebriefingObjectiveText(seed, generated);
    return campaign_context::Text(m_missionDebriefObjectiveText);
}

ProcessedStringPtr CampaignMissionData::GetAdditionalRewardInfo(int32_t seed) {
    if (MissionDataTemplate* words = GetWordingTemplate())
        return words->GetAdditionalRewardInfo(seed, GetDynamicMissionData(seed));
    return ProcessedString::Empty();
}

engine::Template* CampaignMissionData::GetHologramPreviewObject(int32_t seed) {
    if (MissionDataTemplate* words = GetWordingTemplate())
        return words->GetHologramPreviewObject(seed, GetDynamicMissionData(seed));
    return m_hologramPreviewObject;
}

ProcessedStringPtr CampaignMissionData::GetHologramPreviewObjectTitle(int32_t seed) {
    if (MissionDataTemplate* words = GetWordingTemplate())
        return words->GetHologramPreviewObjectTitle(seed, GetDynamicMissionData(seed));
    return campaign_context::Text(m_hologramPreviewObjectTitle);
}

engine::Texture* CampaignMissionData::GetHologramPreviewPortrait(int32_t seed) {
    if (MissionDataTemplate* words = GetWordingTemplate())
        return words->GetHologramPreviewPortrait(seed, GetDynamicMissionData(seed));
    return m_hologramPreviewPortrait;
}

// Does nothing without a wording template. With one, the mission for the seed is generated first
// if neither map holds it.
void CampaignMissionData::SetHologramPreviewPortraitInUse(int32_t seed, bool inUse) {
    if (MissionDataTemplate* words = GetWordingTemplate())
        words->SetHologramPreviewPortraitInUse(seed, GetDynamicMissionData(seed), inUse);
}

// Overwrites every member that Setup covers, defaults included: a call naming just a reference
// resets the threshold and rewards to 0. Members outside Setup, such as the template and the
// texts, keep their values.
void CampaignMissionData::Configure(const Setup& setup) {
    m_uniqueReference = setup.reference;
    m_researchRequiredThreshold = setup.threshold;
    m_maximumResearchToShow = setup.maximumResearch;
    m_missionCompletionsRequired = setup.required;
    m_dontShowIfComplete = setup.hiddenBy;
    m_riskValue = setup.risk;
    m_isCriticalMission = setup.critical;
    m_isChallengeMission = setup.challenge;
    m_isAwayTeamMission = setup.awayTeam;
    m_blockPostGame = setup.blockPostGame;
    m_missionRewardFunds = setup.rewardFunds;
    m_missionRewardResearch = setup.rewardResearch;
}

// The flag stays on afterwards: a title given later through SetTexts is still filled with these
// additions.
void CampaignMissionData::SetChallengeTitle(std::string title, std::vector<std::string> additions) {
    m_missionTitle = std::move(title);
    m_useChallengeMissionTitle = true;
    m_challengeMissionTitleAddition = std::move(additions);
}

// The arguments are looked up as language keys, and the briefing and debriefing are used only
// while no wording template answers instead.
void CampaignMissionData::SetTexts(std::string title, std::string briefing, std::string debriefObjective) {
    m_missionTitle = std::move(title);
    m_missionBriefingText = std::move(briefing);
    m_missionDebriefObjectiveText = std::move(debriefObjective);
}
