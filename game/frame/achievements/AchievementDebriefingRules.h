// The rules of the achievements earned at a debriefing, read from the debriefing state under way
// and the current campaign save. A rule holds only when what it reads is there.
#pragma once

#include <string>

class AchievementDebriefingRules {
public:
    // At least 4 crew dead or missing (5 with the increased crew), the ship not destroyed, the
    // mission complete.
    static bool ReturnedWithLowCrew();
    // Some member of the campaign's crew is at the top level in the role; members without a
    // secondary role do not count for it.
    static bool CrewHasTopLevelRole(bool secondaryRole);
    static bool CompletedScavengerObjective();
    static bool UsedEscapePod();
    // The state's mission is complete and is the campaign mission of that reference.
    static bool CompletedCampaignMission(const std::string& uniqueReference);
};
