// The running mission's answers to mission control: the mission's crew restriction, whether the
// area the ship is in blocks call-in skills, the area itself and its jumps from the start, and
// the return-to-base objective, read from and re-checked on the objective manager the jumps ask too.
#pragma once

#include "game/control/services/MissionDataServices.h"
#include "game/control/services/MissionInstalledService.h"

class MissionDataAnswers : public MissionInstalledService<MissionDataServices> {
public:
    bool IsCrewRestricted() const override;
    bool AllowCrewMember(int saveIndex) const override;
    bool DoesCurrentAreaBlockCallInSkills() const override;
    void CheckReturnToBaseObjective() override;
    bool HasReturnToBaseObjective() const override;
    const void* GetCurrentAreaKey() const override;
    int GetJumpsFromMissionStart() const override;

    // The one answer to whether the way home is listed, for the jumps' services too.
    static bool MissionHasReturnToBaseObjective();
};
