/*
 * Drives an InstructionRunner by hand and compares the exact order of calls its instructions
 * receive. ScriptedInstruction writes each call as name.call into the shared g_calls, finishes
 * after a set number of runs, and can do extra work in the middle of a run through onRun. The
 * fixture builds a Manual runner, so nothing moves until a test calls DoUpdate, and Take hands
 * over the log and empties it. The last test builds its own runtime with an UpdateList to check
 * tick set membership.
 */
#include "game/frame/core/InstructionRunner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace {

// One log for all instructions, so the order between two of them can be checked and not just the
// calls of each.
std::vector<std::string> g_calls;

class ScriptedInstruction : public InstructionBase {
public:
    ScriptedInstruction(std::string name, bool cancellable, int runsToFinish)
        : m_name(std::move(name)), m_cancellable(cancellable), m_runsLeft(runsToFinish) {}
    std::function<void()> onRun;

    bool CanCancel() override { return m_cancellable; }
    void DoCancel() override { Note("cancel"); }
    void DoBegin() override { Note("begin"); }
    void DoFinish() override { Note("finish"); }
    InstructionBaseRunResult Run() override {
        Note("run");
        if (onRun) onRun();
        // Counted after onRun, so a run that throws does not use up one of the runs.
        return --m_runsLeft <= 0 ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
    }
    void OnRunnerDisabled() override { Note("disabled"); }
    void OnRunnerEnabled() override { Note("enabled"); }
    std::string GetDebugInfo() override { return "walking"; }
    void SetRunsLeft(int n) { m_runsLeft = n; }

private:
    void Note(const char* what) { g_calls.push_back(m_name + "." + what); }
    std::string m_name;
    bool m_cancellable;
    int m_runsLeft;
};

using Calls = std::vector<std::string>;

class InstructionRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        engine::Scene* scene = runtime.CreateScene("S");
        engine::GameObject* object = runtime.CreateGameObject("crew", scene);
        // Kept inactive until the style is set, because the runner reads its style when it is
        // enabled.
        object->SetActive(false);
        runner = object->AddComponent<InstructionRunner>();
        runner->SetRunStyle(InstructionRunner::RunStyle::Manual);
        object->SetActive(true);
    }
    Calls Take() {
        Calls out = g_calls;
        g_calls.clear();
        return out;
    }
    std::shared_ptr<ScriptedInstruction> Make(const char* name, bool cancellable, int runs) {
        return std::make_shared<ScriptedInstruction>(name, cancellable, runs);
    }

    engine::Runtime runtime;
    InstructionRunner* runner = nullptr;
};

TEST_F(InstructionRunnerTest, OnlyTheHeadRunsAndTheNextBeginsOnTheFollowingTick) {
    auto p = Make("P", true, 2);
    auto q = Make("Q", true, 1);
    runner->QueueAction(p, false);
    runner->QueueAction(q, false);
    runner->DoUpdate();
    runner->DoUpdate();
    EXPECT_EQ(Take(), (Calls{"P.begin", "P.run", "P.run", "P.finish"}));
    runner->DoUpdate();
    EXPECT_EQ(Take(), (Calls{"Q.begin", "Q.run", "Q.finish"}));
    EXPECT_TRUE(runner->IsIdle());
    EXPECT_EQ(runner->GetDebugInfo(), "IDLE");
}

TEST_F(InstructionRunnerTest, CancelOthersReplacesCancellableInstructionsOnly) {
    for (bool cancellable : {true, false}) {
        // Empties the queue and forgets the last instruction run; the Take after it discards
        // anything the reset logged, so the second pass starts clean.
        runner->TotalBreakingReset();
        Take();
        auto p = Make("P", cancellable, 2);
        auto q = Make("Q", true, 1);
        runner->QueueAction(p, false);
        runner->DoUpdate();
        runner->QueueAction(q, true);
        runner->DoUpdate();
        // With a cancellable P this tick finds an empty queue, Q having finished on the one
        // before. Otherwise P finishes on the previous tick and Q needs this one.
        runner->DoUpdate();
        if (cancellable) {
            EXPECT_EQ(Take(), (Calls{"P.begin", "P.run", "P.cancel", "Q.begin", "Q.run", "Q.finish"}));
        } else {
            EXPECT_EQ(Take(), (Calls{"P.begin", "P.run", "P.run", "P.finish", "Q.begin", "Q.run", "Q.finish"}));
        }
    }
}

TEST_F(InstructionRunnerTest, SubActionTakesOverTheHeadAndTheParentBeginsAgain) {
    auto p = Make("P", true, 2);
    auto s = Make("S", true, 1);
    p->onRun = [&] {
        if (!s->CanCancel()) return;
        // Queued during P's first run, which leaves P one run to go. S takes the second tick, and
        // P begins again and finishes on the third.
        runner->QueueSubAction(s, p.get());
        p->onRun = nullptr;
    };
    runner->QueueAction(p, false);
    runner->DoUpdate();
    EXPECT_EQ(runner->GetCurrentInstruction(), s.get());
    runner->DoUpdate();
    runner->DoUpdate();
    EXPECT_EQ(Take(), (Calls{"P.begin", "P.run", "S.begin", "S.run", "S.finish", "P.begin", "P.run", "P.finish"}));
}

