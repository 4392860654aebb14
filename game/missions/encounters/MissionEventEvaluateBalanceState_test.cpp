/*
 * Tests for the area balance evaluators and the break event rules they rely on. Standard spawns
 * are driven directly through TriggerEvent and Tick, or by letting world frames run, with
 * recording actions counting what was performed. The entry tests instead create an area's contents
 * in one batch and read afterwards whether a break event took the place of the standard spawn.
 * Pure decisions, such as the allowed event kinds and the hack code lean, are checked as tables of
 * inputs and results.
 */
#include "game/missions/encounters/MissionEventEvaluateBalanceState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioLayer.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/missions/encounters/MissionBreakNonSpawnEvent.h"
#include "game/missions/encounters/MissionEventActionAreaStandardSpawns.h"
#include "game/missions/encounters/MissionEventEvaluateBalanceStateTimeByDifficulty.h"
#include "game/missions/areas/MissionAreaDifficultyInformation.h"
#include "game/missions/areas/MissionPrefab.h"
#include "game/missions/capital/EnemyMothership.h"
#include "game/missions/objectives/testing/TaskObjectiveWorld.h"
#include "game/missions/events/testing/MissionEventTestWorld.h"
#include "game/missions/objectives/testing/ObjectiveTestWorld.h"

namespace {

using namespace mission_event_test;
using namespace BreakEventFlags;

// Gives each test a fresh world with one balance state in it, which the tests move by hand through
// the tracer.
class BalanceEvaluator : public ::testing::Test {
protected:
    BalanceEvaluator() {
        // Held still: the test places the tracer itself.
        balance = w.runtime.CreateGameObject("Balance")->AddComponent<BalanceReactionState>();
        balance->SetEnabled(false);
    }
    // Builds a grouping that passes while the balance is above the threshold. With the default of
    // 0, a tracer of -0.5 makes it fail, which is how the tests switch a grouping off halfway.
    MissionEventEvaluateBalanceState::Grouping Grouping(std::vector<RecordingAction*> actions, bool repeatable,
                                                        float threshold = 0.0f) {
        MissionEventEvaluateBalanceState::Grouping g;
        for (RecordingAction* a : actions) g.m_actionsToFire.push_back(a);
        g.m_repeatableAction = repeatable;
        g.m_filter.m_currentDifficultyThreshold = threshold;
        g.m_filter.m_difficultyTest = BalanceReactionState::SingleAxisTest::GreaterThan;
        return g;
    }
    template <class Setup>
    MissionEventEvaluateBalanceState* Evaluator(Setup&& setup) {
        return w.Make<MissionEventEvaluateBalanceState>(std::forward<Setup>(setup));
    }

