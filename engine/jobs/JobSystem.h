// The engine's parallel jobs, on a pool of worker threads: work over indices in batches, work over
// the transforms of a TransformAccessArray grouped by hierarchy root, and single jobs, each
// chainable after another and completed through its JobHandle.
//
// Rules for the work a job runs: it reads and writes plain values only (records in arrays the
// caller keeps alive until the job is completed, and, in a transform job, its own transform
// through TransformAccess); each index writes only its own entries; it never touches components,
// scene objects, the log or the runtime. Under these rules a job's results equal those of a plain
// loop over its indices, bit for bit, whatever the worker count.
//
//     struct Step {
//         const Constants* constants;  // arrays of plain records, one entry per index
//         Record* records;
//         float dt;
//         void Execute(size_t i, TransformAccess& transform) const { ... }
//     };
//     JobHandle job = ScheduleTransformJob(JobSystem::Of(runtime), Step{...}, transforms);
//     job.Complete();  // within the same step, before the records are read back
//
// Each runtime has one (JobSystem::Of), made on first use with a worker for every hardware thread
// (or the VELTRANIX_JOB_WORKERS count, see GetDefaultWorkerCount). Jobs are scheduled, and the worker count set, from the main thread; a job never schedules or
// completes another. In steady state scheduling allocates nothing: a job's bookkeeping (and the
// grouping of a transform job) is reused from one job to the next, and its work is kept in place
// when small (JobWork.h). With a single worker a job runs on the thread that completes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/jobs/JobHandle.h"
#include "engine/jobs/JobWork.h"
#include "engine/jobs/TransformAccess.h"

namespace engine {

class Runtime;

namespace detail {
struct JobStatePool;
}

class JobSystem {
public:
    // Indices in order, cut into groups: group g is indices[starts[g]] .. indices[starts[g + 1] - 1].
    struct Groups {
        std::vector<uint32_t> indices;
        std::vector<uint32_t> starts;  // one more entry than there are groups
    };

    JobSystem();
    ~JobSystem();
    JobSystem(const JobSystem&) = delete;
    JobSystem& operator=(const JobSystem&) = delete;

    static JobSystem& Of(Runtime& runtime);
    // The current runtime's; nullptr when no runtime is running.
    static JobSystem* Current();

    // Hardware threads this process may run on (at least 1).
    static int GetMachineWorkerCount();
    // The count a job system starts with: the machine's, unless VELTRANIX_JOB_WORKERS names a
    // smaller one (processes run side by side, as the test suite runs them, would otherwise each
    // keep a thread per core busy looking for work).
    static int GetDefaultWorkerCount();
    // Threads a job may use, the completing thread included. 0 or less means the default count;
    // more than the machine's count is capped to it. Jobs scheduled before keep their count.
    void SetWorkerCount(int count);
    int GetWorkerCount() const { return m_workerCount; }

    // Runs work(begin, end) over consecutive ranges that together cover [0, count) once, none
    // longer than batchSize (0 counts as 1), in parallel, once `after` has run.
    JobHandle ScheduleBatches(size_t count, size_t batchSize, JobWork<void(size_t begin, size_t end)> work,
                              JobHandle after = {});
    // Runs work(index) for every index of `groups`: a group's indices one after another on one
    // thread, in the order given; groups in parallel. Once `after` has run.
    JobHandle ScheduleGroups(Groups groups, JobWork<void(size_t index)> work, JobHandle after = {});
    // Runs work(index, transform) for every slot of `transforms`, grouped by hierarchy root as
    // TransformAccess.h says (empty slots each alone). The slots are read when this is called.
    JobHandle ScheduleTransforms(const TransformAccessArray& transforms,
                                 JobWork<void(size_t index, TransformAccess& transform)> work, JobHandle after = {});
    // Runs work once on a worker, once `after` has run.
    JobHandle Schedule(JobWork<void()> work, JobHandle after = {});

    // The slots of `transforms` grouped by the root of their transform, groups in the order of
    // their first index (main thread).
    static Groups GroupByRoot(const std::vector<Transform*>& transforms);

private:
    struct Pool;
    // A handle to a fresh job's state, from the pool of finished ones.
    JobHandle Acquire();
    JobHandle Launch(JobHandle job, JobHandle after);

    int m_workerCount = 1;
    std::shared_ptr<Pool> m_pool;
    std::shared_ptr<detail::JobStatePool> m_states;
};

// Schedules job.Execute(index) for every index in [0, count), in batches of at most batchSize.
// The job is copied once, into the job's work, and shared by the workers: Execute is const and
// writes only through the arrays the job points at, at its own index.
template <class Job>
JobHandle ScheduleParallelFor(JobSystem& jobs, const Job& job, size_t count, size_t batchSize, JobHandle after = {}) {
    return jobs.ScheduleBatches(
        count, batchSize,
        [job](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) job.Execute(i);
        },
        std::move(after));
}

// Schedules job.Execute(index, transformAccess) for every slot of `transforms`, grouped by root.
template <class Job>
JobHandle ScheduleTransformJob(JobSystem& jobs, const Job& job, const TransformAccessArray& transforms,
                               JobHandle after = {}) {
    return jobs.ScheduleTransforms(
        transforms, [job](size_t index, TransformAccess& transform) { job.Execute(index, transform); },
        std::move(after));
}

}  // namespace engine
