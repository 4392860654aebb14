// The campaign's answers to the running mission, installed in the mission scene: the mission's
// title, and at the end the mission's record turned into the debriefing's; once the home base has
// loaded, the champion is looked up again and the record given to the base's flow.
#pragma once

#include "game/control/services/MissionInstalledService.h"
#include "game/missions/MissionCampaignServices.h"

class MissionCampaignAnswers : public MissionInstalledService<MissionCampaignServices> {
public:
    ProcessedStringPtr GetMissionTitle(CampaignMissionDataBase* mission, int32_t seed) override;
    std::function<void()> MakeDebriefHandOver(MissionEndRecord record) override;
    // Until a pod knows the upgrade that fitted it, the odds of a standard escape-pod upgrade.
    float GetEscapePodRecoveryChance(const EscapePodStation* pod, int32_t hops) const override;
};