    // Declared before the world so that it is constructed first and destroyed last, and exists for
    // the world's whole life.
    engine::AudioLayer audio;
    MissionEventTestWorld w;
    // Not owned here: the component belongs to a game object of the world's runtime.
    BalanceReactionState* balance = nullptr;
};

TEST_F(BalanceEvaluator, TheFirstPassingGroupingDecidesEvenWhenItIsSpent) {
    RecordingAction* first = w.Recorder();
    RecordingAction* later = w.Recorder();
    auto* evaluator = Evaluator([&](MissionEventEvaluateBalanceState& e) {
        e.m_groupingOrdered = {Grouping({first}, false), Grouping({later}, true)};
        // Takes the difficulty out of the second grouping's filter, so it passes at either tracer
        // position and only its place in the list can hold it back.
        e.m_groupingOrdered[1].m_filter.m_difficultyTest = BalanceReactionState::SingleAxisTest::Ignore;
    });
    evaluator->TriggerEvent();
    // The first grouping is not repeatable and is now spent, yet its filter still passes. It
    // therefore ends the search and nothing is performed. The time by difficulty evaluator differs
    // here: it skips a spent grouping and looks further.
    evaluator->TriggerEvent();
    EXPECT_EQ(first->Performs(), 1);
    EXPECT_EQ(later->Performs(), 0) << "a later grouping that would pass is not looked at";

    balance->SetTracerForTesting(-0.5f);  // the first no longer passes: the next one decides
    evaluator->TriggerEvent();
    EXPECT_EQ(later->Performs(), 1);
}

TEST_F(BalanceEvaluator, LaterActionsWeakenOnceTheFilterNoLongerPasses) {
    std::vector<RecordingAction*> actions{w.Recorder(), w.Recorder(), w.Recorder(), w.Recorder()};
    auto* evaluator = Evaluator([&](MissionEventEvaluateBalanceState& e) {
        e.m_timer = 1000.0f;  // no standard spawn of its own meanwhile
        e.m_groupingOrdered = {Grouping(actions, true)};
    });
    evaluator->TriggerEvent();
    // Moved only after the trigger, so the grouping was chosen and its first action performed
    // while the filter still passed.
    balance->SetTracerForTesting(-0.5f);
    w.Frames(30.0f);  // without enemies each wait ends after a second
    std::vector<float> amounts;
    for (RecordingAction* a : actions) {
        // Must be an ASSERT: the next line reads the first recorded amount, which exists only if
        // the action was performed.
        ASSERT_EQ(a->Performs(), 1);
        amounts.push_back(a->amounts[0]);
    }
    // A recorded -1 stands for an action performed without a strength. The weakened ones follow
    // the decay of 0.75: 1 * 0.75 = 0.75, then 0.75 * 0.75 = 0.5625. Both lie above the floor of
    // 0.4, so the floor plays no part here.
    EXPECT_EQ(amounts, (std::vector<float>{-1.0f, -1.0f, 0.75f, 0.5625f})) << "the first two in the plain form";
}

TEST_F(BalanceEvaluator, StandardSpawnsComeOnTheTimerAndRepeatAsAllowed) {
    // The first at 10 s, then every 20 s: by 200 s the first and nine repeats, unless limited.
    struct Case {
        int maxRepeats;
        float seconds;
        int expected;
    };
    // Unlimited repeats fall at 30, 50 and so on up to 190 s, which with the first at 10 s makes
    // ten; the next would come at 210 s. The 10 s left on either side of the end absorb the
    // rounding of 2000 steps of 0.1. A limit of 1 counts repeats only, so two spawns are expected.
    for (const Case& c : {Case{1, 200.0f, 2}, Case{0, 200.0f, 10}}) {
        RecordingAction* action = w.Recorder();
        auto* evaluator = Evaluator([&](MissionEventEvaluateBalanceState& e) {
            e.m_timer = 10.0f;
            e.m_repeat = true;
            e.m_repeatTimer = 20.0f;
            e.m_maxRepeats = c.maxRepeats;
            // The default randomness of 7.5 s would shift the first spawn and with it the whole
            // series.
            e.m_initialTimerRandomness = 0.0f;
            e.m_groupingOrdered = {Grouping({action}, true)};
        });
        for (int i = 0; i < static_cast<int>(c.seconds * 10); ++i) evaluator->Tick(0.1f);
        EXPECT_EQ(action->Performs(), c.expected) << "max repeats " << c.maxRepeats;
    }
}

TEST_F(BalanceEvaluator, TheFirstSpawnFallsWithinTheTimersRandomness) {
    // Started at opposite extremes so that the first run sets both.
    float earliest = 1e9f, latest = 0.0f;
    for (int run = 0; run < 40; ++run) {
        RecordingAction* action = w.Recorder();
        auto* evaluator = Evaluator([&](MissionEventEvaluateBalanceState& e) {
            e.m_timer = 30.0f;
            e.m_groupingOrdered = {Grouping({action}, true)};
        });
        float t = 0.0f;
        // The cap of 100 s ends the loop if the spawn never comes; the upper bound below then
        // fails instead of the test hanging.
        while (action->Performs() == 0 && t < 100.0f) {
            evaluator->Tick(0.05f);
            t += 0.05f;
        }
        earliest = std::min(earliest, t);
        latest = std::max(latest, t);
    }
    // The default randomness of 7.5 s around a timer of 30 allows 22.5 to 37.5 s. The small
    // margins cover the step of 0.05 s, since a spawn is only noticed at the end of a tick.
    EXPECT_GE(earliest, 30.0f - 7.5f - 0.05f);
    EXPECT_LE(latest, 30.0f + 7.5f + 0.1f);
    EXPECT_GT(latest - earliest, 3.0f) << "the start is drawn, not fixed";
}

TEST_F(BalanceEvaluator, AnEventsStandardSpawnsHandBackToTheEvaluatorThatAskedForIt) {
    RecordingAction* action = w.Recorder();
    // Repeatable, so that a spawn from the first call would show as a count of 2 and not be hidden
    // by a spent grouping.
    auto* evaluator =
        Evaluator([&](MissionEventEvaluateBalanceState& e) { e.m_groupingOrdered = {Grouping({action}, true)}; });
    auto* handBack = w.runtime.CreateGameObject("Event")->AddComponent<MissionEventActionAreaStandardSpawns>();
    handBack->PerformAction();  // spawned outside an evaluator: nothing to hand back to
    handBack->SetSpawnedFrom(evaluator);
    handBack->PerformAction();
    EXPECT_EQ(action->Performs(), 1);
}

TEST(BreakEventContext, TheAreaRulesOutKindsAndThePlayerFlagFollowsTheAdjust) {
    // The largest int32_t has every bit below the sign set, so each kind is offered and what comes
    // back is purely the area's doing.
    const int32_t all = 2147483647;
    EXPECT_EQ(MissionBreakNonSpawnEvent::AllowedTypes(all, false, false, true), EmptySector | Outpost)
        << "a black hole leaves only an empty sector or an outpost";
    // Either of the first two flags alone is enough to remove both battles and meteors, leaving
    // the scan.
    EXPECT_EQ(MissionBreakNonSpawnEvent::AllowedTypes(Battle | Meteor | Scan, true, false, false), Scan);
    EXPECT_EQ(MissionBreakNonSpawnEvent::AllowedTypes(Battle | Meteor | Scan, false, true, false), Scan);
    // The lower the adjust, the better the player is doing. The cases at -0.75 and -0.5 pin the
    // neutral band: -0.75 itself is already neutral, while -0.8 is still doing well.
    EXPECT_EQ(MissionBreakNonSpawnEvent::PlayerContext(-0.8f), PlayerDoingWell);
    EXPECT_EQ(MissionBreakNonSpawnEvent::PlayerContext(-0.75f), PlayerNeutral);
    EXPECT_EQ(MissionBreakNonSpawnEvent::PlayerContext(-0.5f), PlayerNeutral);
    EXPECT_EQ(MissionBreakNonSpawnEvent::PlayerContext(-0.3f), PlayerDoingBadly);
    EXPECT_EQ(MissionBreakNonSpawnEvent::PlayerContext(0.0f), PlayerDoingVeryBadly);
}

TEST(BreakEventContext, HackCodesLeanTowardsUsingOutstandingOnesOrFindingOneForTheMissionsOwnHack) {
    struct Case {
        bool returnJourney, ownHack, outstanding, gives, uses;
    };
    // An outstanding code is to be used when the mission has no hack of its own, or once it is on
    // the return journey. On the way out with an own hack, a code is offered only if none is
    // outstanding; if one is, there is no lean either way.
    for (const Case& c : {Case{false, false, true, false, true}, Case{false, false, false, false, false},
                          Case{false, true, false, true, false}, Case{false, true, true, false, false},
                          Case{true, true, true, false, true}, Case{true, true, false, false, false}}) {
        const auto lean = MissionBreakNonSpawnEvent::LeanTowardsHackCodes(c.returnJourney, c.ownHack, c.outstanding);
        EXPECT_EQ(lean.m_givesCode, c.gives) << c.returnJourney << c.ownHack << c.outstanding;
        EXPECT_EQ(lean.m_usesCode, c.uses) << c.returnJourney << c.ownHack << c.outstanding;
    }
}

}  // namespace

