/*
 * Runs mission events inside a small simulated mission and counts how often their actions fire.
 * The table kConditions holds scenarios. Each one builds an event through Checkpoints, changes the
 * recording world or steps frames, and notes the recorder's running total, and the Conditions test
 * compares those totals with the expected list. The totals are cumulative, so a repeated number
 * means nothing fired between two notes. The separate tests at the end cover action order, the
 * content check and a timer without ranges.
 */
#include "game/missions/events/MissionEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/missions/events/MissionEventContentCheck.h"
#include "game/missions/events/MissionEventFightersDestroyed.h"
#include "game/missions/events/MissionEventObjectivesFinished.h"
#include "game/missions/events/MissionEventTakeOffFromStation.h"
#include "game/missions/events/MissionEventTimer.h"
#include "game/missions/events/MissionEventVisitArea.h"
#include "game/missions/events/testing/MissionEventTestWorld.h"

namespace {

using namespace mission_event_test;
using State = MissionEventWorld::ObjectiveState;
using Difficulty = SaveData::Difficulty;

// A scenario drives one event and notes the recorder's performs at each checkpoint.
struct Checkpoints {
    MissionEventTestWorld& w;
    // Borrowed: the runtime's object owns the recorder, so it lives as long as the world does.
    RecordingAction* recorder;
    // Usually running totals from Note(), but a scenario may push another value, such as a flag or
    // a scaled counter, to have it compared in the same list.
    std::vector<int> seen;
    void Note() { seen.push_back(recorder->Performs()); }
    // Attaches the recorder before calling the scenario's setup, so setup may still replace the
    // action list. Both happen before the event wakes. Events made through the same Checkpoints
    // share one recorder, and their performs add up.
    template <class T, class Setup>
    T* Make(Setup&& setup, engine::GameObject* parent = nullptr, bool active = true) {
        return w.Make<T>(
            [&](T& e) {
                e.m_actionsToFire = {recorder};
                setup(e);
            },
            parent, active);
    }
};

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct ConditionCase {
    const char* name;
    std::function<void(Checkpoints&)> scenario;
    std::vector<int> expected;
};

class Conditions : public ::testing::TestWithParam<ConditionCase> {};

// Each case gets its own world, so no objects, saves or registered targets leak from one scenario
// to the next. The whole list is compared, so a missing or extra checkpoint fails as surely as a
// wrong count.
TEST_P(Conditions, FireWhenTheirConditionHolds) {
    MissionEventTestWorld w;
    Checkpoints c{w, w.Recorder(), {}};
    GetParam().scenario(c);
    EXPECT_EQ(c.seen, GetParam().expected);
}

// The events need only some component to identify an objective, so a RecordingAction serves as the
// key here; its performs are not looked at. The state lives in the recording world's table, where
// a scenario can change it later.
engine::Component* Objective(MissionEventTestWorld& w, State state) {
    auto* o = w.runtime.CreateGameObject("Objective")->AddComponent<RecordingAction>();
    w.world.objectives[o] = state;
    return o;
}

void HangAroundOn(Checkpoints& c, Difficulty difficulty) {
    c.w.Save().SetDifficulty(difficulty);
    c.Make<MissionEventHangAroundTimer>([](auto& e) {
        e.m_timerMin = {10.0f};
        e.m_timerMax = {10.0f};
    });
    c.w.Frames(3.9f);
    c.Note();
    c.w.Frames(0.2f);
    c.Note();
}

const ConditionCase kConditions[] = {
    {"AnEmptyActionListFiresHarmlessly",
     [](Checkpoints& c) {
         // Made through the world rather than the Checkpoints helper, which would attach the
         // recorder. With no action to count, the flag for the finished first time shows that the
         // timer got through its firing.
         auto* t = c.w.Make<MissionEventTimer>([](auto& e) { e.m_timer = 0.1f; });
         c.w.Frames(0.5f);
         c.seen.push_back(t->m_hasDoneInitialTime);
     },
     {1}},
    {"FightersDestroyedWithNoTargetsBelowFiresOnItsFirstFrame",
     [](Checkpoints& c) {
         c.Make<MissionEventFightersDestroyed>([](auto&) {});
         // A single step instead of Frames, to pin the firing to the very first frame. The second
         // note, a second later, shows that it does not fire again.
         c.w.runtime.Step(MissionEventTestWorld::kFrame);
         c.Note();
         c.w.Frames(1.0f);
         c.Note();
     },
     {1, 1}},
    {"FightersDestroyedWaitsForEveryTargetBelowItInactiveOnesToo",
     [](Checkpoints& c) {
         // The targets are created as children of the event's object, since the event watches the
         // hierarchy below itself.
         auto* e = c.Make<MissionEventFightersDestroyed>([](auto&) {});
         auto* a = c.w.runtime.CreateGameObject("A", nullptr, &e->GetGameObject())->AddComponent<TargetIdentifier>();
         engine::GameObject* hidden = c.w.runtime.CreateGameObject("B", nullptr, &e->GetGameObject());
         // Switched off before the target component is added, so that component is never active.
         // The middle note stays at 0 after the active target is gone, which proves the inactive
         // one still counts.
         hidden->SetActive(false);
         hidden->AddComponent<TargetIdentifier>();
         c.w.Frames(0.2f);
         c.Note();
         c.w.runtime.DestroyImmediate(&a->GetGameObject());
         c.w.Frames(0.2f);
         c.Note();
         c.w.runtime.DestroyImmediate(hidden);
         c.w.Frames(0.2f);
         c.Note();
     },
     {0, 0, 1}},
    {"ObjectivesFinishedCompleteOnlyWithOneFailedNeverFires",
     [](Checkpoints& c) {
         engine::Component* done = Objective(c.w, State::Complete);
         engine::Component* failed = Objective(c.w, State::Failed);
         c.Make<MissionEventObjectivesFinished>([&](auto& e) {
             e.m_missionObjectivesToMonitor = {done, failed};
             e.m_completeOnly = true;
         });
         // No frames are stepped: this event is driven by the objective update alone. The second
         // update would show a firing that comes late.
         c.w.world.objectiveUpdates.Invoke();
         c.w.world.objectiveUpdates.Invoke();
         c.Note();
     },
     {0}},
    {"ObjectivesFinishedFiresOnceAllAreFinishedFailedOrComplete",
     [](Checkpoints& c) {
         engine::Component* running = Objective(c.w, State::InProgress);
         engine::Component* failed = Objective(c.w, State::Failed);
         c.Make<MissionEventObjectivesFinished>([&](auto& e) { e.m_missionObjectivesToMonitor = {running, failed}; });
         c.w.world.objectiveUpdates.Invoke();
         c.Note();
         c.w.world.objectives[running] = State::Complete;
         // The first update after the change fires the event; the second checks that it does not
         // fire again while the objectives stay finished.
         c.w.world.objectiveUpdates.Invoke();
         c.w.world.objectiveUpdates.Invoke();
         c.Note();
     },
     {0, 1}},
    {"ObjectiveFailedFiresOnceAndADestroyedObjectiveCountsAsFailed",
     [](Checkpoints& c) {
         engine::Component* objective = Objective(c.w, State::InProgress);
         c.Make<MissionEventObjectiveFailed>([&](auto& e) { e.m_objective = objective; });
         c.w.world.objectiveUpdates.Invoke();
         c.Note();
         // The world's table still answers InProgress afterwards, so the firing has to come from
         // the event noticing that its objective is gone, not from a Failed state.
         c.w.runtime.DestroyImmediate(&objective->GetGameObject());
         c.w.world.objectiveUpdates.Invoke();
         c.w.world.objectiveUpdates.Invoke();
         c.Note();
     },
     {0, 1}},
    {"TimerWaitingForNoFightersHoldsItsFirstFiringAndResetsWhileEnemiesArePresent",
     [](Checkpoints& c) {
         TargetIdentifier* enemy = c.w.Enemy();
         auto* t = c.Make<MissionEventTimer>([](auto& e) {
             e.m_timer = 1.0f;
             e.m_waitForNoFightersFirst = true;
         });
         c.w.Frames(2.0f);
         c.Note();
         // Hundredths of a second, cut to a whole number. One frame alone would give 3, so the
         // expected 0 means the counter is put back while the enemy is present, not merely stopped
         // at its limit.
         c.seen.push_back(static_cast<int>(t->m_counter * 100));
         c.w.Remove(enemy);
         // Counting starts from zero once the enemy is gone: 0.9 seconds is still short of the 1
         // second timer, and the 0.2 after it passes the limit.
         c.w.Frames(0.9f);
         c.Note();
         c.w.Frames(0.2f);
         c.Note();
     },
     {0, 0, 0, 1}},
    {"ARepeatingTimerIsHeldByEnemiesOnlyWhenWaitingForNoFightersAll",
     [](Checkpoints& c) {
         // This enemy stays for the whole scenario. Both timers below share the recorder, so the
         // expected 1 is their sum: the first timer fires once in spite of the enemy and the
         // second is held.
         c.w.Enemy();
         c.Make<MissionEventTimer>([](auto& e) {
             e.m_timer = 0.5f;
             e.m_repeat = true;
             // Long enough that no repeat falls inside the one second watched, which keeps the
             // first timer's share at a single firing.
             e.m_repeatTimer = 10.0f;
             e.m_waitForNoFightersFirst = true;
         });
         c.Make<MissionEventTimer>([](auto& e) {
             e.m_timer = 0.5f;
             e.m_repeat = true;
             e.m_waitForNoFightersAll = true;
         });
         c.w.Frames(1.0f);
         c.Note();
     },
     {1}},
    {"MaxRepeatsTwoFiresThreeTimesInAll",
     [](Checkpoints& c) {
         c.Make<MissionEventTimer>([](auto& e) {
             e.m_timer = 0.2f;
             e.m_repeat = true;
             e.m_repeatTimer = 0.2f;
             // Counts the repeats after the first firing, so 1 + 2 = 3 performs. They are due by
             // about 0.6 seconds; the rest of the 5 seconds shows that the timer has stopped.
             e.m_maxRepeats = 2;
         });
         c.w.Frames(5.0f);
         c.Note();
     },
     {3}},
    {"TheOverallMinimumHoldsFiringButTheCounterRunsOn",
     [](Checkpoints& c) {
         // The notes fall at 1.9 and 2.1 seconds, around the 2 second minimum. Had the 0.5 second
         // counter started only after the minimum, the firing would come at about 2.5 seconds and
         // the second note would still be 0.
         c.Make<MissionEventTimer>([](auto& e) {
             e.m_timer = 0.5f;
             e.m_useOverallMinimumTimer = true;
             e.m_overallMinimumTimer = 2.0f;
         });
         c.w.Frames(1.9f);
         c.Note();
         c.w.Frames(0.2f);
         c.Note();
     },
     {0, 1}},
    {"HangAroundOnClassicRunsAtFullSpeed", [](Checkpoints& c) { HangAroundOn(c, Difficulty::Classic); }, {0, 0}},
    {"HangAroundOnPanicStationRunsTwoAndAHalfTimesAsFast",
     [](Checkpoints& c) { HangAroundOn(c, Difficulty::PanicStation); },
     {0, 1}},
    {"HangAroundOnCasualRunsAtHalfSpeed",
     [](Checkpoints& c) {
         // At half speed a 2 second range takes 4 real seconds: 3.9 seconds count as 1.95 and 4.1
         // as 2.05, so the notes sit on both sides of the limit.
         c.w.Save().SetDifficulty(Difficulty::Casual);
         c.Make<MissionEventHangAroundTimer>([](auto& e) {
             e.m_timerMin = {2.0f};
             e.m_timerMax = {2.0f};
         });
         c.w.Frames(3.9f);
         c.Note();
         c.w.Frames(0.2f);
         c.Note();
     },
     {0, 1}},
    {"HangAroundUsesTheLastRangeForLaterRepeatsAndHoldsWhileEnemiesAreAbout",
     [](Checkpoints& c) {
         // The first wait is 1 second and the second is 2, so firings come at about 1 and 3
         // seconds. The third has no range of its own and takes the last one again, which is why
         // 2.1 seconds are enough after the enemy leaves.
         c.Make<MissionEventHangAroundTimer>([](auto& e) {
             e.m_timerMin = {1.0f, 2.0f};
             e.m_timerMax = {1.0f, 2.0f};
         });
         c.w.Frames(1.1f);
         c.Note();
         c.w.Frames(2.1f);
         c.Note();
         TargetIdentifier* enemy = c.w.Enemy();
         c.w.Frames(5.0f);
         c.Note();
         c.w.Remove(enemy);
         c.w.Frames(2.1f);
         c.Note();
     },
     {1, 2, 2, 3}},
    {"HangAroundRestartsItsRepeatsAfterMoreThanTwoMinutesAway",
     [](Checkpoints& c) {
         auto* e = c.Make<MissionEventHangAroundTimer>([](auto& e) {
             // The 50 second second range is far longer than the time watched, so a second firing
             // can only mean that the event went back to its 1 second first range.
             e.m_timerMin = {1.0f, 50.0f};
             e.m_timerMax = {1.0f, 50.0f};
         });
         c.w.Frames(1.1f);
         c.Note();
         e->GetGameObject().SetActive(false);
         c.w.Frames(60.0f);
         e->GetGameObject().SetActive(true);  // one minute away: the long range still holds
         c.w.Frames(1.1f);
         c.Note();
         e->GetGameObject().SetActive(false);
         // Just over the two minute limit. The runtime keeps stepping while the object is
         // inactive, so the absence passes in game time.
         c.w.Frames(121.0f);
         e->GetGameObject().SetActive(true);
         c.w.Frames(1.1f);
         c.Note();
     },
     {1, 1, 2}},
    {"AVisitCountOfZeroFiresOnTheFirstVisit",
     [](Checkpoints& c) {
         // Created inactive, so building the event is not a visit; switching the object on is. No
         // frame is stepped between that and the note, so the firing must happen during activation
         // itself.
         auto* e = c.Make<MissionEventVisitArea>([](auto&) {}, nullptr, false);
         c.Note();
         e->GetGameObject().SetActive(true);
         c.Note();
         e->GetGameObject().SetActive(false);
         e->GetGameObject().SetActive(true);
         c.Note();
     },
     {0, 1, 1}},
    {"AVisitCountOfTwoFiresOnTheThirdVisit",
     [](Checkpoints& c) {
         // The required count is the number of visits that pass before the firing: with 2, visits
         // one and two only count, visit three fires, and visit four adds nothing.
         auto* e = c.Make<MissionEventVisitArea>([](auto& e) { e.m_visitCountRequired = 2; }, nullptr, false);
         for (int visit = 0; visit < 4; ++visit) {
             e->GetGameObject().SetActive(true);
             e->GetGameObject().SetActive(false);
             c.Note();
         }
     },
     {0, 0, 1, 1}},
    {"TakeOffAtStartInFlightWithNoStartStationDoesNothing",
     [](Checkpoints& c) {
         // Both the landed station and the start station are null here, and the recording world
         // reports a null station as the start station. The event itself must therefore not take
         // "no station" for a departure.
         c.Make<MissionEventTakeOffMissionStart>([](auto&) {});
         c.w.Frames(1.0f);
         c.Note();
     },
     {0}},
    {"TakeOffAtStartFiresOnceTheShipLeavesTheStartStation",
     [](Checkpoints& c) {
         engine::Component* start = c.w.runtime.CreateGameObject("Start")->AddComponent<RecordingAction>();
         c.w.world.startStation = start;
         // The ship is landed before the event is made, so the event sees it at the start station
         // from its first frame.
         c.w.world.landedAt = start;
         c.Make<MissionEventTakeOffMissionStart>([](auto&) {});
         c.w.Frames(0.5f);
         c.Note();
         c.w.world.landedAt = nullptr;
         c.w.Frames(0.5f);
         // A second landing and departure at the same station must leave the count at 1.
         c.w.world.landedAt = start;
         c.w.Frames(0.2f);
         c.w.world.landedAt = nullptr;
         c.w.Frames(0.2f);
         c.Note();
     },
     {0, 1}},
    {"TakeOffFromAStationRepeatsOnlyWhenAsked",
     [](Checkpoints& c) {
         engine::Component* station = c.w.runtime.CreateGameObject("Station")->AddComponent<RecordingAction>();
         // No repeat option is set, so the second flight leaves the total at 1.
         c.Make<MissionEventTakeOffFromStation>([&](auto& e) { e.m_station = station; });
         for (int flight = 0; flight < 2; ++flight) {
             c.w.world.landedAt = station;
             c.w.Frames(0.2f);
             c.w.world.landedAt = nullptr;
             c.w.Frames(0.2f);
             c.Note();
         }
     },
     {1, 1}},
    {"TakeOffFromASurrogatesStationThatComesLaterFires",
     [](Checkpoints& c) {
         engine::Component* surrogate = c.w.runtime.CreateGameObject("Surrogate")->AddComponent<RecordingAction>();
         engine::Component* station = c.w.runtime.CreateGameObject("Station")->AddComponent<RecordingAction>();
         // The station itself is left unset and is found through the surrogate, whose table entry
         // is missing until later in the scenario.
         c.Make<MissionEventTakeOffFromStation>([&](auto& e) { e.m_stationSurrogateOptional = surrogate; });
         // Landed and gone before the surrogate knows its station: not this event's take-off.
         c.w.world.landedAt = station;
         c.w.Frames(0.2f);
         c.w.world.landedAt = nullptr;
         c.w.Frames(0.2f);
         c.Note();
         // From here the surrogate resolves to the station. Landing alone adds nothing; the
         // departure that follows is the one that counts.
         c.w.world.surrogates[surrogate] = station;
         c.w.world.landedAt = station;
         c.w.Frames(0.2f);
         c.Note();
         c.w.world.landedAt = nullptr;
         c.w.Frames(0.2f);
         c.Note();
     },
     {0, 0, 1}},
    {"EnemiesAppearingFiresOnceOrAgainAfterTheyAreGone",
     [](Checkpoints& c) {
         c.Make<MissionEventOnEnemiesAppear>([](auto& e) { e.m_shouldRepeat = true; });
         c.w.Frames(0.2f);
         c.Note();
         TargetIdentifier* enemy = c.w.Enemy();
         c.w.Frames(0.2f);
         c.Note();
         c.w.Remove(enemy);
         // These frames let the event see a moment without enemies. Without that gap the next
         // enemy would not be a new appearance.
         c.w.Frames(0.2f);
         c.w.Enemy();
         c.w.Frames(0.2f);
         c.Note();
     },
     {0, 1, 2}},
    {"SpecificTargetsFireWhenEveryHierarchyHasFallen",
     [](Checkpoints& c) {
         engine::Component* a = c.w.runtime.CreateGameObject("A")->AddComponent<RecordingAction>();
         engine::Component* b = c.w.runtime.CreateGameObject("B")->AddComponent<RecordingAction>();
         c.Make<MissionEventSpecificTargetsDestroyed>([&](auto& e) { e.m_hierarchies = {a, b}; });
         // Invoking an event reaches only listeners that are already attached, so the new mission
         // event gets a few frames to start first.
         c.w.Frames(0.1f);
         c.w.world.objectEvents[a].Invoke();
         c.Note();
         c.w.world.objectEvents[b].Invoke();
         c.Note();
     },
     {0, 1}},
    {"AMothershipEventFiresEachTimeAndNotAfterTheListenerIsGone",
     [](Checkpoints& c) {
         engine::Component* ship = c.w.runtime.CreateGameObject("Mothership")->AddComponent<RecordingAction>();
         auto* e = c.Make<MissionEventMothershipDestroyed>([&](auto& e) { e.m_motherShip = ship; });
         c.w.Frames(0.1f);
         c.w.world.objectEvents[ship].Invoke();
         // Two invocations give a total of 2: this kind has no once-only limit.
         c.w.world.objectEvents[ship].Invoke();
         c.Note();
         // The ship's event outlives the listener, so the invocation after this would reach a
         // destroyed object if the listener had not detached itself.
         c.w.runtime.DestroyImmediate(&e->GetGameObject());
         c.w.world.objectEvents[ship].Invoke();
         c.Note();
     },
     {2, 2}},
    {"AQuadrantScanFiresAfterItsDelay",
     [](Checkpoints& c) {
         engine::Component* probe = c.w.runtime.CreateGameObject("Probe")->AddComponent<RecordingAction>();
         c.Make<MissionEventQuadrantScanned>([&](auto& e) {
             e.m_scanningProbe = probe;
             e.m_triggerDelay = 1.0f;
         });
         c.w.Frames(0.1f);
         // The scan only starts the delay: 0.9 seconds later the 1 second delay is still running,
         // and 1.1 seconds later it is over.
         c.w.world.objectEvents[probe].Invoke();
         c.w.Frames(0.9f);
         c.Note();
         c.w.Frames(0.2f);
         c.Note();
     },
     {0, 1}},
    {"ReturningAfterCompleteFiresOnce",
     [](Checkpoints& c) {
         c.Make<MissionEventIsReturningAfterComplete>([](auto&) {});
         c.w.Frames(0.2f);
         c.Note();
         c.w.world.returning = true;
         // The condition stays true for about 15 frames, yet just one firing is expected.
         c.w.Frames(0.5f);
         c.Note();
     },
     {0, 1}},
    {"ARandomTimerFiresOnceWithinItsRange",
     [](Checkpoints& c) {
         // The notes need no fixed random seed: 0.4 seconds lies below the shortest possible time
         // and 2.4 seconds lies beyond the longest.
         c.Make<MissionEventTimerRandom>([](auto& e) {
             e.m_timerMin = 0.5f;
             e.m_timerMax = 1.0f;
         });
         c.w.Frames(0.4f);
         c.Note();
         c.w.Frames(2.0f);
         c.Note();
     },
     {0, 1}},
    {"ATimerWithBarFiresAfterItsTime",
     [](Checkpoints& c) {
         // The recording world does not override ShowEventAlert, so this case checks the firing
         // time and not the bar.
         c.Make<MissionEventTimerWithBar>([](auto& e) { e.m_timer = 1.0f; });
         c.w.Frames(0.9f);
         c.Note();
         c.w.Frames(0.2f);
         c.Note();
     },
     {0, 1}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, Conditions, ::testing::ValuesIn(kConditions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MissionEventOrder, ActionsFireInArrayOrderInTheSameFrame) {
    MissionEventTestWorld w;
    std::vector<std::string> order;
    // Writes its name into a shared log, because a count alone could not show the order.
    struct Named : MissionEventAction {
        std::vector<std::string>* log = nullptr;
        std::string name;
        void PerformAction() override { log->push_back(name); }
    };
    std::vector<engine::Handle<MissionEventAction>> actions;
    for (const char* name : {"first", "second", "third"}) {
        auto* a = w.runtime.CreateGameObject(name)->AddComponent<Named>();
        a->log = &order;
        a->name = name;
        actions.emplace_back(a);
    }
    // Kept inactive until the list has been thinned out, since activating the object is what fires
    // it. No frame is stepped before the check, so the actions must run within that activation.
    auto* e = w.Make<MissionEventVisitArea>([&](auto& e) { e.m_actionsToFire = actions; }, nullptr, false);
    w.runtime.DestroyImmediate(&actions[1]->GetGameObject());  // a missing action is skipped
    e->GetGameObject().SetActive(true);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
}

TEST(MissionEventContent, EmptyTimerArraysAndActionsNamingNothingAreNamedWithObjectKindAndField) {
    MissionEventTestWorld w;
    engine::GameObject* root = w.runtime.CreateGameObject("Mission");
    w.Make<MissionEventHangAroundTimer>(
        [](auto& e) {
            e.m_timerMax = {5.0f};
            // Adds one entry that points to nothing, which is the case the check has to report
            // with its index.
            e.m_actionsToFire.resize(1);
        },
        root);
    // A properly wired timer beside the faulty one. The expected list is exact, so any message
    // about this event would fail the test.
    w.Make<MissionEventTimer>([&](auto& e) { e.m_actionsToFire = {w.Recorder()}; }, root);
    EXPECT_EQ(
        MissionEventContentCheck::CheckHierarchy(*root),
        (std::vector<std::string>{"Mission/Event [MissionEventHangAroundTimer]: m_actionsToFire[0]: names no action",
                                  "Mission/Event [MissionEventHangAroundTimer]: m_timerMin: is empty"}));
}

TEST(MissionEventContent, AHangAroundTimerWithoutRangesNeverFires) {
    MissionEventTestWorld w;
    RecordingAction* recorder = w.Recorder();
    w.Make<MissionEventHangAroundTimer>([&](auto& e) {
        // Only the maximum is filled; the minimum stays empty. A timer that took the maximum alone
        // would fire after 1 second, well inside the 5 seconds watched.
        e.m_timerMax = {1.0f};
        e.m_actionsToFire = {recorder};
    });
    w.Frames(5.0f);
    EXPECT_EQ(recorder->Performs(), 0);
}

}  // namespace
