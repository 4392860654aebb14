/*
 * Checks the mission's crew, break-event and area queries on plain data objects, with no runtime
 * or content library.
 */
#include "game/missions/MissionData.h"

#include <gtest/gtest.h>

#include "game/missions/areas/AreaData.h"

namespace {

TEST(MissionDataTest, CrewRestrictionsByIndex) {
    struct Case {
        bool restrict;
        std::vector<bool> flags;
        int crew;
        bool allowed;  // AllowCrewMember
        bool comes;    // taken along
    };
    // An empty list and indexes 5 and -1 fall outside the flags, so they are allowed. The two rows
    // for crew member 1 differ only in the restriction: the flag forbids him in both, but he stays
    // behind only when the mission restricts its crew.
    const Case cases[] = {
        {true, {}, 0, true, true},
        {true, {true, true, true}, 5, true, true},
        {true, {true, false, true}, 1, false, false},
        {false, {true, false, true}, 1, false, true},
        {true, {true, false, true}, -1, true, true},
    };
    for (const Case& c : cases) {
        MissionData mission;
        mission.SetRestrictions(c.restrict, c.flags);
        EXPECT_EQ(mission.AllowCrewMember(c.crew), c.allowed) << c.crew;
        EXPECT_EQ(mission.CrewMemberComes(c.crew), c.comes) << c.crew;
    }
}

TEST(MissionDataTest, BreakEventMasksAndAreaMembership) {
    MissionData mission;
    EXPECT_EQ(mission.GetAllowedBreakEvents(false), 2147483647);
    // The two masks are separate: 6 applies on the way out and 0 once the mission is complete.
    mission.SetAllowedBreakEvents(6, 0);
    EXPECT_EQ(mission.GetAllowedBreakEvents(false), 6);
    EXPECT_EQ(mission.GetAllowedBreakEvents(true), 0) << "nothing may break on the way back";

    AreaData start, other, sameNameAsStart;
    // Two distinct objects share a name, to show that membership does not depend on the pointer.
    start.SetName("Start");
    other.SetName("Unknown");
    sameNameAsStart.SetName("Start");
    mission.SetValidAreas({{&start}});
    EXPECT_TRUE(mission.AreaExistsInMission(&start));
    EXPECT_TRUE(mission.AreaExistsInMission(&sameNameAsStart));
    EXPECT_FALSE(mission.AreaExistsInMission(&other)) << "an always-loaded area is not a mission area";
    EXPECT_FALSE(mission.AreaExistsInMission(nullptr));
    // This comparison is by pointer: the list holds the very area that was set.
    EXPECT_EQ(mission.GetAreas(), (std::vector<AreaData*>{&start}));
}

}  // namespace
