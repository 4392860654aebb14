// A job handed to the job system: the main thread schedules it, may do other work, and completes
// it (waits for it) before it touches anything the job reads or writes, normally within the same
// step. Copies share one job; an empty handle stands for a job that has already run. Dropping the
// last copy of a handle completes its job, so no work outlives what it points at. The job's
// bookkeeping then goes back to the job system for the next one.
#pragma once

namespace engine {

namespace detail {
struct JobState;
}

class JobHandle {
public:
    JobHandle() = default;
    JobHandle(const JobHandle& other);
    JobHandle(JobHandle&& other) noexcept : m_state(other.m_state) { other.m_state = nullptr; }
    JobHandle& operator=(const JobHandle& other);
    JobHandle& operator=(JobHandle&& other) noexcept;
    ~JobHandle();

    // Waits until the job, and every job it was chained after, has run; the calling thread helps
    // with the work meanwhile. Rethrows what the job's work threw (on every call); a job chained
    // after a failed one does not run and rethrows the same. Main thread only, never from a job.
    void Complete();
    // True once the job has run (or failed); never blocks. A job of a single worker runs when it
    // is completed, so until then it reads false.
    bool IsCompleted() const;

private:
    friend class JobSystem;
    // Adopts one reference to the state.
    explicit JobHandle(detail::JobState* state) : m_state(state) {}

    detail::JobState* m_state = nullptr;
};

}  // namespace engine
