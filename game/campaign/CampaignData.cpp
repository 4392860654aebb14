/*
 * Holds a campaign's missions and champions and answers lookups and choices over them, judged
 * against a save. Authored missions are copied into the run-time list on loading and injected ones
 * are appended to it; mission lookups read that list. Champion choices share one filter over
 * research, defeats and encounters, then cut its result short. The overloads without a save fetch
 * the current one from the campaign context and pass it on.
 */
#include "game/campaign/CampaignData.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/GameMode.h"

VX_REGISTER_ASSET(CampaignData);

void CampaignData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_allMissions", m_allMissions);
    engine::Field(v, "m_allChampions", m_allChampions);
}

// Appends without clearing, so missions already in the run-time list stay in front. Null entries
// are dropped here, which lets GetMission dereference what it finds without a check.
void CampaignData::OnLoaded() {
    for (CampaignMissionData* mission : m_allMissions)
        if (mission) m_runtimeMissions.push_back(mission);
}

void CampaignData::SetMissions(std::vector<CampaignMissionData*> missions) {
    m_allMissions = std::move(missions);
    // OnLoaded only appends, so without this the missions set before would remain; injected ones
    // are dropped along with them.
    m_runtimeMissions.clear();
    OnLoaded();
}

std::vector<CampaignMissionDataBase*> CampaignData::GetAllMissionData() const {
    return std::vector<CampaignMissionDataBase*>(m_runtimeMissions.begin(), m_runtimeMissions.end());
}

void CampaignData::InjectMissionData(CampaignMissionData* mission) {
    if (mission) m_runtimeMissions.push_back(mission);
}

void CampaignData::InjectMissionData(CampaignMissionDataBase* mission) {
    // The cast gives null for any other mission type, and the overload chosen by the pointer type
    // then ignores it.
    InjectMissionData(dynamic_cast<CampaignMissionData*>(mission));
}

ReravidChampionData* CampaignData::GetChampion(const std::string& identifier) const {
    for (ReravidChampionData* champion : m_allChampions)
        if (champion && champion->GetUniqueIdentifier() == identifier) return champion;
    // The prefix keeps champions and missions apart in the shared list, so an unknown "X" is
    // logged once as a champion and once as a mission. An empty identifier is not logged at all.
    const std::string key = "champion " + identifier;
    if (!identifier.empty() &&
        std::find(m_reportedUnknown.begin(), m_reportedUnknown.end(), key) == m_reportedUnknown.end()) {
        m_reportedUnknown.push_back(key);
        DebugLogWrapper::LogError("No champion '" + identifier + "' in campaign " + GetName());
    }
    return nullptr;
}

CampaignMissionData* CampaignData::GetMission(const std::string& reference) const {
    for (CampaignMissionData* mission : m_runtimeMissions)
        if (mission->GetUniqueReference() == reference) return mission;
    const std::string key = "mission " + reference;
    if (!reference.empty() &&
        std::find(m_reportedUnknown.begin(), m_reportedUnknown.end(), key) == m_reportedUnknown.end()) {
        m_reportedUnknown.push_back(key);
        DebugLogWrapper::LogError("No campaign mission '" + reference + "' in campaign " + GetName());
    }
    return nullptr;
}

namespace {

// Not yet defeated and within reach of the research, in catalogue order.
std::vector<ReravidChampionData*> Eligible(const std::vector<ReravidChampionData*>& all, const SaveData& save,
                                           bool encounteredOnly) {
    std::vector<ReravidChampionData*> out;
    for (ReravidChampionData* champion : all) {
        // Reaching the requirement exactly is enough: with 100 research, a champion requiring 100
        // stays in.
        if (!champion || champion->GetResearchRequired() > save.GetResearch()) continue;
        if (save.HasChampionBeenDefeated(champion->GetUniqueIdentifier())) continue;
        if (encounteredOnly && !save.HasChampionBeenEncountered(champion->GetUniqueIdentifier())) continue;
        out.push_back(champion);
    }
    return out;
}

}  // namespace

