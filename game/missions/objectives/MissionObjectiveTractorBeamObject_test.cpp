/*
 * Moves one cargo object in and out of the ship's bay and checks how the retrieve, once, release
 * and deposit objectives respond, along with the driver that guides a release in a target area.
 * The tests change the ship's area with JumpTo and the cargo with SetAboard, then either call
 * RunUpdateCheck directly or step the runtime. The deposit and driver tests step because they
 * depend on work done when the runtime runs.
 */
#include "game/missions/objectives/MissionObjectiveTractorBeamObject.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/objectives/MissionObjectiveCustomScripted.h"
#include "game/missions/objectives/MissionObjectiveReleaseObjectInArea.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/objectives/testing/TaskObjectiveWorld.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

using State = MissionObjectiveState;

class TractorWorld : public testing::Test, public TaskObjectiveWorld {
protected:
    TractorWorld() {
        objectives = runtime.CreateGameObject("Objectives")->AddComponent<ObjectiveManager>();
        cargo = runtime.CreateGameObject("Cargo")->AddComponent<TractorBeamGrabbableObject>();
        locator = cargo->GetGameObject().AddComponent<MissionObjectLocator>();
        // The cargo starts out lying in Q, which the area checks below build on.
        locator->SetCurrentAreaData(Area("Q"));
    }
    // Pulled into the bay, or put out into the area the ship is in.
    void SetAboard(bool aboard) {
        // Writes the area only when the cargo really leaves the bay, so calling this with false
        // for cargo already outside keeps its place. The order matters: the ship has to be in the
        // right area before the cargo is put out.
        if (cargo->m_isOnBoardShip && !aboard) locator->SetCurrentAreaData(areas->GetCurrentArea());
        cargo->m_isOnBoardShip = aboard;
    }
    // Looks for the objective by pointer in the manager's list, which is separate from its state:
    // an objective can be in progress without being listed.
    bool Listed(const MissionObjective* objective) const {
        for (const auto& o : objectives->GetAllObjectives())
            if (o.get() == objective) return true;
        return false;
    }

    ObjectiveManager* objectives = nullptr;
    TractorBeamGrabbableObject* cargo = nullptr;
    MissionObjectLocator* locator = nullptr;
};

TEST_F(TractorWorld, ARetrieveObjectiveReopensWhenTheObjectLeavesTheBayButTheOnceKindDoesNot) {
    auto* retrieve = Make<MissionObjectiveTractorBeamObject>();
    retrieve->m_objectToRetrieve = cargo;
    auto* once = Make<MissionObjectiveTractorBeamObjectOnce>();
    once->m_objectToRetrieve = cargo;
    EXPECT_EQ(retrieve->GetAssociatedArea(), Area("Q")) << "lying in space: its locator's area";
    EXPECT_TRUE(retrieve->IsFollowUpReturnToBaseObjectiveMandatory());

    JumpTo("Q");
    SetAboard(true);
    // The retrieve kind reads the bay directly, but the once kind needs this round of checks while
    // the cargo is aboard to latch.
    retrieve->RunUpdateCheck();
    once->RunUpdateCheck();
    EXPECT_EQ(retrieve->GetCurrentObjectiveState(), State::Complete);
    EXPECT_EQ(once->GetCurrentObjectiveState(), State::Complete);
    // The cargo's locator still says Q, so getting P shows that the ship's area wins while the
    // object is aboard.
    JumpTo("P");
    EXPECT_EQ(retrieve->GetAssociatedArea(), Area("P")) << "aboard: the ship's area";

    SetAboard(false);
    retrieve->RunUpdateCheck();
    once->RunUpdateCheck();
    // Both objectives saw the same pick-up and drop; only the one without a latch goes back to in
    // progress.
    EXPECT_EQ(retrieve->GetCurrentObjectiveState(), State::InProgress);
    EXPECT_EQ(once->GetCurrentObjectiveState(), State::Complete);
}

TEST_F(TractorWorld, AReleaseNeedsTheObjectAboardFirstAndHoldsItInTheBayOutsideTheDepositArea) {
    auto* release = Make<MissionObjectiveTractorBeamReleaseObject>();
    release->m_objectToRelease = cargo;
    release->m_areaToDepositWithin = Area("P");
    release->RunUpdateCheck();
    EXPECT_EQ(release->GetCurrentObjectiveState(), State::InProgress) << "never aboard: nothing released";
    // The hold applies even before the cargo is first picked up, since it depends only on the ship
    // being outside P.
    EXPECT_TRUE(cargo->IsUnejectable());

    SetAboard(true);
    release->RunUpdateCheck();
    EXPECT_TRUE(cargo->IsUnejectable()) << "not ejectable outside the deposit area";
    JumpTo("P");
    // Arriving is not enough by itself: the hold is lifted by the next check, which finds the ship
    // in P.
    release->RunUpdateCheck();
    EXPECT_FALSE(cargo->IsUnejectable());
    SetAboard(false);
    release->RunUpdateCheck();
    EXPECT_EQ(release->GetCurrentObjectiveState(), State::Complete);
    JumpTo("Q");
    // With the release recorded this check returns early, so being outside P again does not bring
    // the hold back.
    release->RunUpdateCheck();
    EXPECT_FALSE(cargo->IsUnejectable()) << "once released the beam is free again";
}

