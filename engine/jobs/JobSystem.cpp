#include "engine/jobs/JobSystem.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/RuntimeServices.h"
#include "engine/core/Transform.h"

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace engine {

namespace {

// oneTBB hands a task from the thread that enqueues it to the one that runs it inside its library,
// which the thread sanitizer does not see. These make that hand-over visible to it (one address
// for all jobs: it may order more than oneTBB promises, never less); elsewhere they are nothing.
#if defined(__SANITIZE_THREAD__)
char g_taskHandOver;
void BeforeEnqueue() { __tsan_release(&g_taskHandOver); }
void OnTaskStart() { __tsan_acquire(&g_taskHandOver); }
#else
void BeforeEnqueue() {}
void OnTaskStart() {}
#endif

// The working arrays of grouping by root, kept by a job so that grouping step after step
// allocates nothing once they have grown to the fleet.
struct GroupScratch {
    std::vector<const Transform*> roots;
    std::vector<uint32_t> groupOfRoot;
    std::vector<uint32_t> groupOf;
    std::vector<uint32_t> sizes;
};

// An open-addressed table from root to group in flat arrays; groups in the order of their first
// index, each group's indices in index order.
void GroupInto(const std::vector<Transform*>& transforms, JobSystem::Groups& groups, GroupScratch& scratch) {
    const size_t n = transforms.size();
    size_t capacity = 16;
    while (capacity < 2 * n) capacity <<= 1;
    scratch.roots.assign(capacity, nullptr);
    scratch.groupOfRoot.resize(capacity);
    scratch.groupOf.resize(n);
    std::vector<uint32_t>& sizes = scratch.sizes;
    sizes.clear();
    for (size_t i = 0; i < n; ++i) {
        if (!transforms[i]) {
            scratch.groupOf[i] = static_cast<uint32_t>(sizes.size());
            sizes.push_back(1);
            continue;
        }
        const Transform* root = transforms[i]->GetRoot();
        size_t slot = (reinterpret_cast<uintptr_t>(root) >> 4) * 0x9E3779B97F4A7C15ull >> 20 & (capacity - 1);
        while (scratch.roots[slot] && scratch.roots[slot] != root) slot = (slot + 1) & (capacity - 1);
        if (!scratch.roots[slot]) {
            scratch.roots[slot] = root;
            scratch.groupOfRoot[slot] = static_cast<uint32_t>(sizes.size());
            sizes.push_back(0);
        }
        scratch.groupOf[i] = scratch.groupOfRoot[slot];
        ++sizes[scratch.groupOf[i]];
    }
    groups.starts.assign(sizes.size() + 1, 0);
    for (size_t g = 0; g < sizes.size(); ++g) groups.starts[g + 1] = groups.starts[g] + sizes[g];
    groups.indices.resize(n);
    // The starts' copy serves as each group's next free place.
    std::vector<uint32_t>& next = sizes;
    std::copy(groups.starts.begin(), groups.starts.end() - 1, next.begin());
    for (size_t i = 0; i < n; ++i) groups.indices[next[scratch.groupOf[i]]++] = static_cast<uint32_t>(i);
}

}  // namespace

// The threads of one worker count. Jobs keep the pool they were scheduled on, so a change of the
// count never pulls threads from under a job in flight. A single worker needs no threads: its jobs
// run on the completing thread.
struct JobSystem::Pool {
    // A slot is kept for the completing thread.
    explicit Pool(int workers) : arena(workers, 1) {
        if (workers > 1) arena.initialize();
    }
    tbb::task_arena arena;
};

namespace detail {

struct JobStatePool;

struct JobState {
    enum class Kind { Single, Batches, Groups, Transforms };
    struct Chained {
        std::shared_ptr<tbb::task_arena> arena;
        tbb::task_handle task;
    };

    std::atomic<int> references{0};
    std::shared_ptr<JobStatePool> home;  // while the job is out of the pool
    // The pool's threads, or none: the job then runs on the thread that completes it.
    std::shared_ptr<tbb::task_arena> arena;
    tbb::task_group group;
    JobState* after = nullptr;  // one reference: kept for its failure, and so waiting runs it first
    bool launched = false;      // main thread only
    bool ranHere = false;       // main thread only: a job without threads has been run
    std::mutex mutex;
    bool finished = false;         // guarded by mutex
    std::vector<Chained> chained;  // guarded by mutex until finished: jobs to start once this has run
    std::exception_ptr error;      // written before finished

    // The work, by kind; storage kept from job to job.
    Kind kind = Kind::Single;
    size_t count = 0;
    size_t batch = 1;
    JobWork<void()> single;
    JobWork<void(size_t, size_t)> batches;
    JobWork<void(size_t)> perIndex;
    JobWork<void(size_t, TransformAccess&)> perTransform;
    JobSystem::Groups groups;
    std::vector<Transform*> resolved;
    GroupScratch scratch;

    void Start() {
        OnTaskStart();
        Run();
    }

    // Once the job has run, the last thing this touches of the state is `chained`, before the
    // task returns and the group's wait ends.
    void Run() {
        if (after && after->error) {
            error = after->error;
        } else {
            try {
                Execute();
            } catch (...) {
                error = std::current_exception();
            }
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            finished = true;
        }
        // Finished: nothing is added any more.
        for (Chained& c : chained) {
            BeforeEnqueue();
            c.arena->enqueue(std::move(c.task));
        }
        chained.clear();
    }

    void Execute() {
        switch (kind) {
            case Kind::Single:
                single();
                return;
            case Kind::Batches:
                RunBatches();
                return;
            case Kind::Groups:
            case Kind::Transforms:
                RunGroups();
                return;
        }
    }

    void RunIndex(size_t index) {
        if (kind == Kind::Groups) {
            perIndex(index);
        } else {
            TransformAccess access(resolved[index]);
            perTransform(index, access);
        }
    }

    void RunBatches() {
        if (count == 0) return;
        if (!arena || count <= batch) {
            for (size_t begin = 0; begin < count; begin += batch) batches(begin, std::min(count, begin + batch));
            return;
        }
        // Each batch acquires what the job's thread wrote before it (start), and the job what
        // every batch wrote (done): orders the thread sanitizer sees, as oneTBB's own hand-overs
        // happen inside its uninstrumented library. Batches stay unordered among themselves, so
        // two of them writing one place is still reported.
        std::atomic<bool> start;
        std::atomic<size_t> done{0};
        start.store(true, std::memory_order_release);
        // The simple partitioner cuts down to the batch size and never merges batches.
        tbb::parallel_for(
            tbb::blocked_range<size_t>(0, count, batch),
            [this, &start, &done](const tbb::blocked_range<size_t>& range) {
                (void)start.load(std::memory_order_acquire);
                batches(range.begin(), range.end());
                done.fetch_add(1, std::memory_order_release);
            },
            tbb::simple_partitioner());
        (void)done.load(std::memory_order_acquire);
    }

    void RunGroups() {
        if (!arena) {
            // One thread: every index in index order is what the groups would give.
            if (kind == Kind::Transforms) {
                for (size_t i = 0; i < resolved.size(); ++i) RunIndex(i);
            } else {
                for (uint32_t index : groups.indices) RunIndex(index);
            }
            return;
        }
        if (groups.starts.size() < 2) return;
        const size_t groupCount = groups.starts.size() - 1;
        std::atomic<bool> start;  // as in RunBatches
        std::atomic<size_t> done{0};
        start.store(true, std::memory_order_release);
        tbb::parallel_for(tbb::blocked_range<size_t>(0, groupCount, 1),
                          [this, &start, &done](const tbb::blocked_range<size_t>& range) {
                              (void)start.load(std::memory_order_acquire);
                              for (size_t g = range.begin(); g < range.end(); ++g)
                                  for (uint32_t k = groups.starts[g]; k < groups.starts[g + 1]; ++k)
                                      RunIndex(groups.indices[k]);
                              done.fetch_add(1, std::memory_order_release);
                          });
        (void)done.load(std::memory_order_acquire);
    }

    // Joins the arena to help, or runs the job here when it has no threads. What this job was
    // chained after is waited for first, so a job behind one of an older pool never waits on
    // threads that pool may not have.
    void Wait() {
        if (!launched) return;
        if (after) after->Wait();
        if (!arena) {
            if (!ranHere) {
                ranHere = true;
                Run();
            }
            return;
        }
        arena->execute([this] { group.wait(); });
    }

    bool IsFinished() {
        std::lock_guard<std::mutex> lock(mutex);
        return finished;
    }
};

// Finished jobs' states, ready for the next. A state out of the pool keeps the pool alive.
struct JobStatePool {
    std::mutex mutex;
    std::vector<JobState*> free;

    ~JobStatePool() {
        for (JobState* state : free) delete state;
    }
};

namespace {

void AddReference(JobState* state) {
    if (state) state->references.fetch_add(1, std::memory_order_relaxed);
}

// The last reference completes the job and gives its state back to the pool.
void Release(JobState* state) {
    while (state && state->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        state->Wait();
        JobState* after = std::exchange(state->after, nullptr);
        state->single.Reset();
        state->batches.Reset();
        state->perIndex.Reset();
        state->perTransform.Reset();
        state->arena.reset();
        state->error = nullptr;
        state->launched = false;
        std::shared_ptr<JobStatePool> home = std::move(state->home);
        {
            std::lock_guard<std::mutex> lock(home->mutex);
            home->free.push_back(state);
        }
        state = after;
    }
}

}  // namespace

}  // namespace detail

JobHandle::JobHandle(const JobHandle& other) : m_state(other.m_state) { detail::AddReference(m_state); }

JobHandle& JobHandle::operator=(const JobHandle& other) {
    detail::AddReference(other.m_state);
    detail::Release(std::exchange(m_state, other.m_state));
    return *this;
}

JobHandle& JobHandle::operator=(JobHandle&& other) noexcept {
    if (this != &other) detail::Release(std::exchange(m_state, std::exchange(other.m_state, nullptr)));
    return *this;
}

JobHandle::~JobHandle() { detail::Release(m_state); }

void JobHandle::Complete() {
    if (!m_state) return;
    m_state->Wait();
    m_state->IsFinished();  // the lock the job released on finishing: its writes happen before ours
    if (m_state->error) std::rethrow_exception(m_state->error);
}

bool JobHandle::IsCompleted() const { return !m_state || m_state->IsFinished(); }

JobSystem::JobSystem() : m_states(std::make_shared<detail::JobStatePool>()) { SetWorkerCount(0); }

JobSystem::~JobSystem() = default;

JobSystem& JobSystem::Of(Runtime& runtime) { return RuntimeServices::Of(runtime).Get<JobSystem>(); }

JobSystem* JobSystem::Current() {
    RuntimeServices* services = RuntimeServices::Current();
    return services ? &services->Get<JobSystem>() : nullptr;
}

int JobSystem::GetMachineWorkerCount() { return std::max(1, tbb::info::default_concurrency()); }

void JobSystem::SetWorkerCount(int count) {
    const int machine = GetMachineWorkerCount();
    const int wanted = count <= 0 ? machine : std::min(count, machine);
    if (m_pool && wanted == m_workerCount) return;
    m_workerCount = wanted;
    m_pool = std::make_shared<Pool>(wanted);
}

JobHandle JobSystem::Acquire() {
    detail::JobState* state = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_states->mutex);
        if (!m_states->free.empty()) {
            state = m_states->free.back();
            m_states->free.pop_back();
        }
    }
    if (!state) state = new detail::JobState();
    state->home = m_states;
    state->references.store(1, std::memory_order_relaxed);
    state->ranHere = false;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->finished = false;
    }
    return JobHandle(state);
}

