// The routing kinds of the away level's mechanism network, each fed a run of signals and judged by
// what reaches its outputs, in order; then the kinds that act from a routine or at start, and the
// load-time check of a level's links.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismAlertTimer.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismInvertSignal.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismMultiple.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismMultipleCounter.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismMultipleOnStart.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismNetwork.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismSequence.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismToggle.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismTriggerOnce.h"
#include "game/control/alerts/EventAlertController.h"

namespace {

// Writes its name and the signal ("a+", "a-") to a shared log.
class Recorder : public AwayTeamMechanism {
public:
    void DoSwitchOn() override { *log += name + "+"; }
    void DoSwitchOff() override { *log += name + "-"; }
    std::string name;
    std::string* log = nullptr;
};

// Gives each test its own runtime with an active scene and a root object. Mechanisms are hung
// under that root, which is also what the load check is given, and what recorders write ends up in
// the one log, so its order is the order of delivery.
class MechanismNetwork : public ::testing::Test {
public:
    MechanismNetwork() {
        runtime.SetActiveScene(runtime.CreateScene("Level"));
        root = runtime.CreateGameObject("Level");
    }
    template <class T>
    T* Make(const std::string& name = "Mechanism") {
        // Each mechanism gets an object of its own; the object's name matters in the load-check
        // test, which looks for it in the message.
        return runtime.CreateGameObject(name, nullptr, root)->AddComponent<T>();
    }
    // Calls with the same name make separate recorders that log alike, so a test can use two of
    // them as if they were one output.
    engine::Handle<AwayTeamMechanism> Rec(const std::string& name) {
        Recorder* r = Make<Recorder>(name);
        r->name = name;
        r->log = &log;
        return engine::Handle<AwayTeamMechanism>(r);
    }
    // "+" an on signal, "-" an off, each to the mechanism under test; the log after each, joined by "|".
    std::string Play(AwayTeamMechanism& m, const std::string& signals) {
        std::string out;
        for (size_t i = 0; i < signals.size(); ++i) {
            // Cleared before each signal, so an entry holds just what that one signal caused.
            // Nothing between two bars means that the signal reached no output: "|a+" is a silent
            // first signal and an "a+" from the second.
            log.clear();
            if (signals[i] == '+')
                m.DoSwitchOn();
            else
                m.DoSwitchOff();
            out += (i == 0 ? "" : "|") + log;
        }
        return out;
    }

