/*
 * Runs a RoutineScheduler frame by frame and checks in which frame, and at which point of it, a
 * waiting routine goes on. The small coroutines append loop.Here() to a shared list after their
 * waits, and the tests compare that list with the expected marks. StartInNextFrame already runs
 * frame 1 to its end, so the frames a test runs afterwards count from 2. Flags, counters, loop and
 * list reach the coroutines by reference and must stay alive while a routine can still resume.
 */
#include "engine/routines/RoutineAwaitables.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/RoutineTestFrameLoop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

using Point = RoutineTestFrameLoop::Point;
using Mark = RoutineTestFrameLoop::Mark;
using Marks = std::vector<Mark>;

// Field order matters: the scheduler's handler writes to errors, and the loop is built on the
// scheduler. A routine still waiting at the end of a test is destroyed with the scheduler, after
// marks is gone; that works because its frame holds mere references to marks.
class RoutineAwaitablesTest : public ::testing::Test {
protected:
    std::vector<std::string> errors;
    RoutineScheduler scheduler{[this](const std::string& message) { errors.push_back(message); }};
    RoutineTestFrameLoop loop{scheduler};
    Marks marks;

    // An exception escaping a routine reaches the handler instead of the test, so it has to be
    // checked here. The streamed front() is evaluated only when the check fails, that is, when
    // errors has an element.
    void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

    void StartInNextFrame(Routine routine) { loop.StartInFrame(1, std::move(routine)); }
};

// ---- timed waits ----

enum class Clock { Scaled, Real };

// The two clocks need separate co_await expressions because WaitSeconds and WaitRealSeconds are
// different types.
Routine WaitThenMark(Clock clock, double seconds, RoutineTestFrameLoop& loop, Marks& marks) {
    if (clock == Clock::Scaled)
        co_await WaitSeconds(seconds);
    else
        co_await WaitRealSeconds(seconds);
    marks.push_back(loop.Here());
}

struct TimedCase {
    const char* name;
    Clock clock;
    double seconds;
    double timeScale;
    // 0: still waiting after 300 frames.
    std::int64_t resumeFrame;
};

class TimedWaitTest : public RoutineAwaitablesTest, public ::testing::WithParamInterface<TimedCase> {};

// 60 frames per second; each routine starts during the frame calls of frame 1.
const TimedCase kTimedCases[] = {
    {"ScaledOneSecond", Clock::Scaled, 1.0, 1.0, 61},
    {"ScaledHalfSecondAtHalfSpeed", Clock::Scaled, 0.5, 0.5, 61},
    {"ScaledNeverAtTimeScaleZero", Clock::Scaled, 1.0, 0.0, 0},
    {"ScaledZeroWaitsOneFrame", Clock::Scaled, 0.0, 1.0, 2},
    {"ScaledZeroWaitsOneFrameAtTimeScaleZero", Clock::Scaled, 0.0, 0.0, 2},
    {"ScaledNegativeWaitsOneFrame", Clock::Scaled, -3.0, 1.0, 2},
    {"ScaledExactlyOneFrame", Clock::Scaled, 1.0 / 60.0, 1.0, 2},
    {"ScaledTenthOfASecondOverRoundedSums", Clock::Scaled, 0.1, 1.0, 7},
    {"RealOneSecondAtTimeScaleZero", Clock::Real, 1.0, 0.0, 61},
    {"RealHalfSecondAtHalfSpeed", Clock::Real, 0.5, 0.5, 31},
    {"RealQuarterSecond", Clock::Real, 0.25, 1.0, 16},
    {"RealZeroWaitsOneFrame", Clock::Real, 0.0, 1.0, 2},
};

