// Owns the running routines and resumes them at the frame loop's three resumption points.
//
// Start runs a routine at once until its first suspension. Each pass then resumes the routines
// whose wait is over, in the order they were started; a routine started or suspended during a
// pass is not resumed again in that pass. Routines may start and stop routines (themselves
// included) at any point; a routine that stops itself runs on to its next co_await and is
// destroyed there. An exception escaping a routine ends it and goes to the error handler.
//
// Single-threaded. The scheduler must not be destroyed, nor a pass run, from inside a routine.
#pragma once

#include "engine/routines/Routine.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// 0 never names a routine.
using RoutineId = std::uint64_t;

// The frame loop's clock at a resumption point.
struct RoutineTime {
    double scaledTime;
    double realTime;
    std::int64_t frameCount;
};

class RoutineScheduler {
public:
    using ErrorHandler = std::function<void(const std::string&)>;

    explicit RoutineScheduler(ErrorHandler onError = {});
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Returns 0 when the routine ended (or was stopped) before suspending; nothing is kept then.
    RoutineId Start(std::uint64_t ownerKey, Routine routine);
    void Stop(RoutineId id);
    void StopAll(std::uint64_t ownerKey);
    bool IsRunning(RoutineId id) const;
    std::size_t Count() const;

    // Called by the frame loop as a frame begins, so waits begun before its first pass (in Awake
    // during a scene load, say) count from this frame.
    void BeginFrame(const RoutineTime& now) { m_now = now; }
    void ResumeAfterFixedStep(const RoutineTime& now);
    void ResumeAfterUpdate(const RoutineTime& now);
    void ResumeEndOfFrame(const RoutineTime& now);

private:
    enum class Phase : std::uint8_t { FixedStep, Update, EndOfFrame };

    struct Slot {
        RoutineId id;
        std::uint64_t owner;
        // Owned; null once the routine has ended or been stopped.
        Routine::Handle root;
        // The innermost routine of the chain, the one whose wait counts.
        Routine::Handle leaf;
        bool stopped;
        // On the call stack right now; destruction waits until control comes back.
        bool running;
    };

    // Slots are only erased when no pass, start or stop is under way, so indices stay valid
    // across calls into routine code.
    class BusyScope;

    void RunPass(Phase phase, const RoutineTime& now);
    void Drive(std::size_t index);
    bool IsDue(const RoutineWait& wait, Phase phase) const;
    void Stamp(RoutineWait& wait) const;
    void StopAt(std::size_t index);
    void Destroy(std::size_t index);
    void Report(const std::exception_ptr& failure) const;
    void Report(const std::string& message) const;
    std::size_t Find(RoutineId id) const;

    ErrorHandler m_onError;
    // In start order, so ids ascend.
    std::vector<Slot> m_slots;
    RoutineId m_nextId = 1;
    RoutineTime m_now{0.0, 0.0, 0};
    // Serial of the pass under way; 0 between passes.
    std::uint64_t m_pass = 0;
    std::uint64_t m_passesRun = 0;
    int m_busy = 0;
};

}  // namespace engine