std::vector<ReravidChampionData*> CampaignData::GetPotentialChampions(const SaveData& save) const {
    std::vector<ReravidChampionData*> out = Eligible(m_allChampions, save, false);
    if (out.size() > 2) out.resize(2);
    // Tested after the cut to two, so three eligible champions without a defeat become two and
    // then one.
    if (out.size() == 2 && save.GetNumberOfDefeatedChampions() == 0) out.resize(1);
    return out;
}

std::vector<ReravidChampionData*> CampaignData::GetPotentialChampionsDiscoveredOnly(const SaveData& save) const {
    std::vector<ReravidChampionData*> out = Eligible(m_allChampions, save, true);
    if (out.size() > 2) {
        out.resize(2);
        // Sits inside the branch for more than two: with no defeat, three met champions shrink to
        // one while exactly two stay two.
        if (save.GetNumberOfDefeatedChampions() == 0) out.resize(1);
    }
    return out;
}

bool CampaignData::PrepareChampionForSkipMission(SaveData& save, int32_t index) const {
    // A bad index or an empty slot is turned down before the save is touched.
    if (index < 0 || static_cast<size_t>(index) >= m_allChampions.size() || !m_allChampions[index]) return false;
    // Champions earlier in the catalogue are recorded as beaten, so Eligible passes over them on
    // the way to the one at `index`.
    for (int32_t i = 0; i < index; ++i) {
        if (!m_allChampions[i]) continue;
        save.AddChampionEncountered(m_allChampions[i]->GetUniqueIdentifier());
        save.AddChampionDefeated(m_allChampions[i]->GetUniqueIdentifier());
    }
    const ReravidChampionData& champion = *m_allChampions[index];
    save.AddChampionEncountered(champion.GetUniqueIdentifier());
    // With 150 research and 200 required the change is 51, one past the threshold; a save already
    // at 200 or more is left alone.
    if (save.GetResearch() < champion.GetResearchRequired())
        save.ModifyResearch(champion.GetResearchRequired() - save.GetResearch() + 1);
    // Someone to rescue, so that the campaign's rescue missions can be generated on this road too.
    if (CrewMemberServices* crew = CrewMemberServices::Find())
        if (const CrewRoleTypeDataBase* captain = crew->GetCrewRole("CrewRole_Captain"))
            save.AddToRescuableList(CrewMemberData::NormalToUltraRare(*captain, false));
    return true;
}

std::vector<ReravidChampionData*> CampaignData::GetPotentialChampions() const {
    const SaveData* save = campaign_context::CurrentSave();
    return save ? GetPotentialChampions(*save) : std::vector<ReravidChampionData*>{};
}

std::vector<ReravidChampionData*> CampaignData::GetPotentialChampionsDiscoveredOnly() const {
    const SaveData* save = campaign_context::CurrentSave();
    return save ? GetPotentialChampionsDiscoveredOnly(*save) : std::vector<ReravidChampionData*>{};
}

std::vector<CampaignMissionData*> CampaignData::GetMissionSelection() const {
    const SaveData* save = campaign_context::CurrentSave();
    const GameMode* mode = campaign_context::CurrentMode();
    if (!save) return {};
    return GetMissionSelection(*save, mode ? mode->GetCompletionMission() : std::string());
}

std::vector<CampaignMissionData*> CampaignData::GetMissionSelection(const SaveData& save,
                                                                    const std::string& completionMission) const {
    const std::vector<std::string>& completed = save.GetCompletedMissions();
    // Without a game mode the completion mission is empty, and the selection then stays the normal
    // one whatever has been completed.
    const bool postGame = !completionMission.empty() &&
                          std::find(completed.begin(), completed.end(), completionMission) != completed.end();
    return postGame ? PostGameSelection(save, completionMission) : NormalSelection(save);
}