// The deadline is the clock at frame 1 plus the duration. Half a second at half speed gains 0.5/60
// s per frame, so it takes 60 frames and ends in frame 61. A wait of 0 s has its deadline met at
// once, but IsDue also demands a later frame, hence frame 2. For 0.1 s, six summed deltas may fall
// just short of the deadline; kTimeEpsilon keeps the result at frame 7.
TEST_P(TimedWaitTest, ResumesAfterUpdateOfTheExpectedFrame) {
    const TimedCase& c = GetParam();
    loop.SetTimeScale(c.timeScale);
    // Adds a fixed-step pass to the frames, which must not resume a timed wait even when its
    // deadline has passed.
    loop.SetFixedStepsPerFrame(1);
    StartInNextFrame(WaitThenMark(c.clock, c.seconds, loop, marks));
    // Stops at the first mark. The latest expected frame, 61, needs 60 rounds, so 300 leaves ample
    // room before a wait counts as endless.
    for (int i = 0; i < 300 && marks.empty(); ++i) loop.Frame();

    if (c.resumeFrame == 0) {
        EXPECT_TRUE(marks.empty());
        EXPECT_EQ(scheduler.Count(), 1u);
    } else {
        EXPECT_EQ(marks, (Marks{{c.resumeFrame, Point::AfterUpdate}}));
        EXPECT_EQ(scheduler.Count(), 0u);
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, TimedWaitTest, ::testing::ValuesIn(kTimedCases),
                         [](const ::testing::TestParamInfo<TimedCase>& info) { return std::string(info.param.name); });

Routine MixedWaits(RoutineTestFrameLoop& loop, Marks& marks) {
    co_await NextFrame();
    marks.push_back(loop.Here());
    co_await WaitSeconds(0.5);
    marks.push_back(loop.Here());
    co_await WaitRealSeconds(0.25);
    marks.push_back(loop.Here());
}

// Drive stamps a wait begun in a pass with that pass's clock, so no frame is lost between waits:
// 2, then 2 + 30 = 32 for 0.5 s, then 32 + 15 = 47 for 0.25 s.
TEST_F(RoutineAwaitablesTest, WaitBegunInAPassCountsFromThatPass) {
    StartInNextFrame(MixedWaits(loop, marks));
    loop.Frames(60);
    EXPECT_EQ(marks, (Marks{{2, Point::AfterUpdate}, {32, Point::AfterUpdate}, {47, Point::AfterUpdate}}));
}

TEST_F(RoutineAwaitablesTest, WaitBegunOutsideEveryFrameCountsFromTheNextFrame) {
    // No pass is under way, so Drive leaves the wait unstamped and the first pass of frame 1
    // stamps it. The marks therefore equal those of a start during frame 1.
    scheduler.Start(1, MixedWaits(loop, marks));
    loop.Frames(60);
    EXPECT_EQ(marks, (Marks{{2, Point::AfterUpdate}, {32, Point::AfterUpdate}, {47, Point::AfterUpdate}}));
}

// ---- next frame ----

Routine ThreeFrames(RoutineTestFrameLoop& loop, Marks& marks) {
    for (int i = 0; i < 3; ++i) {
        co_await NextFrame();
        marks.push_back(loop.Here());
    }
}

TEST_F(RoutineAwaitablesTest, NextFrameResumesAfterUpdateOfEachFollowingFrame) {
    loop.SetFixedStepsPerFrame(2);
    StartInNextFrame(ThreeFrames(loop, marks));
    EXPECT_TRUE(marks.empty());
    loop.Frames(4);
    EXPECT_EQ(marks, (Marks{{2, Point::AfterUpdate}, {3, Point::AfterUpdate}, {4, Point::AfterUpdate}}));
}

// The end-of-frame pass of frame 1 stamps this wait without resuming it. Were it first stamped in
// frame 2, the routine would resume only in frame 3.
TEST_F(RoutineAwaitablesTest, NextFrameAwaitedInTheLateCallsResumesInTheNextFrame) {
    loop.Frame({}, [&] { scheduler.Start(1, ThreeFrames(loop, marks)); });
    loop.Frame();
    EXPECT_EQ(marks, (Marks{{2, Point::AfterUpdate}}));
}

// ---- predicates ----

Routine UntilFlag(const bool& flag, int& checks, RoutineTestFrameLoop& loop, Marks& marks) {
    // The scheduler keeps a pointer to this object while the routine waits, so it has to live in
    // the coroutine frame.
    auto ready = WaitUntil([&flag, &checks] {
        ++checks;
        return flag;
    });
    co_await ready;
    marks.push_back(loop.Here());
}

Routine WhileFlag(const bool& flag, RoutineTestFrameLoop& loop, Marks& marks) {
    auto busy = WaitWhile([&flag] { return flag; });
    co_await busy;
    marks.push_back(loop.Here());
}

Routine UntilFlagAwaitedAsTemporary(const bool& flag, RoutineTestFrameLoop& loop, Marks& marks) {
    // A lambda that captures references only is trivially destructible, so this form is allowed.
    co_await WaitUntil([&flag] { return flag; });
    marks.push_back(loop.Here());
}

// Two fixed steps per frame would raise the count if other passes evaluated the predicate; IsDue
// calls it in the update pass alone. Hence 2 checks after frame 1, 5 after frame 4 and 6 after
// frame 5.
TEST_F(RoutineAwaitablesTest, WaitUntilIsCheckedOnceAfterEachUpdate) {
    bool flag = false;
    int checks = 0;
    loop.SetFixedStepsPerFrame(2);
    StartInNextFrame(UntilFlag(flag, checks, loop, marks));
    // Once at the co_await, then once per frame from the frame it began in.
    EXPECT_EQ(checks, 2);
    loop.Frames(3);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(checks, 5);

    loop.Frame([&] { flag = true; });
    EXPECT_EQ(marks, (Marks{{5, Point::AfterUpdate}}));
    EXPECT_EQ(checks, 6);
}

TEST_F(RoutineAwaitablesTest, PredicateAlreadySatisfiedDoesNotSuspend) {
    bool flag = true;
    bool clear = false;
    int checks = 0;
    // The routine runs to its end inside Start, which then returns 0 and keeps no slot. No frame
    // has begun, so the mark is frame 0, Outside.
    EXPECT_EQ(scheduler.Start(1, UntilFlag(flag, checks, loop, marks)), 0u);
    EXPECT_EQ(scheduler.Start(1, WhileFlag(clear, loop, marks)), 0u);
    EXPECT_EQ(scheduler.Start(1, UntilFlagAwaitedAsTemporary(flag, loop, marks)), 0u);
    EXPECT_EQ(marks, (Marks(3, Mark{0, Point::Outside})));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineAwaitablesTest, WaitWhileResumesOnceThePredicateFails) {
    bool busy = true;
    bool go = false;
    loop.Frame([&] {
        scheduler.Start(1, WhileFlag(busy, loop, marks));
        scheduler.Start(1, UntilFlagAwaitedAsTemporary(go, loop, marks));
    });
    loop.Frames(2);
    EXPECT_TRUE(marks.empty());

    loop.Frame([&] {
        busy = false;
        go = true;
    });
    // Both marks are equal, so this comparison does not show which routine resumed first.
    EXPECT_EQ(marks, (Marks{{4, Point::AfterUpdate}, {4, Point::AfterUpdate}}));
}

// ---- end of frame and fixed step ----

Routine EndsOfFrames(int count, RoutineTestFrameLoop& loop, Marks& marks) {
    for (int i = 0; i < count; ++i) {
        co_await WaitForEndOfFrame();
        marks.push_back(loop.Here());
    }
}

// The second wait begins during the end-of-frame pass of frame 1. A pass visits a slot once, so
// that wait is left for frame 2.
TEST_F(RoutineAwaitablesTest, WaitForEndOfFrameResumesAtTheEndOfTheCurrentFrame) {
    StartInNextFrame(EndsOfFrames(2, loop, marks));
    EXPECT_EQ(marks, (Marks{{1, Point::EndOfFrame}}));
    loop.Frame();
    EXPECT_EQ(marks, (Marks{{1, Point::EndOfFrame}, {2, Point::EndOfFrame}}));
}

TEST_F(RoutineAwaitablesTest, WaitForEndOfFrameAwaitedInTheLateCallsResumesInTheSameFrame) {
    loop.Frame({}, [&] { scheduler.Start(1, EndsOfFrames(1, loop, marks)); });
    EXPECT_EQ(marks, (Marks{{1, Point::EndOfFrame}}));
}

Routine FixedSteps(int count, RoutineTestFrameLoop& loop, Marks& marks) {
    for (int i = 0; i < count; ++i) {
        co_await WaitForFixedStep();
        marks.push_back(loop.Here());
    }
}

TEST_F(RoutineAwaitablesTest, WaitForFixedStepResumesAfterEachFollowingFixedStep) {
    // The empty list after frame 2 shows that the fixed-step wait is not ended by the update or
    // end-of-frame passes.
    StartInNextFrame(FixedSteps(3, loop, marks));
    loop.Frame();
    EXPECT_TRUE(marks.empty());

    // Two fixed steps in one frame resume it twice: each wait ends with the step after it began.
    loop.SetFixedStepsPerFrame(2);
    loop.Frame();
    EXPECT_EQ(marks, (Marks{{3, Point::FixedStep}, {3, Point::FixedStep}}));

    loop.SetFixedStepsPerFrame(1);
    // Frame 4 brings the third and last mark; frame 5 checks that the ended routine adds no more.
    loop.Frames(2);
    EXPECT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks.back(), (Mark{4, Point::FixedStep}));
}

