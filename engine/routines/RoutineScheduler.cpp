#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Frame times are sums of many small deltas; a wait that ends on a frame boundary must not slip
// to the next frame over the rounding of that sum.
constexpr double kTimeEpsilon = 1e-6;

constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

}  // namespace

class RoutineScheduler::BusyScope {
public:
    explicit BusyScope(RoutineScheduler& scheduler) : m_scheduler(scheduler) { ++m_scheduler.m_busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope() {
        if (--m_scheduler.m_busy == 0) std::erase_if(m_scheduler.m_slots, [](const Slot& slot) { return !slot.root; });
    }

private:
    RoutineScheduler& m_scheduler;
};

RoutineScheduler::RoutineScheduler(ErrorHandler onError) : m_onError(std::move(onError)) {}

RoutineScheduler::~RoutineScheduler() {
    // Never compact while tearing down; destructors of routine locals may still start routines.
    ++m_busy;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].root) Destroy(i);
    }
}

RoutineId RoutineScheduler::Start(std::uint64_t ownerKey, Routine routine) {
    const Routine::Handle handle = routine.Get();
    if (!handle) return 0;
    BusyScope busy(*this);
    const RoutineId id = m_nextId++;
    m_slots.push_back(Slot{id, ownerKey, handle, handle, false, false});
    routine.Release();
    const std::size_t index = m_slots.size() - 1;
    Drive(index);
    return m_slots[index].root ? id : 0;
}

void RoutineScheduler::Stop(RoutineId id) {
    BusyScope busy(*this);
    const std::size_t index = Find(id);
    if (index != kNotFound) StopAt(index);
}

void RoutineScheduler::StopAll(std::uint64_t ownerKey) {
    BusyScope busy(*this);
    // The size is read on every step: destroying a routine may start others for this owner,
    // and those must not survive either.
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].owner == ownerKey) StopAt(i);
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    const std::size_t index = Find(id);
    return index != kNotFound && m_slots[index].root && !m_slots[index].stopped;
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(m_slots.begin(), m_slots.end(), [](const Slot& slot) { return slot.root && !slot.stopped; }));
}

void RoutineScheduler::ResumeAfterFixedStep(const RoutineTime& now) { RunPass(Phase::FixedStep, now); }

void RoutineScheduler::ResumeAfterUpdate(const RoutineTime& now) { RunPass(Phase::Update, now); }

void RoutineScheduler::ResumeEndOfFrame(const RoutineTime& now) { RunPass(Phase::EndOfFrame, now); }

void RoutineScheduler::RunPass(Phase phase, const RoutineTime& now) {
    if (m_pass != 0) {
        // The routines on the call stack would be resumed while running.
        Report("routine pass started from inside a routine pass; ignored");
        return;
    }
    BusyScope busy(*this);
    struct PassScope {
        std::uint64_t& pass;
        ~PassScope() { pass = 0; }
    } passScope{m_pass};
    m_now = now;
    m_pass = ++m_passesRun;

    // Routines started during the pass are appended beyond this count.
    const std::size_t count = m_slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!m_slots[i].root || m_slots[i].stopped) continue;
        RoutineWait& wait = m_slots[i].leaf.promise().wait;
        if (!wait.stamped) Stamp(wait);
        // A predicate is routine code: it may stop this very routine, or throw.
        m_slots[i].running = true;
        bool due = false;
        std::exception_ptr failure;
        try {
            due = IsDue(wait, phase);
        } catch (...) {
            failure = std::current_exception();
        }
        m_slots[i].running = false;
        if (failure || m_slots[i].stopped) {
            Destroy(i);
            if (failure) Report(failure);
        } else if (due) {
            Drive(i);
        }
    }
}

