/*
 * Checks the manager's rules on objectives whose state and flags the tests set by hand. A test
 * changes those fields, lets ObjectiveTestWorld run a number of fixed steps and then reads the
 * list, the timers, the sounds or the log. The steps last 0.02 s, so 25 of them make up the 0.5 s
 * banner delay. Changes to the return to base and the sounds show only after a step, while
 * GetTargetArea and the experience can be read at once.
 */
#include "game/missions/objectives/ObjectiveManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/objectives/testing/ObjectiveTestWorld.h"

namespace {

using State = MissionObjectiveState;

// What is left of the outward work, and whether the return home is then listed and required.
struct ReturnCase {
    const char* name;
    State mainState;
    bool mainMandatoryReturn;
    bool withOptional;  // an optional objective still in progress beside it
    bool listed;
    bool required;
};

class ReturnToBase : public testing::TestWithParam<ReturnCase> {};

// One step is enough because Step updates the return to base after the objectives' checks. Whether
// it is required is compared only when it is listed, as the flag is set at the moment of adding.
TEST_P(ReturnToBase, IsAddedInTheStepNoOutwardObjectiveRemains) {
    const ReturnCase& c = GetParam();
    ObjectiveTestWorld world;
    SettableObjective* main = world.AddObjective(c.mainState);
    main->mandatoryReturn = c.mainMandatoryReturn;
    if (c.withOptional) {
        SettableObjective* optional = world.AddObjective();
        // Optional work in progress is not outward, so it must not keep the return off the list.
        optional->optional = true;
        optional->required = false;
    }
    world.Steps(1);
    EXPECT_EQ(world.ReturnToBaseListed(), c.listed);
    if (c.listed) {
        EXPECT_EQ(world.objectives->GetReturnToBaseObjective().IsCompletionRequired(), c.required);
    }
}

// In the third case the finished main objective asks for a mandatory return, which makes the added
// return required. In the last, the failed objective asks for none, so the return is listed but
// stays unrequired.
INSTANTIATE_TEST_SUITE_P(Objectives, ReturnToBase,
                         testing::Values(ReturnCase{"OutwardWorkLeft", State::InProgress, false, false, false, false},
                                         ReturnCase{"OnlyOptionalLeft", State::Complete, false, true, true, false},
                                         ReturnCase{"MandatoryReturn", State::Complete, true, true, true, true},
                                         ReturnCase{"FailedIsNotOutward", State::Failed, false, false, true, false}),
                         [](const testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

// The return goes through listed and not required, withdrawn, then listed and required. The new
// requirement takes effect only because the return left the list in between.
TEST(ObjectiveManager, AReopenedObjectiveWithdrawsTheReturnWhichComesBackReevaluated) {
    ObjectiveTestWorld world;
    SettableObjective* main = world.AddObjective(State::Complete);
    world.Steps(1);
    ASSERT_TRUE(world.ReturnToBaseListed());
    EXPECT_FALSE(world.objectives->GetReturnToBaseObjective().IsCompletionRequired());

    main->state = State::InProgress;
    main->mandatoryReturn = true;
    world.Steps(1);
    EXPECT_FALSE(world.ReturnToBaseListed());
    main->state = State::Complete;
    world.Steps(1);
    ASSERT_TRUE(world.ReturnToBaseListed());
    EXPECT_TRUE(world.objectives->GetReturnToBaseObjective().IsCompletionRequired())
        << "decided again when it was added again";
    // Decided when added: a later change of mind leaves it alone.
    main->mandatoryReturn = false;
    // The return is already listed and no outward work remains, so this step takes neither branch
    // and SetIsRequired is not called.
    world.Steps(1);
    EXPECT_TRUE(world.objectives->GetReturnToBaseObjective().IsCompletionRequired());
}

// Two abort rules in one run: a pending abort keeps the lose timer still, and completing all that
// is required withdraws the request.
TEST(ObjectiveManager, AnAbortAddsTheReturnHoldsTheLoseTimerAndIsWithdrawnOnceAllIsComplete) {
    ObjectiveTestWorld world;
    SettableObjective* main = world.AddObjective();
    world.Steps(1);
    ASSERT_FALSE(world.ReturnToBaseListed());
    world.SetAbort(true);
    // 50 steps are 1 s, twice the banner delay, so a lose timer that ran during an abort would
    // show here.
    world.Steps(50);
    EXPECT_TRUE(world.ReturnToBaseListed()) << "nothing outward is left once everything reads failed";
    EXPECT_FALSE(world.objectives->HasFailedAnyNotAborted());
    EXPECT_FLOAT_EQ(world.objectives->GetLoseTimer(), 0.0f);
    EXPECT_FALSE(world.objectives->ShouldShowLoseUI());

    main->state = State::Complete;
    // IsComplete now holds while the abort is still requested, which is the condition under which
    // CheckReturnToBaseObjective toggles the request off.
    world.Steps(1);
    EXPECT_FALSE(world.hub->HasRequestedAbortMission()) << "a complete mission needs no abort";
}

// The timers are tested on both sides of the limit, at 24 steps (0.48 s) and 26 (0.52 s). Step 25
// is avoided because the summed floats may land on either side of 0.5 there.
TEST(ObjectiveManager, TheBannersShowAfterHalfASecondAndNeverReset) {
    ObjectiveTestWorld world;
    SettableObjective* main = world.AddObjective(State::Complete);
    world.Steps(24);  // 0.48 s
    EXPECT_FALSE(world.objectives->ShouldShowCompletionUI());
    world.Steps(2);
    EXPECT_TRUE(world.objectives->ShouldShowCompletionUI());
    main->state = State::Failed;
    // The failure gets its own 26 steps because the lose timer has stood at zero so far. Meanwhile
    // the completion timer stops growing but keeps its value.
    world.Steps(26);
    EXPECT_TRUE(world.objectives->ShouldShowCompletionUI()) << "the completion timer is never reset";
    EXPECT_TRUE(world.objectives->ShouldShowLoseUI());
    main->state = State::Complete;
    world.Steps(10);
    EXPECT_TRUE(world.objectives->ShouldShowLoseUI()) << "nor is the lose timer";
}

TEST(ObjectiveManager, NothingRunsWithoutARunningMission) {
    ObjectiveTestWorld world;
    world.missions->SetMissionFacts(nullptr, nullptr, 0);
    world.Steps(40);
    EXPECT_FALSE(world.ReturnToBaseListed());
    EXPECT_FLOAT_EQ(world.objectives->GetCompletionTimer(), 0.0f);
}

TEST(ObjectiveManager, AnEmptyListIsCompleteAndItsTimerRuns) {
    ObjectiveTestWorld world;
    EXPECT_TRUE(world.objectives->IsComplete());
    // 30 steps give 0.6 s. The first of them lists the return to base, which the completion timer
    // leaves out of account, so the timer runs on.
    world.Steps(30);
    EXPECT_TRUE(world.objectives->ShouldShowCompletionUI());
}

// The count goes 0, 1, 3: one sound for the first completion however many steps follow, then two
// more when the first completes again in the same step as the second.
TEST(ObjectiveManager, CompletionSoundsOnceForEachObjectiveThatCompletes) {
    ObjectiveTestWorld world;
    SettableObjective* first = world.AddObjective();
    SettableObjective* second = world.AddObjective();
    world.Steps(2);
    EXPECT_EQ(world.CompletionSounds(), 0);
    first->state = State::Complete;
    world.Steps(3);
    EXPECT_EQ(world.CompletionSounds(), 1);
    first->state = State::InProgress;  // leaving complete is silent
    // This step is needed for the manager to see the objective leave Complete. Without it the
    // record would stay true and the second completion would be silent.
    world.Steps(1);
    first->state = State::Complete;
    second->state = State::Complete;
    world.Steps(1);
    EXPECT_EQ(world.CompletionSounds(), 3);
    // A repeat registration keeps the completed record: no second sound for it.
    world.objectives->RegisterObjective(first->GetRecord());
    world.Steps(1);
    EXPECT_EQ(world.CompletionSounds(), 3);
}

// The return to base is the only entry, so the sound pass is skipped even though the return
// changes to Complete.
TEST(ObjectiveManager, AMissionOfOnlyTheWayHomeSoundsNothingWhenItCompletes) {
    ObjectiveTestWorld world;
    struct Landed : MissionEndLandingServices {
        bool IsLandedAtMissionEndStation() const override { return landed; }
        bool landed = false;
    } landing;
    MissionEndLandingServices::Provide(&landing);
    world.Steps(2);
    ASSERT_TRUE(world.ReturnToBaseListed());
    landing.landed = true;
    world.Steps(2);
    EXPECT_EQ(world.objectives->GetReturnToBaseObjective().GetCurrentObjectiveState(), State::Complete);
    EXPECT_TRUE(world.objectives->IsComplete());
    EXPECT_EQ(world.CompletionSounds(), 0);
    // The service is a local object handed over by address, so it is withdrawn before it goes out
    // of scope.
    MissionEndLandingServices::Withdraw(&landing);
}

// The optional objective is registered first with its own area, so the answer shows that it is
// passed over for not being required and not for its place in the list.
TEST(ObjectiveManager, TheTargetAreaIsTheFirstRequiredObjectivesThenHomeThenWhereTheShipIs) {
    ObjectiveTestWorld world;
    AreaData start, far, near;
    world.mission.SetStartArea(&start);
    SettableObjective* optional = world.AddObjective();
    optional->required = false;
    optional->area = &near;
    SettableObjective* main = world.AddObjective();
    main->area = &far;
    EXPECT_EQ(world.objectives->GetTargetArea(), &far);
    main->state = State::Complete;
    optional->state = State::Complete;
    world.Steps(1);
    EXPECT_EQ(world.objectives->GetTargetArea(), &start) << "home, once the return is listed";

    engine::LogCapture log;
    // No step follows the removal, so the return is not added back. Both objectives are complete,
    // which leaves nothing in progress and nothing lost, and the missing target is logged.
    world.objectives->RemoveObjective(&world.objectives->GetReturnToBaseObjective());
    EXPECT_EQ(world.objectives->GetTargetArea(), nullptr) << "no area manager: no current area";
    ASSERT_FALSE(log.GetLines().empty());
    EXPECT_EQ(log.GetLines().back().message, ObjectiveManager::c_noTargetError);
}

// With no required objective in progress and no way home listed, the answer is where the ship is;
// only a list with nothing at all in progress that is not lost is a fault worth a line.
struct NoTargetCase {
    const char* name;
    State state;
    bool required;
    bool logged;
};

class NoTarget : public testing::TestWithParam<NoTargetCase> {};

TEST_P(NoTarget, OnlyAListWithNothingInProgressAndNothingLostLogsTheMissingTarget) {
    const NoTargetCase& c = GetParam();
    ObjectiveTestWorld world;
    // Unrequired, it is a step of the kind the tutorial lists: it holds the way home back.
    SettableObjective* step = world.AddObjective(c.state);
    step->required = c.required;
    world.Steps(3);
    // Takes the return off by hand in the cases where the steps listed it. Where the unrequired
    // step is still in progress it was never listed, and the call changes nothing.
    world.objectives->RemoveObjective(&world.objectives->GetReturnToBaseObjective());
    engine::LogCapture log;
    // The world is not stepped between the calls, so the list stays as it is. The error is logged
    // on every call, hence five lines for five calls.
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(world.objectives->GetTargetArea(), nullptr);
    int lines = 0;
    for (const auto& line : log.GetLines()) lines += line.message == ObjectiveManager::c_noTargetError;
    EXPECT_EQ(lines, c.logged ? 5 : 0);
}

// The lost mission is quiet because of its failed required objective, the optional one because
// work is still in progress. Only the finished list meets neither condition.
INSTANTIATE_TEST_SUITE_P(Objectives, NoTarget,
                         testing::Values(NoTargetCase{"OptionalWorkInProgress", State::InProgress, false, false},
                                         NoTargetCase{"LostMission", State::Failed, true, false},
                                         NoTargetCase{"NothingLeftAndNoWayHome", State::Complete, false, true}),
                         [](const testing::TestParamInfo<NoTargetCase>& info) { return std::string(info.param.name); });

struct XPCase {
    float multiplier;
    int amount;
    int gained;
};

class Experience : public testing::TestWithParam<XPCase> {};

TEST_P(Experience, IsRoundedToTheNearestWithHalvesToEven) {
    ObjectiveTestWorld world;
    world.objectives->SetXPMultiplier(GetParam().multiplier);
    world.objectives->ModifyCurrentXP(GetParam().amount);
    EXPECT_EQ(world.objectives->GetCurrentXP(), GetParam().gained);
}

INSTANTIATE_TEST_SUITE_P(Objectives, Experience,
                         testing::Values(XPCase{1.5f, 5, 8}, XPCase{0.5f, 5, 2}, XPCase{0.5f, 3, 2},
                                         XPCase{2.0f, 7, 14}, XPCase{1.5f, -5, -8}));

}  // namespace