JobHandle JobSystem::Launch(JobHandle job, JobHandle after) {
    detail::JobState& state = *job.m_state;
    if (m_workerCount > 1) state.arena = std::shared_ptr<tbb::task_arena>(m_pool, &m_pool->arena);
    state.after = std::exchange(after.m_state, nullptr);
    state.launched = true;
    if (!state.arena) return job;  // runs when completed
    // The task holds the state by pointer only: the handles own it, and the last one waits.
    detail::JobState* raw = &state;
    tbb::task_handle task = state.group.defer([raw] { raw->Start(); });
    if (detail::JobState* before = state.after) {
        std::lock_guard<std::mutex> lock(before->mutex);
        if (!before->finished) {
            before->chained.push_back({state.arena, std::move(task)});
            return job;
        }
    }
    BeforeEnqueue();
    state.arena->enqueue(std::move(task));
    return job;
}

JobHandle JobSystem::Schedule(JobWork<void()> work, JobHandle after) {
    JobHandle job = Acquire();
    job.m_state->kind = detail::JobState::Kind::Single;
    job.m_state->single = std::move(work);
    return Launch(std::move(job), std::move(after));
}

JobHandle JobSystem::ScheduleBatches(size_t count, size_t batchSize, JobWork<void(size_t, size_t)> work,
                                     JobHandle after) {
    JobHandle job = Acquire();
    detail::JobState& state = *job.m_state;
    state.kind = detail::JobState::Kind::Batches;
    state.count = count;
    state.batch = std::max<size_t>(1, batchSize);
    state.batches = std::move(work);
    return Launch(std::move(job), std::move(after));
}