void RoutineScheduler::Drive(std::size_t index) {
    // Children are entered and left in this loop rather than by symmetric transfer, so a long
    // run of children that end at once needs no stack.
    Routine::Handle current = m_slots[index].leaf;
    m_slots[index].running = true;
    bool ended = false;
    std::exception_ptr failure;
    for (;;) {
        current.promise().wait = RoutineWait{};
        current.resume();
        if (m_slots[index].stopped) break;
        if (current.done()) {
            Routine::promise_type& promise = current.promise();
            const Routine::Handle parent = promise.parent;
            std::exception_ptr error = std::exchange(promise.error, nullptr);
            if (!parent) {
                ended = true;
                failure = std::move(error);
                break;
            }
            parent.promise().child = {};
            parent.promise().childError = std::move(error);
            m_slots[index].leaf = parent;
            // Destroying the frame runs the destructors of its parameters, which may stop us.
            current.destroy();
            current = parent;
            if (m_slots[index].stopped) break;
            continue;
        }
        RoutineWait& wait = current.promise().wait;
        if (wait.kind == RoutineWait::Kind::Child) {
            current = current.promise().child;
            m_slots[index].leaf = current;
            continue;
        }
        // An awaitable foreign to the scheduler counts as a wait for the next frame.
        if (wait.kind == RoutineWait::Kind::None) wait.kind = RoutineWait::Kind::NextFrame;
        if (m_pass != 0) {
            wait.pass = m_pass;
            Stamp(wait);
        }
        break;
    }
    m_slots[index].running = false;
    if (ended || m_slots[index].stopped) Destroy(index);
    if (failure) Report(failure);
}

bool RoutineScheduler::IsDue(const RoutineWait& wait, Phase phase) const {
    if (wait.pass == m_pass) return false;
    using Kind = RoutineWait::Kind;
    switch (wait.kind) {
        case Kind::NextFrame:
            return phase == Phase::Update && m_now.frameCount > wait.frame;
        case Kind::ScaledSeconds:
            return phase == Phase::Update && m_now.frameCount > wait.frame &&
                   m_now.scaledTime + kTimeEpsilon >= wait.deadline;
        case Kind::RealSeconds:
            return phase == Phase::Update && m_now.frameCount > wait.frame &&
                   m_now.realTime + kTimeEpsilon >= wait.deadline;
        case Kind::Condition:
            return phase == Phase::Update && wait.isMet(wait.context);
        case Kind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case Kind::FixedStep:
            return phase == Phase::FixedStep;
        case Kind::None:
        case Kind::Child:
            return false;
    }
    return false;
}

void RoutineScheduler::Stamp(RoutineWait& wait) const {
    wait.frame = m_now.frameCount;
    if (wait.kind == RoutineWait::Kind::ScaledSeconds)
        wait.deadline = m_now.scaledTime + wait.seconds;
    else if (wait.kind == RoutineWait::Kind::RealSeconds)
        wait.deadline = m_now.realTime + wait.seconds;
    wait.stamped = true;
}

void RoutineScheduler::StopAt(std::size_t index) {
    Slot& slot = m_slots[index];
    if (!slot.root || slot.stopped) return;
    slot.stopped = true;
    if (!slot.running) Destroy(index);
}

void RoutineScheduler::Destroy(std::size_t index) {
    Slot& slot = m_slots[index];
    slot.stopped = true;
    slot.leaf = {};
    const Routine::Handle root = std::exchange(slot.root, {});
    // The slot is detached first: destructors of routine locals may call back into us.
    Routine::DestroyChain(root);
}

void RoutineScheduler::Report(const std::exception_ptr& failure) const {
    std::string what;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown exception";
    }
    Report("routine ended by an exception: " + what);
}

void RoutineScheduler::Report(const std::string& message) const {
    if (m_onError) m_onError(message);
}

std::size_t RoutineScheduler::Find(RoutineId id) const {
    const auto it = std::lower_bound(m_slots.begin(), m_slots.end(), id,
                                     [](const Slot& slot, RoutineId wanted) { return slot.id < wanted; });
    return it != m_slots.end() && it->id == id ? static_cast<std::size_t>(it - m_slots.begin()) : kNotFound;
}

}  // namespace engine
