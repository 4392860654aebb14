/*
 * Moves a test ship around a small world and checks what the reach objectives report. Each move is
 * followed by RunUpdateCheck before the state is read, because the objectives take in the ship's
 * position through that call. The tests cover a plain area, an area taken from generated mission
 * data, and a waypoint with a range. The expectations centre on what happens after the ship leaves
 * again.
 */
#include "game/missions/objectives/MissionObjectiveReachArea.h"

#include <gtest/gtest.h>

#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/objectives/MissionObjectiveClearAllEnemies.h"
#include "game/missions/objectives/testing/TaskObjectiveWorld.h"

namespace {

using State = MissionObjectiveState;

// GoogleTest builds a new fixture for each test, so the world and ship position of one test never
// carry over into the next.
class ReachWorld : public testing::Test, public TaskObjectiveWorld {};

TEST_F(ReachWorld, ReachingAnAreaIsKeptAfterLeavingUntilALinkedClearObjectiveReopensIt) {
    ASSERT_EQ(loadError, "");
    auto* reach = Make<MissionObjectiveReachArea>();
    reach->m_forArea = Area("P");
    reach->RunUpdateCheck();
    EXPECT_EQ(reach->GetCurrentObjectiveState(), State::InProgress) << "the ship starts in S";

    JumpTo("P");
    reach->RunUpdateCheck();
    JumpTo("Q");
    reach->RunUpdateCheck();
    EXPECT_EQ(reach->GetCurrentObjectiveState(), State::Complete) << "leaving alone does not reopen it";

    // The ship is still in Q while the clear objective is about P, so this check runs with the
    // player away from the area to be cleared. That is the case in which it must reopen the linked
    // reach objective.
    auto* clear = Make<MissionObjectiveClearAllEnemies>();
    clear->m_forArea = Area("P");
    clear->m_reachAreaOptional = reach;
    clear->Check(0.1f);
    EXPECT_EQ(reach->GetCurrentObjectiveState(), State::InProgress) << "the clear objective sends the player back";
    EXPECT_EQ(clear->GetCurrentObjectiveState(), State::InProgress) << "with a linked reach it does not fail";
    EXPECT_EQ(reach->GetAssociatedArea(), Area("P"));
}

TEST_F(ReachWorld, TheGeneratedReachObjectiveAimsAtTheMissionsTargetArea) {
    MissionDataDynamic generated;
    generated.SetSpawnSetups({}, nullptr, nullptr, Area("Q"), Area("S"));
    auto* reach = Make<MissionObjectiveReachAreaDynamic>();
    reach->SetUp(&generated, nullptr);
    EXPECT_EQ(reach->GetAssociatedArea(), Area("Q"));
    // P is not the target area, so a stop there must leave the objective in progress.
    JumpTo("P");
    reach->RunUpdateCheck();
    EXPECT_EQ(reach->GetCurrentObjectiveState(), State::InProgress);
    JumpTo("Q");
    reach->RunUpdateCheck();
    EXPECT_EQ(reach->GetCurrentObjectiveState(), State::Complete);
}

// The ship comes within range of the waypoint, then leaves it again.
TEST_F(ReachWorld, AWaypointReopensOnLeavingRangeUnlessReachedOnceOrItsTaskIsDone) {
    // One row holds the two switches that can keep a waypoint complete, and what must hold once
    // the ship is out of range again.
    struct Case {
        const char* name;
        bool reachOnce, taskDone;
        State afterLeaving;
        bool shownAfterLeaving;
    };
    const Case cases[] = {
        {"plain", false, false, State::InProgress, false},
        {"reach once", true, false, State::Complete, true},
        {"task done", false, true, State::Complete, true},
    };
    // The rows share one world and one ship, so each pass makes its own waypoint and puts the ship
    // back at the origin first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* point = runtime.CreateGameObject("Waypoint");
        point->GetTransform().SetLocalPosition({100.0f, 0.0f, 0.0f});
        auto* shown = runtime.CreateGameObject("InRange")->AddComponent<SetActiveWrapper>();
        auto* waypoint = Make<MissionObjectiveReachWaypoint>();
        waypoint->m_transformToReach = &point->GetTransform();
        waypoint->m_range = 20.0f;
        waypoint->m_reachOnce = c.reachOnce;
        waypoint->m_enableWhileInRange = shown;

        ship->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        waypoint->RunUpdateCheck();
        EXPECT_EQ(waypoint->GetCurrentObjectiveState(), State::InProgress);
        EXPECT_FALSE(shown->IsActive());

        // The waypoint is at x = 100 with range 20. At x = 85 the ship is 15 away and in range; at
        // the origin it is 100 away and out of range.
        ship->GetTransform().SetLocalPosition({85.0f, 0.0f, 0.0f});
        waypoint->RunUpdateCheck();
        EXPECT_EQ(waypoint->GetCurrentObjectiveState(), State::Complete);
        EXPECT_TRUE(shown->IsActive());
        // The task is marked done while the ship is still in range, so the check after leaving
        // already sees it.
        if (c.taskDone) waypoint->SetTaskAtWaypointComplete();

        ship->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        waypoint->RunUpdateCheck();
        EXPECT_EQ(waypoint->GetCurrentObjectiveState(), c.afterLeaving);
        // The object follows completion, not distance: in the "reach once" row it stays active
        // with the ship 100 away.
        EXPECT_EQ(shown->IsActive(), c.shownAfterLeaving);
    }
}

}  // namespace
