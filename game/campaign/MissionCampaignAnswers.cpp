/*
 * Answers the running mission's questions to the campaign and carries its end record over to the
 * debriefing. The hand-over has two stages: the record is unpacked into a debriefing state at
 * once, while the mission's objects exist, and the returned closure delivers that state later. The
 * champion crosses as an identifier, not as a pointer, and is resolved again on delivery.
 */
#include "game/campaign/MissionCampaignAnswers.h"

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/missions/MissionData.h"

VX_REGISTER_COMPONENT(MissionCampaignAnswers);

// Null for a null mission and for one that is not a CampaignMissionData.
ProcessedStringPtr MissionCampaignAnswers::GetMissionTitle(CampaignMissionDataBase* mission, int32_t seed) {
    auto* campaignMission = dynamic_cast<CampaignMissionData*>(mission);
    return campaignMission ? campaignMission->GetMissionTitle(seed) : nullptr;
}

std::function<void()> MissionCampaignAnswers::MakeDebriefHandOver(MissionEndRecord record) {
    using State = DebriefingScreenController::DebriefingState;
    // Shared, so the closure stays copyable; it lives in the scene loader until the load is done.
    auto state = std::make_shared<State>();
    state->m_missionData = record.m_missionData;
    state->m_campaignData = record.m_campaignData;
    state->m_timesMissionCompleted = record.m_timesMissionCompleted;
    state->m_seed = record.m_seed;
    state->m_missionComplete = record.m_missionComplete;
    state->m_xpGained = record.m_xpGained;
    state->m_shipDestroyed = record.m_shipDestroyed;
    // The record was passed by value, so its lists can be moved out without touching the caller's.
    state->m_optionalCompletions = std::move(record.m_optionalCompletions);
    state->m_rescuedCrewMember = record.m_rescuedCrewMember;
    state->m_rescuedCrewMemberCopy = std::move(record.m_rescuedCrewMemberCopy);
    // With no champion, or one of another type, the identifier keeps its default.
    if (const auto* champion = dynamic_cast<const ReravidChampionData*>(record.m_champion))
        state->m_championIdentifier = champion->GetUniqueIdentifier();
    state->m_championWasDefeated = record.m_championWasDefeated;
    state->m_deadCrew = std::move(record.m_deadCrew);
    state->m_missingCrew = std::move(record.m_missingCrew);
    state->m_missingCrewBase = std::move(record.m_missingCrewBase);
    return [state] {
        // The champion of the mission scene may be gone: the base's campaign has its own.
        if (const CampaignData* campaign = campaign_context::CurrentCampaign()) state->ResolveChampion(*campaign);
        // Must follow ResolveChampion, because the state is given away here. Copies of the closure
        // share that one state, so run it once.
        if (BattleStationGameFlow* flow = BattleStationGameFlow::Instance())
            flow->GoToDebrief(std::move(*state));
        else
            DebugLogWrapper::Log("GoToDebrief: " + state->Describe() + " (the base has no flow to show it)");
    };
}

// The pod is ignored: a default-constructed item supplies the odds, and only the hops change them.
float MissionCampaignAnswers::GetEscapePodRecoveryChance(const EscapePodStation*, int32_t hops) const {
    const ShipUpgradeEquippableCatalogueItem standard;
    return standard.GetRecoveryChanceAtHops(hops);
}
