#include "engine/routines/Routine.h"

#include "engine/routines/RoutineAwaitables.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/RoutineTestFrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Point = RoutineTestFrameLoop::Point;
using Mark = RoutineTestFrameLoop::Mark;
using Log = std::vector<std::string>;

class Tracker {
public:
    explicit Tracker(int& live) : m_live(live) { ++m_live; }
    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;
    ~Tracker() { --m_live; }

private:
    int& m_live;
};

class NestedRoutineTest : public ::testing::Test {
protected:
    Log errors;
    RoutineScheduler scheduler{[this](const std::string& message) { errors.push_back(message); }};
    RoutineTestFrameLoop loop{scheduler};
    Log log;
    std::vector<Mark> marks;
    int live = 0;
};

Routine Child(int frames, RoutineTestFrameLoop& loop, Log& log, std::vector<Mark>& marks) {
    log.push_back("child start");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    log.push_back("child end");
    marks.push_back(loop.Here());
}

Routine ParentOfNamedChild(RoutineTestFrameLoop& loop, Log& log, std::vector<Mark>& marks) {
    log.push_back("parent start");
    Routine child = Child(2, loop, log, marks);
    co_await child;
    log.push_back("parent continues");
    marks.push_back(loop.Here());
}

Routine ParentOfTemporaryChild(RoutineTestFrameLoop& loop, Log& log, std::vector<Mark>& marks) {
    log.push_back("parent start");
    // Every argument is trivially destructible (an int and references), so the temporary is safe.
    co_await Child(2, loop, log, marks);
    log.push_back("parent continues");
    marks.push_back(loop.Here());
}

TEST_F(NestedRoutineTest, ChildStartsAtOnceAndParentContinuesInTheSamePass) {
    for (auto parent : {&ParentOfNamedChild, &ParentOfTemporaryChild}) {
        log.clear();
        marks.clear();
        scheduler.Start(1, parent(loop, log, marks));
        EXPECT_EQ(log, (Log{"parent start", "child start"}));
        loop.Frames(3);
        EXPECT_EQ(log, (Log{"parent start", "child start", "child end", "parent continues"}));
        const Mark childEnd = marks.at(0);
        EXPECT_EQ(childEnd.point, Point::AfterUpdate);
        EXPECT_EQ(marks, (std::vector<Mark>{childEnd, childEnd}));
        EXPECT_EQ(scheduler.Count(), 0u);
    }
}

Routine AwaitEmpty(Log& log) {
    Routine empty;
    co_await empty;
    Routine moved = Routine{};
    Routine target = std::move(moved);
    co_await moved;
    log.push_back("done");
}

TEST_F(NestedRoutineTest, AwaitingAnEmptyRoutineCompletesAtOnce) {
    EXPECT_EQ(scheduler.Start(1, AwaitEmpty(log)), 0u);
    EXPECT_EQ(log, (Log{"done"}));
}

Routine ThrowingChild(int& live) {
    Tracker tracker(live);
    co_await NextFrame();
    throw std::runtime_error("child failed");
}

Routine CatchingParent(int& live, Log& log) {
    Tracker tracker(live);
    Routine child = ThrowingChild(live);
    try {
        co_await child;
    } catch (const std::runtime_error& e) {
        log.push_back(std::string("caught ") + e.what());
    }
    co_await NextFrame();
    log.push_back("parent end");
}

Routine CarelessParent(int& live, Log& log) {
    Tracker tracker(live);
    Routine child = ThrowingChild(live);
    co_await child;
    log.push_back("never");
}

TEST_F(NestedRoutineTest, ExceptionFromAChildIsRethrownAtTheCoAwait) {
    loop.StartInFrame(1, CatchingParent(live, log));
    EXPECT_EQ(live, 2);
    loop.Frame();
    EXPECT_EQ(log, (Log{"caught child failed"}));
    EXPECT_EQ(live, 1);
    loop.Frame();
    EXPECT_EQ(log, (Log{"caught child failed", "parent end"}));
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(NestedRoutineTest, ExceptionEscapingTheParentTooIsReportedOnce) {
    scheduler.Start(1, CarelessParent(live, log));
    loop.Frames(2);
    EXPECT_EQ(errors, (Log{"routine ended by an exception: child failed"}));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(live, 0);
}

Routine Nest(int depth, int& live, int& finished) {
    Tracker tracker(live);
    if (depth == 0) {
        co_await NextFrame();
    } else {
        Routine child = Nest(depth - 1, live, finished);
        co_await child;
    }
    ++finished;
}

TEST_F(NestedRoutineTest, StoppingTheParentDestroysTheWholeChain) {
    int finished = 0;
    const RoutineId id = scheduler.Start(1, Nest(3, live, finished));
    EXPECT_EQ(live, 4);
    scheduler.Stop(id);
    EXPECT_EQ(live, 0);
    loop.Frame();
    EXPECT_EQ(finished, 0);
}

TEST_F(NestedRoutineTest, ChainOfAHundredThousandLevelsRunsAndStopsWithoutRecursion) {
    constexpr int kDepth = 100000;
    int finished = 0;
    loop.StartInFrame(1, Nest(kDepth, live, finished));
    EXPECT_EQ(live, kDepth + 1);
    loop.Frame();
    EXPECT_EQ(finished, kDepth + 1);
    EXPECT_EQ(live, 0);

    finished = 0;
    const RoutineId id = scheduler.Start(1, Nest(kDepth, live, finished));
    scheduler.Stop(id);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(finished, 0);
}

Routine EndsAtOnce(int& finished) {
    ++finished;
    co_return;
}

Routine ManyChildren(int count, int& finished, Log& log) {
    for (int i = 0; i < count; ++i) co_await EndsAtOnce(finished);
    log.push_back("all children done");
}

TEST_F(NestedRoutineTest, HundredThousandChildrenThatEndAtOnceDoNotGrowTheStack) {
    int finished = 0;
    EXPECT_EQ(scheduler.Start(1, ManyChildren(100000, finished, log)), 0u);
    EXPECT_EQ(finished, 100000);
    EXPECT_EQ(log, (Log{"all children done"}));
}

Routine NeverStarted(std::shared_ptr<int> held, Log& log) {
    log.push_back("never");
    co_return;
}

TEST_F(NestedRoutineTest, RoutineDestroyedUnstartedReleasesItsParameters) {
    auto held = std::make_shared<int>(0);
    {
        Routine routine = NeverStarted(held, log);
        EXPECT_EQ(held.use_count(), 2);
        Routine moved = std::move(routine);
        EXPECT_EQ(held.use_count(), 2);
    }
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
