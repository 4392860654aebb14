#include "game/frame/core/InstructionMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/core/InstructionBase.h"

namespace {

// An instruction with state of every kind a real one keeps: counters, flags, owned buffers.
template <std::size_t PadBytes>
class StatefulInstruction : public InstructionBase {
public:
    explicit StatefulInstruction(int limit, std::vector<std::string>* log = nullptr) : m_limit(limit), m_log(log) {}
    ~StatefulInstruction() override {
        if (m_log) m_log->push_back("destroyed " + std::to_string(m_limit));
    }

    bool CanCancel() override { return true; }
    void DoCancel() override { m_cancelled = true; }
    void DoBegin() override { m_begun = true; }
    void DoFinish() override {}
    InstructionBaseRunResult Run() override {
        m_history.push_back(++m_runs);
        return m_runs >= m_limit ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
    }
    void OnRunnerDisabled() override {}
    void OnRunnerEnabled() override {}
    std::string GetDebugInfo() override { return m_note; }

    int m_limit = 0;
    std::vector<std::string>* m_log = nullptr;
    int m_runs = 0;
    bool m_begun = false;
    bool m_cancelled = false;
    std::vector<int> m_history;
    std::string m_note = "fresh";
    std::array<char, PadBytes> m_pad{};
};

using SmallInstruction = StatefulInstruction<8>;
using LargeInstruction = StatefulInstruction<512>;

// A block handed back is handed out again to the next instruction of its size, and what is made
// there reads exactly as a new one: nothing of the last instruction's state survives.
TEST(InstructionMemoryTest, ARecycledBlockHoldsANewInstructionWithNoStateOfTheLast) {
    std::vector<std::string> log;
    auto first = MakeInstruction<SmallInstruction>(3, &log);
    first->DoBegin();
    first->DoCancel();
    first->Run();
    first->Run();
    first->m_note = "a long note that does not fit a short string's own buffer";
    first->m_pad.fill('x');
    const void* block = first.get();
    first.reset();
    EXPECT_EQ(log, std::vector<std::string>{"destroyed 3"});

    auto second = MakeInstruction<SmallInstruction>(5);
    EXPECT_EQ(static_cast<const void*>(second.get()), block);
    EXPECT_EQ(second->m_limit, 5);
    EXPECT_EQ(second->m_log, nullptr);
    EXPECT_EQ(second->m_runs, 0);
    EXPECT_FALSE(second->m_begun);
    EXPECT_FALSE(second->m_cancelled);
    EXPECT_TRUE(second->m_history.empty());
    EXPECT_EQ(second->GetDebugInfo(), "fresh");
    EXPECT_EQ(second->m_pad, (std::array<char, 8>{}));
    EXPECT_EQ(second->Run(), InstructionBaseRunResult::IsStillRunning);
    EXPECT_EQ(second->m_history, std::vector<int>{1});
}

// Blocks of one size never serve another, blocks still held are never handed out, and a weak
// reference keeps the block (not the object) until it lets go.
TEST(InstructionMemoryTest, BlocksServeOnlyTheirOwnSizeAndOnlyOnceNobodyHoldsThem) {
    auto small = MakeInstruction<SmallInstruction>(1);
    auto large = MakeInstruction<LargeInstruction>(1);
    const void* smallBlock = small.get();
    const void* largeBlock = large.get();
    small.reset();
    large.reset();

    auto nextLarge = MakeInstruction<LargeInstruction>(2);
    auto nextSmall = MakeInstruction<SmallInstruction>(2);
    EXPECT_EQ(static_cast<const void*>(nextLarge.get()), largeBlock);
    EXPECT_EQ(static_cast<const void*>(nextSmall.get()), smallBlock);

    // Both live at once: two blocks.
    auto another = MakeInstruction<SmallInstruction>(3);
    EXPECT_NE(another.get(), nextSmall.get());

    std::weak_ptr<SmallInstruction> watcher = nextSmall;
    nextSmall.reset();
    EXPECT_TRUE(watcher.expired());
    auto whileWatched = MakeInstruction<SmallInstruction>(4);
    EXPECT_NE(static_cast<const void*>(whileWatched.get()), smallBlock);
    watcher.reset();
    auto afterWatcher = MakeInstruction<SmallInstruction>(5);
    EXPECT_EQ(static_cast<const void*>(afterWatcher.get()), smallBlock);
    EXPECT_EQ(afterWatcher->m_limit, 5);
}

// Blocks made on demand are not room kept: a reservation made while others hold (or have held)
// blocks of its size still makes blocks of its own. The size is one no other test uses.
TEST(InstructionMemoryTest, ARoomKeptIsMadeBesidesTheBlocksMadeOnDemand) {
    using Unusual = StatefulInstruction<1200>;
    auto first = MakeInstruction<Unusual>(1);
    auto second = MakeInstruction<Unusual>(2);
    const std::vector<const void*> onDemand{first.get(), second.get()};
    first.reset();
    second.reset();
    InstructionMemory::Get().Reserve<Unusual>(1);
    auto kept = MakeInstruction<Unusual>(3);
    EXPECT_EQ(std::count(onDemand.begin(), onDemand.end(), static_cast<const void*>(kept.get())), 0)
        << "the reservation made a block of its own, handed out first";
    EXPECT_EQ(kept->m_limit, 3);
    InstructionMemory::Get().Reserve<Unusual>(-1);
}

// An instruction too big to keep a list for still works, from the heap.
TEST(InstructionMemoryTest, AnOversizedInstructionIsMadeAndReleasedNormally) {
    std::vector<std::string> log;
    auto huge = MakeInstruction<StatefulInstruction<4096>>(7, &log);
    EXPECT_EQ(huge->m_limit, 7);
    EXPECT_EQ(huge->m_pad[4095], 0);
    huge.reset();
    EXPECT_EQ(log, std::vector<std::string>{"destroyed 7"});
}

}  // namespace