TEST_F(TractorWorld, ADepositWaitsForItsObjectAndTheAreaLeadsToTheDepositOnceTheObjectIsAboard) {
    auto* deposit = runtime.CreateGameObject("Dock")->AddComponent<TractorBeamDeposit>();
    auto* other = runtime.CreateGameObject("Crate")->AddComponent<TractorBeamGrabbableObject>();
    auto* place = Make<MissionObjectiveTractorBeamDepositObject>();
    place->m_object = cargo;
    place->m_depositAt = deposit;
    place->m_depositInArea = Area("P");
    // The fields are set before the step because Start, which tells the deposit about the cargo,
    // reads them only once.
    runtime.Step(0.02);
    EXPECT_TRUE(deposit->RequiresDeposit()) << "told which object it waits for";
    EXPECT_EQ(place->GetAssociatedArea(), Area("Q")) << "first to the object";
    SetAboard(true);
    EXPECT_EQ(place->GetAssociatedArea(), Area("P")) << "then to the deposit";

    // An item is deposited but it is not the one handed over at start, so the objective must not
    // complete.
    deposit->SetDepositedItem(other);
    EXPECT_EQ(place->GetCurrentObjectiveState(), State::InProgress) << "another object does not count";
    // Sets the occupant directly, so only the match with the expected object is tested, not the
    // way it gets there.
    deposit->m_occupiedBy = cargo;
    EXPECT_EQ(place->GetCurrentObjectiveState(), State::Complete);
}

TEST_F(TractorWorld, TheReleaseDriverLeadsToTheObjectThenToTheTargetAndStartsOverAfterAWrongRelease) {
    auto* driver = Make<MissionObjectiveReleaseObjectInArea>();
    driver->m_targetArea = Area("P");
    driver->m_object = cargo;
    // Lets the driver set itself up; its three sub-objectives are fetched only after this.
    runtime.Step(0.02);
    MissionObjectiveCustomScripted* reach = driver->GetReachAreaObjective();
    MissionObjectiveCustomScripted* pickUp = driver->GetPickUpObjectObjective();
    MissionObjectiveCustomScripted* release = driver->GetReleaseObjectObjective();
    // Stops the test here if the driver made no objectives, since the stages below dereference
    // them.
    ASSERT_NE(reach, nullptr);

    // Each stage: where the ship is, whether the object is aboard, then what is listed.
    struct Stage {
        const char* name;
        const char* shipIn;
        bool aboard;
        AreaData* reachTarget;
        bool reachListed, pickUpListed, releaseListed;
        State reachState;
    };
    // The stages build on each other, as the cargo's area carries over. In the fourth the ship is
    // already in U when the cargo goes out, so its locator records U and the target becomes U
    // instead of the original Q. Picking it up there turns the target back to P.
    const Stage stages[] = {
        {"off to the object", "S", false, Area("Q"), true, false, false, State::InProgress},
        {"at the object", "Q", false, Area("Q"), false, true, false, State::InProgress},
        {"picked up", "Q", true, Area("P"), true, false, false, State::InProgress},
        {"released on the way", "U", false, Area("U"), false, true, false, State::InProgress},
        {"picked up again", "U", true, Area("P"), true, false, false, State::InProgress},
        {"at the target", "P", true, Area("P"), true, false, true, State::Complete},
    };
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.name);
        // The jump comes before the cargo moves, so that cargo put out lands in this stage's area,
        // and the step then lets the driver react to both.
        JumpTo(s.shipIn);
        SetAboard(s.aboard);
        runtime.Step(0.02);
        EXPECT_EQ(reach->GetAssociatedArea(), s.reachTarget);
        EXPECT_EQ(Listed(reach), s.reachListed);
        EXPECT_EQ(Listed(pickUp), s.pickUpListed);
        EXPECT_EQ(Listed(release), s.releaseListed);
        EXPECT_EQ(reach->GetCurrentObjectiveState(), s.reachState);
    }
    // The ship is still in P from the last stage, so this release lands in the target area and
    // finishes the objective, unlike the one in U.
    SetAboard(false);
    runtime.Step(0.02);
    EXPECT_TRUE(driver->HasReleasedObjectInTargetArea());
    EXPECT_EQ(release->GetCurrentObjectiveState(), State::Complete);
}

}  // namespace
