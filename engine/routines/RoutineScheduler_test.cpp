#include "engine/routines/RoutineScheduler.h"

#include "engine/routines/RoutineAwaitables.h"
#include "engine/routines/RoutineTestFrameLoop.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Counts live instances, to show that a routine's locals are released exactly once.
class Tracker {
public:
    explicit Tracker(int& live) : m_live(live) { ++m_live; }
    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;
    ~Tracker() { --m_live; }

private:
    int& m_live;
};

Routine Steps(Log& log, int frames) {
    log.push_back("start");
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        log.push_back("step");
    }
    log.push_back("end");
}

Routine HoldForever(int& live, Log& log, std::string name) {
    Tracker tracker(live);
    for (;;) {
        co_await NextFrame();
        log.push_back(name);
    }
}

class RoutineSchedulerTest : public ::testing::Test {
protected:
    Log errors;
    RoutineScheduler scheduler{[this](const std::string& message) { errors.push_back(message); }};
    RoutineTestFrameLoop loop{scheduler};
    Log log;
    int live = 0;
};

TEST_F(RoutineSchedulerTest, StartRunsTheRoutineAtOnceUntilItsFirstSuspension) {
    RoutineId id = 0;
    loop.Frame([&] {
        id = scheduler.Start(7, Steps(log, 2));
        EXPECT_EQ(log, (Log{"start"}));
    });
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(scheduler.IsRunning(id));
    EXPECT_EQ(scheduler.Count(), 1u);

    loop.Frames(2);
    EXPECT_EQ(log, (Log{"start", "step", "step", "end"}));
    EXPECT_FALSE(scheduler.IsRunning(id));
    EXPECT_EQ(scheduler.Count(), 0u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RoutineSchedulerTest, RoutineThatEndsAtOnceIsNotKept) {
    EXPECT_EQ(scheduler.Start(7, Steps(log, 0)), 0u);
    EXPECT_EQ(log, (Log{"start", "end"}));
    EXPECT_EQ(scheduler.Start(7, Routine{}), 0u);
    EXPECT_EQ(scheduler.Count(), 0u);
    EXPECT_FALSE(scheduler.IsRunning(0));
}

TEST_F(RoutineSchedulerTest, StopReleasesTheLocalsOfASuspendedRoutine) {
    const RoutineId id = loop.StartInFrame(1, HoldForever(live, log, "held"));
    const RoutineId other = loop.StartInFrame(1, HoldForever(live, log, "other"));
    log.clear();
    EXPECT_EQ(live, 2);

    scheduler.Stop(id);
    EXPECT_EQ(live, 1);
    EXPECT_FALSE(scheduler.IsRunning(id));
    EXPECT_TRUE(scheduler.IsRunning(other));
    scheduler.Stop(id);
    scheduler.Stop(12345);

    loop.Frame();
    EXPECT_EQ(log, (Log{"other"}));
}

TEST_F(RoutineSchedulerTest, StopAllStopsOnlyThatOwnersRoutines) {
    loop.Frame([&] {
        scheduler.Start(1, HoldForever(live, log, "a"));
        scheduler.Start(2, HoldForever(live, log, "b"));
        scheduler.Start(1, HoldForever(live, log, "c"));
    });

    scheduler.StopAll(1);
    EXPECT_EQ(live, 1);
    EXPECT_EQ(scheduler.Count(), 1u);
    loop.Frame();
    EXPECT_EQ(log, (Log{"b"}));
}

TEST_F(RoutineSchedulerTest, DestroyingTheSchedulerReleasesItsRoutines) {
    {
        RoutineScheduler local;
        local.Start(1, HoldForever(live, log, "a"));
        local.Start(2, HoldForever(live, log, "b"));
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 0);
}

Routine StopSelfAfterAFrame(RoutineScheduler& scheduler, const RoutineId& self, int& live, Log& log) {
    Tracker tracker(live);
    co_await NextFrame();
    scheduler.Stop(self);
    log.push_back("runs on to the next co_await");
    co_await NextFrame();
    log.push_back("never");
}

TEST_F(RoutineSchedulerTest, RoutineStoppingItselfEndsAtItsNextSuspension) {
    RoutineId self = 0;
    self = scheduler.Start(1, StopSelfAfterAFrame(scheduler, self, live, log));
    loop.Frames(3);
    EXPECT_EQ(log, (Log{"runs on to the next co_await"}));
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(scheduler.IsRunning(self));
    EXPECT_EQ(scheduler.Count(), 0u);
}

Routine StopOwnerAfterAFrame(RoutineScheduler& scheduler, int& live, Log& log) {
    Tracker tracker(live);
    co_await NextFrame();
    scheduler.StopAll(1);
    log.push_back("stopper");
    co_await NextFrame();
    log.push_back("never");
}

TEST_F(RoutineSchedulerTest, RoutineStoppingItsOwnersRoutinesStopsThoseBeforeAndAfterIt) {
    loop.Frame([&] {
        scheduler.Start(1, HoldForever(live, log, "before"));
        scheduler.Start(1, StopOwnerAfterAFrame(scheduler, live, log));
        scheduler.Start(1, HoldForever(live, log, "after"));
        scheduler.Start(2, HoldForever(live, log, "other owner"));
    });
    EXPECT_EQ(live, 4);

    loop.Frame();
    EXPECT_EQ(log, (Log{"before", "stopper", "other owner"}));
    EXPECT_EQ(live, 1);
    EXPECT_EQ(scheduler.Count(), 1u);
}

Routine StartAnotherThenRelease(RoutineScheduler& scheduler, bool& released, Log& log);

Routine WaitForRelease(const bool& released, Log& log) {
    auto until = WaitUntil([&released] { return released; });
    co_await until;
    log.push_back("released");
}

Routine StartAnotherThenRelease(RoutineScheduler& scheduler, bool& released, Log& log) {
    co_await NextFrame();
    scheduler.Start(1, WaitForRelease(released, log));
    // Satisfied now, yet the routine started in this pass must wait for the next one.
    released = true;
    log.push_back("starter");
}

TEST_F(RoutineSchedulerTest, RoutineStartedDuringAPassIsNotResumedInThatPass) {
    bool released = false;
    loop.StartInFrame(1, StartAnotherThenRelease(scheduler, released, log));
    loop.Frame();
    EXPECT_EQ(log, (Log{"starter"}));
    loop.Frame();
    EXPECT_EQ(log, (Log{"starter", "released"}));
}

Routine CallsAPass(RoutineScheduler& scheduler, RoutineTestFrameLoop& loop, Log& log) {
    co_await NextFrame();
    scheduler.ResumeAfterUpdate(loop.Now());
    log.push_back("survived");
}

TEST_F(RoutineSchedulerTest, PassStartedFromInsideAPassIsRefused) {
    loop.StartInFrame(1, CallsAPass(scheduler, loop, log));
    loop.Frame();
    EXPECT_EQ(log, (Log{"survived"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("inside a routine pass"), std::string::npos);
}

// ---- failures ----

enum class Failure { BeforeFirstSuspension, AfterAFrame, NonStandardException, InPredicate };

struct NotAnException {};

Routine Fail(Failure failure, int& live) {
    Tracker tracker(live);
    if (failure == Failure::BeforeFirstSuspension) throw std::runtime_error("boom");
    if (failure == Failure::InPredicate) {
        int checks = 0;
        auto throwing = WaitUntil([&checks]() -> bool {
            if (++checks > 1) throw std::runtime_error("boom");
            return false;
        });
        co_await throwing;
    }
    co_await NextFrame();
    if (failure == Failure::NonStandardException) throw NotAnException{};
    throw std::runtime_error("boom");
}

struct FailureCase {
    const char* name;
    Failure failure;
    bool startReturnsId;
    const char* message;
};

class RoutineFailureTest : public RoutineSchedulerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RoutineFailureTest, ExceptionEndsOnlyThatRoutineAndIsReported) {
    const FailureCase& c = GetParam();
    RoutineId id = 0;
    loop.Frame([&] {
        scheduler.Start(2, Steps(log, 2));
        id = scheduler.Start(1, Fail(c.failure, live));
    });
    EXPECT_EQ(id != 0, c.startReturnsId);

    loop.Frames(2);
    EXPECT_EQ(errors, (Log{std::string("routine ended by an exception: ") + c.message}));
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(scheduler.IsRunning(id));
    EXPECT_EQ(log, (Log{"start", "step", "step", "end"}));
}

const FailureCase kFailureCases[] = {
    {"BeforeFirstSuspension", Failure::BeforeFirstSuspension, false, "boom"},
    {"AfterAFrame", Failure::AfterAFrame, true, "boom"},
    {"NonStandardException", Failure::NonStandardException, true, "unknown exception"},
    {"InPredicate", Failure::InPredicate, true, "boom"},
};

INSTANTIATE_TEST_SUITE_P(Table, RoutineFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RoutineSchedulerWithoutHandler, DropsFailuresQuietly) {
    RoutineScheduler scheduler;
    int live = 0;
    EXPECT_EQ(scheduler.Start(1, Fail(Failure::BeforeFirstSuspension, live)), 0u);
    EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace engine
