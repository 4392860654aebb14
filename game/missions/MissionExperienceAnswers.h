// The running mission's experience: credited to, and multiplied by, its objective manager, whose
// total the mission's end hands to the debriefing.
#pragma once

#include "game/control/services/MissionExperienceServices.h"
#include "game/control/services/MissionInstalledService.h"

class MissionExperienceAnswers : public MissionInstalledService<MissionExperienceServices> {
public:
    float GetCurrentXPMultiplier() const override;
    void ModifyCurrentXP(int amount) override;
};
