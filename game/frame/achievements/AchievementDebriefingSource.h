// What the achievement checks read of the debriefing under way, the finished mission's record (the
// campaign's debriefing screen implements it over its current debriefing state; the frame never
// names the screen). There is none while no debriefing screen holds a state.
#pragma once

#include <cstdint>
#include <string>

class AchievementDebriefingSource {
public:
    virtual ~AchievementDebriefingSource() = default;

    virtual bool IsMissionComplete() const = 0;
    // The larger of the crew dead or missing recorded before cheats were applied and the dead plus
    // missing crew of the state.
    virtual int32_t GetCrewDeadOrMissingCheatsOrNot() const = 0;
    // Destroyed before or after cheats.
    virtual bool IsShipDestroyedCheatsOrNot() const = 0;
    // The crew missing in escape pods.
    virtual int32_t GetMissingCrewCount() const = 0;
    // The optional objective completions recorded, and each one's scavenger flag.
    virtual int32_t GetOptionalCompletionCount() const = 0;
    virtual bool ShouldUnlockScavengerAchievement(int32_t completionIndex) const = 0;
    // The unique reference of the state's campaign mission; empty when it names none.
    virtual std::string GetCampaignMissionReference() const = 0;

    // The current debriefing state, found without searching; nullptr when there is none.
    static const AchievementDebriefingSource* Find();

    using Finder = const AchievementDebriefingSource* (*)();
    // The campaign subsystem installs its lookup when the program starts.
    static void SetFinder(Finder finder);
};
