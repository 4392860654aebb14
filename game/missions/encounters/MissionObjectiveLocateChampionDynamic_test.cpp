/*
 * Walks the locate objective through its stages by moving the ship, invoking the spawner's event
 * by hand and calling the update check directly. The state is read between these steps to show
 * that neither the event nor the jump completes it without a check.
 */
#include "game/missions/encounters/MissionObjectiveLocateChampionDynamic.h"

#include <gtest/gtest.h>

#include "game/missions/encounters/ReravidChampionSpawnerDynamicMission.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/objectives/testing/TaskObjectiveWorld.h"

namespace {

using State = MissionObjectiveState;

// A champion hunt whose target is P, the ship starting in S.
class LocateChampionWorld : public testing::Test, public TaskObjectiveWorld {
protected:
    LocateChampionWorld() {
        hunt.SetTargetArea(Area("P"));
        spawner = Make<ReravidChampionSpawnerDynamicMission>("Spawner");
        locate = Make<MissionObjectiveLocateChampionDynamic>();
        // The spawner has to be set before the step below, because Start subscribes through this
        // handle.
        locate->m_spawner = spawner;
        locate->SetUp(&hunt, nullptr);
        // Lets Start run, so that the objective is listening before a test invokes the event.
        runtime.Step(0.02);
    }

    // Destroyed before the TaskObjectiveWorld base, since derived members go first; the objective
    // holds it through a handle and so can outlive it.
    MissionDataDynamic hunt;
    ReravidChampionSpawnerDynamicMission* spawner = nullptr;
    MissionObjectiveLocateChampionDynamic* locate = nullptr;
};

TEST_F(LocateChampionWorld, DoneAtTheFirstCheckAfterTheChampionArrivesWithTheShipInTheTargetArea) {
    EXPECT_EQ(locate->GetAssociatedArea(), Area("P"));
    JumpTo("P");
    locate->RunUpdateCheck();
    EXPECT_EQ(locate->GetCurrentObjectiveState(), State::InProgress) << "there before the champion";
    JumpTo("S");
    spawner->OnChampionSpawn.Invoke();
    locate->RunUpdateCheck();
    EXPECT_EQ(locate->GetCurrentObjectiveState(), State::InProgress) << "arrived, but the ship is elsewhere";
    JumpTo("P");
    EXPECT_EQ(locate->GetCurrentObjectiveState(), State::InProgress) << "not before the check";
    locate->RunUpdateCheck();
    EXPECT_EQ(locate->GetCurrentObjectiveState(), State::Complete);
    // Leaving after completion and checking again proves the result is latched and not recomputed
    // from the ship's position.
    JumpTo("S");
    locate->RunUpdateCheck();
    EXPECT_EQ(locate->GetCurrentObjectiveState(), State::Complete) << "for good";
}

}  // namespace
