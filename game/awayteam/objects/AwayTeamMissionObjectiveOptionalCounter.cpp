/*
 * Supplies the texts, visibility and payout of the optional find counter. The payout is built on
 * request from the running totals kept in the header, and reading it changes nothing.
 */
#include "game/awayteam/objects/AwayTeamMissionObjectiveOptionalCounter.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/missions/objectives/ObjectiveQueries.h"

VX_REGISTER_COMPONENT(AwayTeamMissionObjectiveOptionalCounter);

void AwayTeamMissionObjectiveOptionalCounter::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_rewardType", m_rewardType);
    engine::Field(v, "m_objectiveText", m_objectiveText);
    engine::Field(v, "m_completionText", m_completionText);
}

ProcessedStringPtr AwayTeamMissionObjectiveOptionalCounter::GetText() const {
    return ObjectiveQueries::Text(m_objectiveText);
}

AreaData* AwayTeamMissionObjectiveOptionalCounter::GetAssociatedArea() const { return ObjectiveQueries::CurrentArea(); }

bool AwayTeamMissionObjectiveOptionalCounter::ForceHide() const { return !AwayTeamManager::IsAwayTeamMode(); }

std::optional<OptionalObjectiveCompletion> AwayTeamMissionObjectiveOptionalCounter::GetOptionalObjectiveCompletion(
    bool) const {
    // No finds means no reward entry at all, rather than one worth zero.
    if (m_done == 0) return std::nullopt;
    OptionalObjectiveCompletion reward;
    reward.m_namedText = m_completionText;
    // The whole amount goes to one currency: a single credit pod of 500 sets m_credits to 500 and
    // leaves m_research at its default.
    if (m_rewardType == RewardType::Research)
        reward.m_research = m_amount;
    else
        reward.m_credits = m_amount;
    return reward;
}
