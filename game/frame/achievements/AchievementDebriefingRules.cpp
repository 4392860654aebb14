/*
 * Answers yes or no to each debriefing rule by looking up the debriefing state and campaign save
 * anew on every call. Nothing is cached, and a failed lookup makes the rule false.
 */
#include "game/frame/achievements/AchievementDebriefingRules.h"

#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/achievements/AchievementDebriefingSource.h"
#include "game/frame/persistence/SaveTypeAccess.h"

namespace {
// Walks from access to container to data, giving nullptr as soon as one link is absent.
SaveData* CurrentCampaign() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* container = access ? access->GetCampaignData() : nullptr;
    return container ? container->GetData() : nullptr;
}
}  // namespace

bool AchievementDebriefingRules::ReturnedWithLowCrew() {
    const AchievementDebriefingSource* state = AchievementDebriefingSource::Find();
    SaveData* campaign = CurrentCampaign();
    if (!state || !campaign) return false;
    int32_t needed = campaign->GetCurrentCrewSize() == SaveData::CrewSize::Increased ? 5 : 4;
    // With four lost, the normal crew size passes and the increased one fails, as 4 < 5.
    return state->GetCrewDeadOrMissingCheatsOrNot() >= needed && !state->IsShipDestroyedCheatsOrNot() &&
           state->IsMissionComplete();
}

bool AchievementDebriefingRules::CrewHasTopLevelRole(bool secondaryRole) {
    SaveData* campaign = CurrentCampaign();
    CrewMemberServices* levels = CrewMemberServices::Find();
    if (!campaign || !levels) return false;
    // Compared for equality with a zero-based level, so this maximum has to count from zero too.
    int32_t maxLevel = levels->GetMaxLevel();
    for (const auto& member : campaign->GetAllCrew()) {
        if (!member) continue;
        CrewMemberRoleData* role = secondaryRole ? member->GetRoleSecondary() : member->GetRolePrimary();
        if (role && levels->GetLevelZeroBased(role->GetXP()) == maxLevel) return true;
    }
    return false;
}

// One flagged completion is enough; with none recorded the loop is skipped and the answer is
// false.
bool AchievementDebriefingRules::CompletedScavengerObjective() {
    const AchievementDebriefingSource* state = AchievementDebriefingSource::Find();
    if (!state) return false;
    for (int32_t i = 0; i < state->GetOptionalCompletionCount(); ++i)
        if (state->ShouldUnlockScavengerAchievement(i)) return true;
    return false;
}

bool AchievementDebriefingRules::UsedEscapePod() {
    const AchievementDebriefingSource* state = AchievementDebriefingSource::Find();
    return state && state->GetMissingCrewCount() > 0;
}

bool AchievementDebriefingRules::CompletedCampaignMission(const std::string& uniqueReference) {
    const AchievementDebriefingSource* state = AchievementDebriefingSource::Find();
    // The mission must be complete as well as match, so failing the named mission does not count.
    return state && state->IsMissionComplete() && state->GetCampaignMissionReference() == uniqueReference;
}
