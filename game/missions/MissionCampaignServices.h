// What the running mission asks of the campaign above it: the mission's title, an escape pod's
// chance of being recovered, and the step that, once the home base has loaded, gives it the
// finished mission's record. The campaign installs its answer in the mission scene; the quiet
// default has no title, no odds and only logs the record.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/InstallableService.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/missions/end/MissionEndRecord.h"

class CampaignMissionDataBase;
class EscapePodStation;

class MissionCampaignServices : public engine::InstallableService<MissionCampaignServices> {
public:
    virtual ~MissionCampaignServices() = default;

    // None without a campaign mission.
    virtual ProcessedStringPtr GetMissionTitle(CampaignMissionDataBase* mission, int32_t seed) { return nullptr; }
    // 1 at no jumps; lower the further the pod was left.
    virtual float GetEscapePodRecoveryChance(const EscapePodStation* pod, int32_t hops) const {
        return hops <= 0 ? 1.0f : 0.0f;
    }
    // Run after the home-base scene has loaded; it may use nothing of the mission scene.
    virtual std::function<void()> MakeDebriefHandOver(MissionEndRecord record);
};
