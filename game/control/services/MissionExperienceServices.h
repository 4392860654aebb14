// The mission's experience as the interface and the boarders' answers see it: the multiplier the
// experience is credited at (the floating labels show the credited amount) and the crediting
// itself. The objectives, above, keep the total the debriefing reads and install the answer while
// the mission runs; the quiet default credits nothing at a multiplier of 1.
#pragma once

#include "engine/core/InstallableService.h"

class MissionExperienceServices : public engine::InstallableService<MissionExperienceServices> {
public:
    virtual ~MissionExperienceServices() = default;
    virtual float GetCurrentXPMultiplier() const { return 1.0f; }
    // Experience earned (a kill's), credited times the current multiplier.
    virtual void ModifyCurrentXP(int amount) {}
};