JobHandle JobSystem::ScheduleGroups(Groups groups, JobWork<void(size_t)> work, JobHandle after) {
    if (!groups.starts.empty()) {
        if (groups.starts.front() != 0 || groups.starts.back() != groups.indices.size() ||
            !std::is_sorted(groups.starts.begin(), groups.starts.end()))
            throw std::invalid_argument("job groups: starts must rise from 0 to the number of indices");
    } else if (!groups.indices.empty()) {
        throw std::invalid_argument("job groups: indices without group starts");
    }
    JobHandle job = Acquire();
    detail::JobState& state = *job.m_state;
    state.kind = detail::JobState::Kind::Groups;
    state.groups.indices.swap(groups.indices);
    state.groups.starts.swap(groups.starts);
    state.perIndex = std::move(work);
    return Launch(std::move(job), std::move(after));
}

JobHandle JobSystem::ScheduleTransforms(const TransformAccessArray& transforms,
                                        JobWork<void(size_t, TransformAccess&)> work, JobHandle after) {
    JobHandle job = Acquire();
    detail::JobState& state = *job.m_state;
    state.kind = detail::JobState::Kind::Transforms;
    // Handles are resolved here, on the main thread; workers see plain pointers.
    state.resolved.resize(transforms.GetLength());
    for (size_t i = 0; i < state.resolved.size(); ++i) state.resolved[i] = transforms.Get(i);
    // One thread runs the slots in index order, which needs no groups.
    if (m_workerCount > 1) GroupInto(state.resolved, state.groups, state.scratch);
    state.perTransform = std::move(work);
    return Launch(std::move(job), std::move(after));
}

JobSystem::Groups JobSystem::GroupByRoot(const std::vector<Transform*>& transforms) {
    Groups groups;
    GroupScratch scratch;
    GroupInto(transforms, groups, scratch);
    return groups;
}

}  // namespace engine
