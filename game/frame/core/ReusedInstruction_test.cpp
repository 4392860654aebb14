#include "game/frame/core/ReusedInstruction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/frame/core/InstructionBase.h"

namespace {

// An instruction that changes its own state as it runs and says when it is made and destroyed.
class CountingInstruction : public InstructionBase {
public:
    CountingInstruction(std::vector<std::string>* log, int limit) : m_log(log), m_limit(limit) {
        m_log->push_back("made");
    }
    ~CountingInstruction() override { m_log->push_back("destroyed"); }

    bool CanCancel() override { return true; }
    void DoCancel() override {}
    void DoBegin() override { m_begun = true; }
    void DoFinish() override {}
    InstructionBaseRunResult Run() override {
        return ++m_runs >= m_limit ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
    }
    void OnRunnerDisabled() override {}
    void OnRunnerEnabled() override {}
    std::string GetDebugInfo() override { return {}; }

    std::vector<std::string>* m_log;
    int m_limit = 0;
    int m_runs = 0;
    bool m_begun = false;
};

// Once the runner has let go, the same storage comes back destroyed and made again, in its
// constructed state with the new arguments; no field of the last use survives.
TEST(ReusedInstructionTest, ReusedObjectStartsFromItsConstructedState) {
    std::vector<std::string> log;
    ReusedInstruction<CountingInstruction> holder;
    std::shared_ptr<CountingInstruction> first = holder.Make(&log, 2);
    first->DoBegin();
    first->Run();
    first->Run();
    CountingInstruction* storage = first.get();
    first.reset();  // the runner is done with it

    std::shared_ptr<CountingInstruction> second = holder.Make(&log, 5);
    EXPECT_EQ(second.get(), storage);
    EXPECT_EQ(second->m_runs, 0);
    EXPECT_FALSE(second->m_begun);
    EXPECT_EQ(second->m_limit, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"made", "destroyed", "made"}));
}

// While the runner still holds the last one it is left alone: the next is a new object.
TEST(ReusedInstructionTest, InstructionStillHeldElsewhereIsNotTouched) {
    std::vector<std::string> log;
    ReusedInstruction<CountingInstruction> holder;
    std::shared_ptr<CountingInstruction> queued = holder.Make(&log, 3);
    queued->Run();
    std::shared_ptr<CountingInstruction> next = holder.Make(&log, 3);
    EXPECT_NE(next.get(), queued.get());
    EXPECT_EQ(queued->m_runs, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"made", "made"}));

    // A copied holder shares nothing: the copy makes its own.
    ReusedInstruction<CountingInstruction> copy = holder;
    next.reset();
    std::shared_ptr<CountingInstruction> fromCopy = copy.Make(&log, 1);
    EXPECT_NE(fromCopy.get(), queued.get());
}

}  // namespace