namespace {

// Entering an area: the schedule's head decides, except that objectives done before any event
// force one, and an area that blocks it hard never gets one.
class BalanceEvaluatorEntry : public ::testing::Test {
protected:
    // Stands in for the ship entering an area. The evaluator's fields and its break event are set
    // inside the batch because the entry decision depends on them and has been made by the time
    // the batch ends. The long timer keeps a standard spawn from interfering.
    MissionEventEvaluateBalanceState* Enter(bool hardBlock) {
        w.runtime.BeginCreationBatch();
        engine::GameObject* area = w.runtime.CreateGameObject("AreaContents");
        auto* evaluator = area->AddComponent<MissionEventEvaluateBalanceState>();
        evaluator->m_timer = 1000.0f;
        evaluator->m_hardBlockRandomEvent = hardBlock;
        evaluator->m_nonStandardEvent = area->AddComponent<MissionBreakNonSpawnEvent>();
        w.runtime.EndCreationBatch();
        return evaluator;
    }

    ObjectiveTestWorld w;
};

TEST_F(BalanceEvaluatorEntry, ObjectivesDoneBeforeAnyEventForceOneOnTheNextEligibleArea) {
    w.missions->GetRandomEvents().GenerateEventSpawnList(1, 4);  // 0, 0, 0, 1, ...: the head says no
    SettableObjective* objective = w.AddObjective();
    // With the objective still open, the schedule's refusal stands and no event is counted.
    EXPECT_FALSE(Enter(false)->m_didBreakEventOnEntry);
    EXPECT_EQ(w.missions->GetNumEventsThisMission(), 0);

    objective->state = MissionObjectiveState::Complete;
    EXPECT_FALSE(Enter(true)->m_didBreakEventOnEntry) << "a hard-blocked area never gets one";
    // Checked just before the forced entry: if the schedule had moved on to a yes, the next event
    // would prove nothing about the objectives.
    ASSERT_FALSE(w.missions->GetRandomEvents().ShouldDoEventThisTime()) << "not the schedule's doing";
    MissionEventEvaluateBalanceState* forced = Enter(false);
    EXPECT_TRUE(forced->m_didBreakEventOnEntry);
    EXPECT_TRUE(forced->m_hasDoneInitialTime) << "the event replaces the first standard spawn";
    EXPECT_EQ(w.missions->GetNumEventsThisMission(), 1);
    // The objective is still complete, but one event has now been counted, so nothing is forced
    // and the schedule decides again.
    EXPECT_FALSE(Enter(false)->m_didBreakEventOnEntry) << "only before the first event";
}

}  // namespace

