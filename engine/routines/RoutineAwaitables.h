// What a routine can wait for. Each resumes in one of the scheduler's passes:
//
//     co_await NextFrame();             ResumeAfterUpdate of a later frame
//     co_await WaitSeconds(0.5);        ResumeAfterUpdate once scaled game time has advanced 0.5 s
//     co_await WaitRealSeconds(0.5);    the same in real time (runs on at time scale 0)
//     co_await WaitForEndOfFrame();     ResumeEndOfFrame of the current frame
//     co_await WaitForFixedStep();      ResumeAfterFixedStep of the next fixed step
//     co_await WaitAsync(operation);    ResumeAfterUpdate once operation.IsDone()
//     auto ready = WaitUntil([&] { return loader.IsLoadComplete(); });
//     co_await ready;                   ResumeAfterUpdate once the predicate holds
//     auto busy = WaitWhile([&] { return fader.IsFading(); });
//     co_await busy;                    ResumeAfterUpdate once the predicate fails
//
// A timed wait, even of 0 s, always lasts into a later frame; a predicate or operation already
// satisfied at the co_await does not suspend at all. A wait counts from the frame it begins in.
// The frame loop tells the scheduler when a frame begins (BeginFrame); a wait begun outside every
// frame (before the first one, or after a frame's ResumeEndOfFrame) counts from the frame before
// the next one, so `NextFrame()` there resumes in the next frame.
//
// Every awaitable here except WaitUntil/WaitWhile holds only trivially destructible values, so
// the forms above are safe from the g++ 12 double destruction of co_await operands. WaitUntil and
// WaitWhile hold the predicate: build them as named locals, as above. `co_await WaitUntil(...)`
// with a predicate that has a destructor (captures by value of strings, shared pointers,
// std::function...) does not compile; with a reference-only lambda it is allowed.
#pragma once

#include "engine/routines/AsyncOperation.h"
#include "engine/routines/Routine.h"

#include <type_traits>
#include <utility>

namespace engine {

class NextFrame {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        routine.promise().wait.kind = RoutineWait::Kind::NextFrame;
    }
    void await_resume() const noexcept {}
};

namespace routine_detail {

template <RoutineWait::Kind kKind>
class TimedWait {
public:
    // NaN and negative durations wait as 0 s.
    explicit TimedWait(double seconds) noexcept : m_seconds(seconds > 0.0 ? seconds : 0.0) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        RoutineWait& wait = routine.promise().wait;
        wait.kind = kKind;
        wait.seconds = m_seconds;
    }
    void await_resume() const noexcept {}

private:
    double m_seconds;
};

template <RoutineWait::Kind kKind>
class PhaseWait {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept { routine.promise().wait.kind = kKind; }
    void await_resume() const noexcept {}
};

template <class Pred, bool kWanted>
class PredicateWait {
public:
    explicit PredicateWait(Pred pred) : m_pred(std::move(pred)) {}

    bool await_ready() { return Holds(); }
    void await_suspend(Routine::Handle routine) noexcept {
        RoutineWait& wait = routine.promise().wait;
        wait.kind = RoutineWait::Kind::Condition;
        wait.context = this;
        wait.isMet = &IsMet;
    }
    void await_resume() const noexcept {}

    // Awaiting a temporary that has a destructor would destroy it twice on g++ 12.
    void operator co_await() && requires(!std::is_trivially_destructible_v<Pred>) = delete;

private:
    bool Holds() { return static_cast<bool>(m_pred()) == kWanted; }
    static bool IsMet(void* self) { return static_cast<PredicateWait*>(self)->Holds(); }

    Pred m_pred;
};

}  // namespace routine_detail

class WaitSeconds : public routine_detail::TimedWait<RoutineWait::Kind::ScaledSeconds> {
public:
    using TimedWait::TimedWait;
};

class WaitRealSeconds : public routine_detail::TimedWait<RoutineWait::Kind::RealSeconds> {
public:
    using TimedWait::TimedWait;
};

class WaitForEndOfFrame : public routine_detail::PhaseWait<RoutineWait::Kind::EndOfFrame> {};

class WaitForFixedStep : public routine_detail::PhaseWait<RoutineWait::Kind::FixedStep> {};

template <class Pred>
class WaitUntil : public routine_detail::PredicateWait<Pred, true> {
public:
    using routine_detail::PredicateWait<Pred, true>::PredicateWait;
};
template <class Pred>
WaitUntil(Pred) -> WaitUntil<Pred>;

template <class Pred>
class WaitWhile : public routine_detail::PredicateWait<Pred, false> {
public:
    using routine_detail::PredicateWait<Pred, false>::PredicateWait;
};
template <class Pred>
WaitWhile(Pred) -> WaitWhile<Pred>;

// The operation must outlive the wait.
class WaitAsync {
public:
    explicit WaitAsync(const AsyncOperation& operation) noexcept : m_operation(&operation) {}

    bool await_ready() const { return m_operation->IsDone(); }
    void await_suspend(Routine::Handle routine) noexcept {
        RoutineWait& wait = routine.promise().wait;
        wait.kind = RoutineWait::Kind::Condition;
        wait.context = this;
        wait.isMet = &IsMet;
    }
    void await_resume() const noexcept {}

private:
    static bool IsMet(void* self) { return static_cast<WaitAsync*>(self)->m_operation->IsDone(); }

    const AsyncOperation* m_operation;
};

}  // namespace engine