// ---- asynchronous operations ----

class FakeOperation : public AsyncOperation {
public:
    // GetProgress is not overridden, so the base class derives 0 or 1 from this flag.
    bool done = false;
    bool IsDone() const override { return done; }
};

Routine AwaitOperation(const AsyncOperation& operation, RoutineTestFrameLoop& loop, Marks& marks) {
    co_await WaitAsync(operation);
    marks.push_back(loop.Here());
}

TEST_F(RoutineAwaitablesTest, WaitAsyncResumesAfterTheUpdateInWhichTheOperationIsDone) {
    FakeOperation operation;
    StartInNextFrame(AwaitOperation(operation, loop, marks));
    loop.Frames(2);
    EXPECT_TRUE(marks.empty());
    EXPECT_FLOAT_EQ(operation.GetProgress(), 0.0f);

    // The flag is set before the update pass of frame 4, so the routine resumes in that same
    // frame.
    loop.Frame([&] { operation.done = true; });
    EXPECT_EQ(marks, (Marks{{4, Point::AfterUpdate}}));
    EXPECT_FLOAT_EQ(operation.GetProgress(), 1.0f);
}

TEST_F(RoutineAwaitablesTest, WaitAsyncOnAFinishedOperationDoesNotSuspend) {
    FakeOperation operation;
    operation.done = true;
    EXPECT_EQ(scheduler.Start(1, AwaitOperation(operation, loop, marks)), 0u);
    EXPECT_EQ(marks.size(), 1u);
}

}  // namespace
}  // namespace engine