TEST_F(InstructionRunnerTest, SubActionForAnUnqueuedInstructionIsDropped) {
    auto s = Make("S", true, 1);
    auto x = Make("X", true, 1);
    runner->QueueSubAction(s, x.get());
    EXPECT_TRUE(runner->IsIdle());
    runner->DoUpdate();
    EXPECT_TRUE(Take().empty());
}

TEST_F(InstructionRunnerTest, CancelledAndResetInstructionsAreReleasedEveryTime) {
    // Twice over: the second round runs on whatever the first left behind in the runner.
    for (int round = 0; round < 2; ++round) {
        auto a = Make("A", true, 5);
        auto b = Make("B", true, 5);
        std::weak_ptr<ScriptedInstruction> watchA = a, watchB = b;
        // Moved in, so from here the runner holds the only owning references and the weak pointers
        // show when it lets go.
        runner->QueueAction(std::move(a), false);
        runner->QueueAction(std::move(b), false);
        runner->DoUpdate();
        // A is out of the queue after this but still remembered as the last one run; D beginning
        // on the next update releases it. B is cancelled without ever having begun.
        runner->QueueAction(Make("D", false, 1), true);
        runner->DoUpdate();
        EXPECT_EQ(Take(), (Calls{"A.begin", "A.run", "A.cancel", "B.cancel", "D.begin", "D.run", "D.finish"}));
        EXPECT_TRUE(runner->IsIdle());
        EXPECT_TRUE(watchA.expired()) << "nothing may keep a cancelled instruction alive";
        EXPECT_TRUE(watchB.expired());

        auto e = Make("E", true, 5);
        std::weak_ptr<ScriptedInstruction> watchE = e;
        runner->QueueAction(std::move(e), false);
        runner->DoUpdate();
        // No other instruction runs after E, so it expires only because the reset also clears the
        // remembered one.
        runner->TotalBreakingReset();
        EXPECT_EQ(Take(), (Calls{"E.begin", "E.run", "E.cancel"}));
        EXPECT_TRUE(watchE.expired());
    }
}

TEST_F(InstructionRunnerTest, TotalBreakingResetCancelsOnlyCancellableAndEmptiesTheQueue) {
    runner->QueueAction(Make("A", true, 5), false);
    runner->QueueAction(Make("B", false, 5), false);
    runner->QueueAction(Make("C", true, 5), false);
    runner->TotalBreakingReset();
    EXPECT_EQ(Take(), (Calls{"A.cancel", "C.cancel"}));
    EXPECT_TRUE(runner->IsIdle());
}

TEST_F(InstructionRunnerTest, DisableAndEnableTellTheHeadWithoutBeginningAgain) {
    auto p = Make("P", true, 3);
    runner->QueueAction(p, false);
    runner->DoUpdate();
    runner->GetGameObject().SetActive(false);
    runner->GetGameObject().SetActive(true);
    runner->DoUpdate();
    // A single P.begin: disabling leaves both the queue and the remembered instruction as they
    // were.
    EXPECT_EQ(Take(), (Calls{"P.begin", "P.run", "P.disabled", "P.enabled", "P.run"}));
    // Only the text after the line break is compared; the line before it is the type name.
    EXPECT_EQ(runner->GetDebugInfo().substr(runner->GetDebugInfo().find('\n') + 1), "walking");
}

TEST_F(InstructionRunnerTest, RequeuedInstructionRightAfterItselfIsNotBegunAgain) {
    auto p = Make("P", true, 1);
    runner->QueueAction(p, false);
    runner->DoUpdate();
    p->SetRunsLeft(1);
    // P has finished and left the queue but is still the last instruction run, so its second turn
    // goes straight to Run.
    runner->QueueAction(p, false);
    runner->DoUpdate();
    EXPECT_EQ(Take(), (Calls{"P.begin", "P.run", "P.finish", "P.run", "P.finish"}));
}

TEST_F(InstructionRunnerTest, AFaultingRunIsRetriedNextTick) {
    auto p = Make("P", true, 1);
    bool fail = true;
    p->onRun = [&] {
        if (fail) throw std::runtime_error("fault");
    };
    runner->QueueAction(p, false);
    // The exception leaves DoUpdate before the removal, so P stays at the head and counts as
    // begun. Its one run is still unused, and the retry finishes it without a second P.begin.
    EXPECT_THROW(runner->DoUpdate(), std::runtime_error);
    fail = false;
    runner->DoUpdate();
    EXPECT_EQ(Take(), (Calls{"P.begin", "P.run", "P.run", "P.finish"}));
}

TEST(InstructionRunnerTickSetTest, RunStyleChoosesTheTickSet) {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.CreateScene("S");
    runtime.CreateGameObject("SystemPrefab", scene)->AddComponent<UpdateList>();
    engine::GameObject* object = runtime.CreateGameObject("ship", scene);
    object->SetActive(false);
    auto* runner = object->AddComponent<InstructionRunner>();
    runner->SetRunStyle(InstructionRunner::RunStyle::FixedUpdate);
    // Activation is what registers the runner, so the style chosen above decides the set.
    object->SetActive(true);
    EXPECT_TRUE(UpdateList::GetSets().m_fixedUpdateList->Contains(runner));
    EXPECT_FALSE(UpdateList::GetSets().m_updateList->Contains(runner));
    // Deactivating takes the runner out of the set it joined.
    object->SetActive(false);
    EXPECT_FALSE(UpdateList::GetSets().m_fixedUpdateList->Contains(runner));
}

}  // namespace
