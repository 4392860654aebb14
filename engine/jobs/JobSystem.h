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
// Each runtime has one (JobSystem::Of), made on first use with a worker for every hardware thread.
// Jobs are scheduled, and the worker count set, from the main thread; a job never schedules or
// completes another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/jobs/JobHandle.h"
#include "engine/jobs/TransformAccess.h"

namespace engine {

class Runtime;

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
    // Threads a job may use, the completing thread included. 0 or less means the machine's count;
    // more than the machine's count is capped to it. Jobs scheduled before keep their count.
    void SetWorkerCount(int count);
    int GetWorkerCount() const { return m_workerCount; }

    // Runs work(begin, end) over consecutive ranges that together cover [0, count) once, none
    // longer than batchSize (0 counts as 1), in parallel, once `after` has run.
    JobHandle ScheduleBatches(size_t count, size_t batchSize, std::function<void(size_t begin, size_t end)> work,
                              JobHandle after = {});
    // Runs work(index) for every index of `groups`: a group's indices one after another on one
    // thread, in the order given; groups in parallel. Once `after` has run.
    JobHandle ScheduleGroups(Groups groups, std::function<void(size_t index)> work, JobHandle after = {});
    // Runs work(index, transform) for every slot of `transforms`, grouped by hierarchy root as
    // TransformAccess.h says (empty slots each alone). The slots are read when this is called.
    JobHandle ScheduleTransforms(const TransformAccessArray& transforms,
                                 std::function<void(size_t index, TransformAccess& transform)> work,
                                 JobHandle after = {});
    // Runs work once on a worker, once `after` has run.
    JobHandle Schedule(std::function<void()> work, JobHandle after = {});

    // The slots of `transforms` grouped by the root of their transform, groups in the order of
    // their first index (main thread).
    static Groups GroupByRoot(const std::vector<Transform*>& transforms);

private:
    struct Pool;
    JobHandle Launch(std::function<void()> work, JobHandle after);

    int m_workerCount = 1;
    std::shared_ptr<Pool> m_pool;
};

// Schedules job.Execute(index) for every index in [0, count), in batches of at most batchSize.
// The job is copied once and shared by the workers: Execute is const and writes only through the
// arrays the job points at, at its own index.
template <class Job>
JobHandle ScheduleParallelFor(JobSystem& jobs, const Job& job, size_t count, size_t batchSize, JobHandle after = {}) {
    auto shared = std::make_shared<const Job>(job);
    return jobs.ScheduleBatches(
        count, batchSize,
        [shared](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) shared->Execute(i);
        },
        std::move(after));
}

// Schedules job.Execute(index, transformAccess) for every slot of `transforms`, grouped by root.
template <class Job>
JobHandle ScheduleTransformJob(JobSystem& jobs, const Job& job, const TransformAccessArray& transforms,
                               JobHandle after = {}) {
    auto shared = std::make_shared<const Job>(job);
    return jobs.ScheduleTransforms(
        transforms, [shared](size_t index, TransformAccess& transform) { shared->Execute(index, transform); },
        std::move(after));
}

}  // namespace engine