    engine::Runtime runtime;
    engine::GameObject* root = nullptr;
    std::string log;
};

// The table pairs a small network with a run of signals and the log expected after each of them.
TEST_F(MechanismNetwork, EachRoutingKindPassesOnWhatItsRulesSay) {
    struct Case {
        const char* name;
        std::function<AwayTeamMechanism*(MechanismNetwork&)> build;
        const char* signals;
        const char* expected;
    };
    const Case cases[] = {
        {"a threshold-2 counter on two plates is on once both are pressed, off once either lets go",
         [](MechanismNetwork& f) {
             auto* c = f.Make<AwayTeamMechanismMultipleCounter>();
             // The count goes 1, 2, 1, 2, 1, 0. Output follows when it reaches 2 or drops from it,
             // so the first on and the last off are silent.
             c->m_counterToHitForOn = 2;
             c->m_mechanismsToFire = {f.Rec("a")};
             return c;
         },
         "++-+--", "|a+|a-|a+|a-|"},
        {"an off before any on leaves the counter at -1, three ons to reach 2",
         [](MechanismNetwork& f) {
             auto* c = f.Make<AwayTeamMechanismMultipleCounter>();
             // The count goes -1, 0, 1, 2: it is not held at zero, so the early off has to be made
             // up for.
             c->m_counterToHitForOn = 2;
             c->m_mechanismsToFire = {f.Rec("a")};
             return c;
         },
         "-+++", "|||a+"},
        {"a once-only toggle switches its outputs once",
         [](MechanismNetwork& f) {
             auto* t = f.Make<AwayTeamMechanismToggle>();
             t->m_onlyTriggerOnce = true;
             // Toggling on offs is enabled as well, to show that the once-only rule also stops the
             // final off.
             t->m_alsoToggleOnOff = true;
             t->m_connectedMechanisms = {f.Rec("a")};
             return t;
         },
         "++-", "a+||"},
        {"a toggle without on-off toggling ignores offs",
         [](MechanismNetwork& f) {
             auto* t = f.Make<AwayTeamMechanismToggle>();
             // The two offs are dropped and do not change the state, so the second on finds the
             // toggle on and turns it off.
             t->m_connectedMechanisms = {f.Rec("a")};
             return t;
         },
         "+-+-", "a+||a-|"},
        {"a toggle that also toggles on offs flips on each",
         [](MechanismNetwork& f) {
             auto* t = f.Make<AwayTeamMechanismToggle>();
             t->m_alsoToggleOnOff = true;
             t->m_connectedMechanisms = {f.Rec("a")};
             return t;
         },
         "+-", "a+|a-"},
        {"an unprimed invert passes nothing on its first on and sends on at its first off",
         [](MechanismNetwork& f) {
             auto* i = f.Make<AwayTeamMechanismInvertSignal>();
             // The first on agrees with the state assumed before any signal, so there is nothing
             // to send; from then on each signal comes out reversed.
             i->m_mechanismsToFire = {f.Rec("a")};
             return i;
         },
         "+-+-", "|a+|a-|a+"},
        {"trigger once passes the first on only and never an off",
         [](MechanismNetwork& f) {
             auto* o = f.Make<AwayTeamMechanismTriggerOnce>();
             // The leading off must not use up the single pass, or the on after it would be lost.
             o->m_connectedMechanisms = {f.Rec("a")};
             return o;
         },
         "-+-+", "|a+||"},
        {"a fan gives each output the whole signal in list order",
         [](MechanismNetwork& f) {
             auto* m = f.Make<AwayTeamMechanismMultiple>();
             // The empty handle at the end checks that a fan skips an output that is not there.
             m->m_mechanismsToFire = {f.Rec("a"), f.Rec("b"), engine::Handle<AwayTeamMechanism>()};
             return m;
         },
         "+-", "a+b+|a-b-"},
        {"nested: a fan into a counter and a recorder reaches the counter's output first",
         [](MechanismNetwork& f) {
             auto* c = f.Make<AwayTeamMechanismMultipleCounter>();
             // With a threshold of 1 the counter answers the first on at once, so its output is
             // logged before the fan goes on to its second entry.
             c->m_counterToHitForOn = 1;
             c->m_mechanismsToFire = {f.Rec("c")};
             auto* m = f.Make<AwayTeamMechanismMultiple>();
             m->m_mechanismsToFire = {engine::Handle<AwayTeamMechanism>(c), f.Rec("a")};
             return m;
         },
         "+-", "c+a+|c-a-"},
    };
    // Mechanisms of earlier cases stay in the level, but nothing signals them again, so they
    // cannot write to a later case's log.
    for (const Case& c : cases) {
        AwayTeamMechanism* m = c.build(*this);
        EXPECT_EQ(Play(*m, c.signals), c.expected) << c.name;
    }
}

TEST_F(MechanismNetwork, TwoInputsIntoOneCounterAddUpWhileAPlainOutputFollowsTheLastSignal) {
    auto* counter = Make<AwayTeamMechanismMultipleCounter>();
    counter->m_counterToHitForOn = 2;
    counter->m_mechanismsToFire = {Rec("gate")};
    auto* first = Make<AwayTeamMechanismMultiple>();
    auto* second = Make<AwayTeamMechanismMultiple>();
    // Both fans hold a handle to this same recorder, so it hears from each of them.
    const engine::Handle<AwayTeamMechanism> shared = Rec("shared");
    first->m_mechanismsToFire = {engine::Handle<AwayTeamMechanism>(counter), shared};
    second->m_mechanismsToFire = {engine::Handle<AwayTeamMechanism>(counter), shared};
    first->DoSwitchOn();
    // The counter stands at 1, below its threshold, so "gate" is silent.
    EXPECT_EQ(log, "shared+");
    second->DoSwitchOn();
    // The second fan brings the count to 2. The counter comes first in the list, so "gate+" goes
    // out before "shared+".
    EXPECT_EQ(log, "shared+gate+shared+");
    EXPECT_EQ(counter->GetCurrentCounter(), 2);
    log.clear();
    first->DoSwitchOff();
    // One off takes the count from 2 to 1 and closes the gate, although the second fan is still
    // on.
    EXPECT_EQ(log, "gate-shared-") << "the output last told off, whatever the other input holds";
}

// The countdown time is left at its default, and no frame is stepped: the three lists must fire
// inside DoSwitchOn itself.
TEST_F(MechanismNetwork, AnAlertTimerOfNothingFiresItsThreeListsInTheCallThatStartedIt) {
    auto* alerts = runtime.CreateGameObject("Alerts")->AddComponent<EventAlertController>();
    auto* timer = Make<AwayTeamMechanismAlertTimer>();
    timer->m_mechanismsToFireSuccessfulStart = {Rec("start")};
    timer->m_mechanismsToFireOn = {Rec("on")};
    timer->m_mechanismsToFireOff = {Rec("off")};
    // Compared again at the end, to show that the call leaves no alert behind in the controller.
    const size_t before = alerts->GetActiveAlerts().size();
    timer->DoSwitchOn();
    EXPECT_EQ(log, "start+on+off-");
    EXPECT_FALSE(timer->IsCountingDown());
    EXPECT_EQ(timer->GetAlert(), nullptr) << "registered and removed in the call";
    EXPECT_EQ(alerts->GetActiveAlerts().size(), before);
}

TEST_F(MechanismNetwork, ACountingTimerShowsItsBarIgnoresRepeatsAndWithOnlyOnceStaysSpent) {
    runtime.CreateGameObject("Alerts")->AddComponent<EventAlertController>();
    auto* timer = Make<AwayTeamMechanismAlertTimer>();
    timer->m_timeToCountdown = 1.0f;
    timer->m_onlyAllowOnce = true;
    timer->m_mechanismsToFireSuccessfulStart = {Rec("start")};
    timer->m_mechanismsToFireOn = {Rec("on")};
    timer->DoSwitchOn();
    timer->DoSwitchOn();
    EXPECT_EQ(log, "start+") << "a second on while counting is ignored";
    ASSERT_NE(timer->GetAlert(), nullptr);
    EXPECT_TRUE(timer->GetAlert()->IsRegistered());
    // 15 steps of 1/30 s make 0.5 s, half of the 1 s countdown. The tolerance of 0.05 leaves room
    // for one frame, which is about 0.033.
    for (int i = 0; i < 15; ++i) runtime.Step(1.0 / 30);
    EXPECT_NEAR(timer->GetAlert()->m_progress, 0.5f, 0.05f);
    // 35 steps in total come to about 1.17 s, past the end of the countdown.
    for (int i = 0; i < 20; ++i) runtime.Step(1.0 / 30);
    EXPECT_EQ(log, "start+on+");
    EXPECT_EQ(timer->GetAlert(), nullptr);
    timer->DoSwitchOn();
    EXPECT_EQ(log, "start+on+") << "only once";
}

TEST_F(MechanismNetwork, AOneRunSequenceRunsOnceAndASequentialOneRunsTwiceInTurn) {
    auto* once = Make<AwayTeamMechanismSequence>();
    once->m_steps.resize(2);
    once->m_steps[0].m_mechanismsOn = {Rec("a")};
    once->m_steps[1].m_preDelay = 0.2f;
    once->m_steps[1].m_mechanismsOff = {Rec("a")};
    once->DoSwitchOn();
    // Dropped, because a sequence allows one run by default; a second run would have added another
    // "a+a-" to the log.
    once->DoSwitchOn();
    // One second of frames, well past the 0.2 s delay of the second step.
    for (int i = 0; i < 30; ++i) runtime.Step(1.0 / 30);
    EXPECT_EQ(log, "a+a-");
    EXPECT_FALSE(once->IsRunning());

    log.clear();
    auto* twice = Make<AwayTeamMechanismSequence>();
    twice->m_enforceOneRunOnly = false;
    twice->m_steps.resize(2);
    twice->m_steps[0].m_preDelay = 0.2f;
    twice->m_steps[0].m_mechanismsOn = {Rec("x")};
    twice->m_steps[1].m_preDelay = 0.2f;
    twice->m_steps[1].m_mechanismsOff = {Rec("x")};
    twice->DoSwitchOn();
    twice->DoSwitchOn();
    // 0.3 s lies between the first run's "x+" at about 0.2 s and its "x-" at about 0.4 s. Had the
    // second run not waited, its own "x+" would be in the log by now.
    for (int i = 0; i < 9; ++i) runtime.Step(1.0 / 30);
    EXPECT_EQ(log, "x+") << "the second run waits for the first";
    // 1.3 s in total, enough for two runs of 0.4 s one after the other, with some frames to spare.
    for (int i = 0; i < 30; ++i) runtime.Step(1.0 / 30);
    EXPECT_EQ(log, "x+x-x+x-");
    EXPECT_FALSE(twice->IsRunning());
}

TEST_F(MechanismNetwork, StartTimeKindsSetTheirOutputsWhenTheLevelFirstPlaysUnlessASignalCameFirst) {
    // Keeps the start-time mechanisms from starting until their fields and outputs are set.
    root->SetActive(false);
    auto* onStart = Make<AwayTeamMechanismMultipleOnStart>();
    onStart->m_DoSwitchOn = false;
    onStart->m_mechanismsToFireOnStart = {Rec("s")};
    auto* toggle = Make<AwayTeamMechanismToggle>();
    toggle->m_startOnIncludingFireSwitch = true;
    toggle->m_onlyTriggerOnce = true;
    toggle->m_connectedMechanisms = {Rec("t")};
    auto* primed = Make<AwayTeamMechanismInvertSignal>();
    primed->m_setStatesOnStart = true;
    primed->m_mechanismsToFire = {Rec("p")};
    auto* cancelled = Make<AwayTeamMechanismInvertSignal>();
    cancelled->m_setStatesOnStart = true;
    cancelled->m_mechanismsToFire = {Rec("c")};
    // A signal that comes before the start replaces the start-time one, so "c" must be missing
    // from the log after the level wakes as well.
    cancelled->DoSwitchOn();
    EXPECT_EQ(log, "") << "taken as on already";
    root->SetActive(true);
    runtime.Step(1.0 / 30);
    // The entries stand in the order in which the mechanisms were created. The primed invert sends
    // an on, the reverse of its off state.
    EXPECT_EQ(log, "s-t+p+");
    log.clear();
    toggle->DoSwitchOn();
    EXPECT_EQ(log, "t-") << "starting on was no toggle: the once-only one still flips once";
    log.clear();
    primed->DoSwitchOn();
    EXPECT_EQ(log, "p-");
}

TEST_F(MechanismNetwork, TheLoadCheckRefusesALinkToNothingAndALoopBackIntoACounterNamingIt) {
    auto* counter = Make<AwayTeamMechanismMultipleCounter>("Gate");
    auto* fan = Make<AwayTeamMechanismMultiple>("Fan");
    auto* once = Make<AwayTeamMechanismTriggerOnce>("Once");
    counter->m_mechanismsToFire = {engine::Handle<AwayTeamMechanism>(once)};
    once->m_connectedMechanisms = {engine::Handle<AwayTeamMechanism>(fan)};
    // Gate leads to Once and Once to Fan, but Fan has no outputs yet, so the chain ends there and
    // the check returns an empty string, its sign for no complaint.
    EXPECT_EQ(AwayTeamMechanismNetwork::Check(*root), "");
    // A once kind sets its flag before passing on, but the fan and the counter on the loop do not.
    fan->m_mechanismsToFire = {engine::Handle<AwayTeamMechanism>(counter)};
    const std::string loop = AwayTeamMechanismNetwork::Check(*root);
    // The message has to give both the object's name and the mechanism's kind, so that a level
    // builder can find the culprit.
    EXPECT_NE(loop.find("\"Gate\" [AwayTeamMechanismMultipleCounter]"), std::string::npos) << loop;
    EXPECT_NE(loop.find("loop"), std::string::npos) << loop;
    // Through a delayed sequence step the loop is no re-entry.
    auto* sequence = Make<AwayTeamMechanismSequence>("Later");
    sequence->m_steps.resize(1);
    // The delay is what breaks the loop: the sequence reports links after a wait as not immediate,
    // so the signal returns to Gate in a later frame and not inside its own call.
    sequence->m_steps[0].m_preDelay = 1.0f;
    sequence->m_steps[0].m_mechanismsOn = {engine::Handle<AwayTeamMechanism>(counter)};
    fan->m_mechanismsToFire = {engine::Handle<AwayTeamMechanism>(sequence)};
    EXPECT_EQ(AwayTeamMechanismNetwork::Check(*root), "");
    // An empty output is left in the fan on purpose; unlike at play time, where it is skipped, the
    // load check must report it.
    fan->m_mechanismsToFire.emplace_back();
    const std::string nothing = AwayTeamMechanismNetwork::Check(*root);
    EXPECT_NE(nothing.find("\"Fan\" [AwayTeamMechanismMultiple]"), std::string::npos) << nothing;
    EXPECT_NE(nothing.find("to nothing"), std::string::npos) << nothing;
}

TEST_F(MechanismNetwork, TheTableNamesAllThirtyFiveKindsAndEveryOneIsBuilt) {
    // A new kind in the table changes this number, so the count here and in the test's name must
    // be updated with it.
    EXPECT_EQ(AwayTeamMechanismNetwork::GetKinds().size(), 35u);
    for (const AwayTeamMechanismNetwork::Kind& kind : AwayTeamMechanismNetwork::GetKinds())
        EXPECT_TRUE(kind.built) << kind.name;
    ASSERT_NE(AwayTeamMechanismNetwork::FindKind("AwayTeamMechanismSpawnEnemies"), nullptr);
    // A pressure plate sends signals into the network but is not one of its mechanism kinds, so
    // the lookup gives null.
    EXPECT_EQ(AwayTeamMechanismNetwork::FindKind("AwayTeamPressurePlate"), nullptr);
}

}  // namespace
