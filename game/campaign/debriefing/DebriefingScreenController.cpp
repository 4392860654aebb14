#include "game/campaign/debriefing/DebriefingScreenController.h"

#include <algorithm>
#include <sstream>

#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/ReravidChampionData.h"

VX_REGISTER_COMPONENT(DebriefingScreenController);

using State = DebriefingScreenController::DebriefingState;

bool State::IsCrewMemberDead(const CrewMemberData* cmd) const {
    return std::find(m_deadCrew.begin(), m_deadCrew.end(), cmd) != m_deadCrew.end();
}

bool State::IsCrewMemberMissing(const CrewMemberData* cmd) const {
    return m_missingCrew.count(const_cast<CrewMemberData*>(cmd)) != 0;
}

float State::GetSurvivalChance(const CrewMemberData* cmd) const {
    auto it = m_missingCrew.find(const_cast<CrewMemberData*>(cmd));
    return it == m_missingCrew.end() ? 0.0f : it->second;
}

float State::GetSurvivalChanceBase(const CrewMemberData* cmd) const {
    auto it = m_missingCrewBase.find(const_cast<CrewMemberData*>(cmd));
    return it == m_missingCrewBase.end() ? 0.0f : it->second;
}

int32_t State::GetCrewDeadOrMissingCheatsOrNot() const {
    const size_t now = m_deadCrew.size() + m_missingCrew.size();
    return static_cast<int32_t>(std::max(now, m_preCheatDeadOrMissingCrew.size()));
}

void State::ApplyCheatMode(SaveData::CheatMode mode) {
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

void State::ResolveChampion(const CampaignData& campaign) {
    m_champion = m_championIdentifier.empty() ? nullptr : campaign.GetChampion(m_championIdentifier);
}

::DebriefingState State::ToHistoryEntry() const {
    ::DebriefingState entry;
    for (const CrewMemberData* member : m_deadCrew)
        if (member) entry.m_deadCrew.push_back(std::make_unique<CrewMemberData>(*member));
    entry.m_missionComplete = m_missionComplete;
    entry.m_shipDestroyed = m_shipDestroyed;
    return entry;
}

std::string State::Describe() const {
    std::ostringstream out;
    const MissionDataBase* mission = m_missionData.Get();
    out << "mission " << (mission ? mission->GetName() : std::string("(none)")) << ", seed " << m_seed
        << (m_missionComplete ? ", complete" : ", not complete") << (m_shipDestroyed ? ", ship destroyed" : "")
        << ", xp " << m_xpGained << ", optional " << m_optionalCompletions << ", dead " << m_deadCrew.size()
        << ", missing " << m_missingCrew.size() << (m_rescuedCrewMember ? ", rescued one" : "");
    if (!m_championIdentifier.empty())
        out << ", champion " << m_championIdentifier << (m_championWasDefeated ? " defeated" : " not defeated");
    return out.str();
}

void DebriefingScreenController::SetDebriefingState(DebriefingState state) {
    m_state = std::move(state);
    m_hasState = true;
    const SaveData* save = campaign_context::CurrentSave();
    m_state.ApplyCheatMode(save ? save->GetCurrentCheatMode() : SaveData::CheatMode::None);
}