namespace {

TEST_F(BalanceEvaluator, ATimeByDifficultyEvaluatorNeedingFightersWaitsForThemThenSpacesItsEvents) {
    RecordingAction* action = w.Recorder();
    auto* evaluator = w.Make<MissionEventEvaluateBalanceStateTimeByDifficulty>(
        [&](MissionEventEvaluateBalanceStateTimeByDifficulty& e) {
            MissionEventEvaluateBalanceStateTimeByDifficulty::Grouping g;
            g.m_actionsToFire = {action};
            g.m_repeatableAction = true;
            g.m_requiresFightersPresent = true;
            g.m_minimumWaitBeforeAnotherAction = 10.0f;
            e.m_groupingOrdered = {g};
            e.m_delayIncreaseOnEachEvent = 5.0f;
        });
    // Ten seconds of ticks take the counter to about -10, with every tick looking for a grouping
    // in vain.
    for (int i = 0; i < 100; ++i) evaluator->Tick(0.1f);
    EXPECT_EQ(action->Performs(), 0) << "no fighters about";
    w.Enemy();
    evaluator->Tick(0.1f);
    EXPECT_EQ(action->Performs(), 1) << "checked again each frame until they come";
    // Exactly 10 because the wait is assigned, not added to the roughly -10 the counter had
    // reached.
    EXPECT_FLOAT_EQ(evaluator->m_counter, 10.0f);
    // The counter must drop below 0, not just reach it, so 10 s in steps of 0.1 need about 101
    // ticks.
    for (int i = 0; i < 101; ++i) evaluator->Tick(0.1f);
    EXPECT_EQ(action->Performs(), 2);
    // The second wait is 10 + 5 * 1 = 15. The tolerance allows the event to have fallen one tick
    // early through rounding, which leaves about 14.9.
    EXPECT_NEAR(evaluator->m_counter, 15.0f, 0.15f) << "each event waits longer";
}

}  // namespace

