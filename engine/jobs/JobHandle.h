// A job handed to the job system: the main thread schedules it, may do other work, and completes
// it (waits for it) before it touches anything the job reads or writes, normally within the same
// step. Copies share one job; an empty handle stands for a job that has already run. Dropping the
// last copy of a handle completes its job, so no work outlives what it points at.
#pragma once

#include <memory>

namespace engine {

namespace detail {
struct JobState;
}

class JobHandle {
public:
    JobHandle() = default;

    // Waits until the job, and every job it was chained after, has run; the calling thread helps
    // with the work meanwhile. Rethrows what the job's work threw (on every call); a job chained
    // after a failed one does not run and rethrows the same. Main thread only, never from a job.
    void Complete();
    // True once the job has run (or failed); never blocks.
    bool IsCompleted() const;

private:
    friend class JobSystem;
    explicit JobHandle(std::shared_ptr<detail::JobState> state) : m_state(std::move(state)) {}

    std::shared_ptr<detail::JobState> m_state;
};

}  // namespace engine