namespace {

// A scheduled event on entry never comes to the target area, an area a champion is coming to, or
// one holding a mothership or a difficulty marker (inactive ones too).
TEST(BalanceEvaluatorBlockers, TheTargetAChampionsAreaAMothershipAndADifficultAreaGetNoBreakEvent) {
    // "None" is the control: the same setup without a blocker must get its event, or the other
    // cases could pass for an unrelated reason. Each case builds its own world, so no blocker
    // carries over.
    for (const char* blocker : {"None", "TargetArea", "ChampionComing", "Mothership", "DifficultArea"}) {
        SCOPED_TRACE(blocker);
        TaskObjectiveWorld w;
        // A failed ASSERT leaves the whole test, so the remaining blockers are not tried either.
        ASSERT_TRUE(w.loadError.empty()) << w.loadError;
        MissionManager* manager = MissionManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->GetRandomEvents().GenerateEventSpawnList(1, 0);  // its head says yes
        const std::string name = blocker;
        // Only this case moves the ship, to P; the others are decided in S, which is why the
        // champion is sent there.
        if (name == "TargetArea") w.JumpTo("P");
        if (name == "ChampionComing") w.areas->SetChampionWillSpawnInArea(w.Area("S"), true);
        auto* objects = w.runtime.CreateGameObject("MissionObjects")->AddComponent<MissionPrefab>();
        objects->SetUpPrefab({w.Area("S"), w.Area("P"), w.Area("Q"), w.Area("U")}, &w.mission);
        w.areas->RegisterMissionPrefab(objects);
        // Asked for after the jump and the registration, because it depends on the current area
        // and on the mission's objects being known.
        engine::GameObject* permanent = w.areas->GetCurrentSpawningHierarchy(true);
        ASSERT_NE(permanent, nullptr);
        if (name == "Mothership" || name == "DifficultArea") {
            engine::GameObject* holder = w.runtime.CreateGameObject("Holder", nullptr, permanent);
            // Switched off before the blocker is added, so the case passes only if the search
            // includes inactive objects.
            holder->SetActive(false);
            if (name == "Mothership")
                holder->AddComponent<EnemyMothership>();
            else
                holder->AddComponent<MissionAreaDifficultyInformation>();
        }
        w.runtime.BeginCreationBatch();
        engine::GameObject* area = w.runtime.CreateGameObject("AreaContents");
        auto* evaluator = area->AddComponent<MissionEventEvaluateBalanceState>();
        evaluator->m_timer = 1000.0f;
        evaluator->m_nonStandardEvent = area->AddComponent<MissionBreakNonSpawnEvent>();
        w.runtime.EndCreationBatch();
        // The schedule said yes in every case, so a missing event can only come from the blocker.
        EXPECT_EQ(evaluator->m_didBreakEventOnEntry, name == "None");
    }
}

}  // namespace
