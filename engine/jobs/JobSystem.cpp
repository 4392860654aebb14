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

}  // namespace

// The threads of one worker count. Jobs keep the pool they were scheduled on, so a change of the
// count never pulls threads from under a job in flight.
struct JobSystem::Pool {
    // A slot is kept for the completing thread; with a single one, none is: the arena would then
    // have no worker of its own, and oneTBB lends one to it on top of the completing thread.
    explicit Pool(int workers) : arena(workers, workers > 1 ? 1 : 0) { arena.initialize(); }
    tbb::task_arena arena;
};

namespace detail {

struct JobState {
    struct Chained {
        std::shared_ptr<tbb::task_arena> arena;
        tbb::task_handle task;
    };

    std::shared_ptr<tbb::task_arena> arena;
    tbb::task_group group;
    std::shared_ptr<JobState> after;  // kept for its failure, and so that waiting can run it first
    std::mutex mutex;
    bool finished = false;         // guarded by mutex
    std::vector<Chained> chained;  // guarded by mutex: jobs to start once this one has run
    std::exception_ptr error;      // written before finished

    ~JobState() { Wait(); }

    // The job's own task calls this; the last thing it touches of the state is the mutex.
    void Run(const std::function<void()>& work) {
        if (after && after->error) {
            error = after->error;
        } else {
            try {
                work();
            } catch (...) {
                error = std::current_exception();
            }
        }
        std::vector<Chained> next;
        {
            std::lock_guard<std::mutex> lock(mutex);
            finished = true;
            next.swap(chained);
        }
        for (Chained& c : next) {
            BeforeEnqueue();
            c.arena->enqueue(std::move(c.task));
        }
    }

    // Joins the arena to help. What this job was chained after is waited for first, so a job
    // behind one of an older pool never waits on threads that pool may not have.
    void Wait() {
        if (after) after->Wait();
        arena->execute([this] { group.wait(); });
    }

    bool IsFinished() {
        std::lock_guard<std::mutex> lock(mutex);
        return finished;
    }
};

}  // namespace detail

void JobHandle::Complete() {
    if (!m_state) return;
    m_state->Wait();
    m_state->IsFinished();  // the lock the job released on finishing: its writes happen before ours
    if (m_state->error) std::rethrow_exception(m_state->error);
}

bool JobHandle::IsCompleted() const { return !m_state || m_state->IsFinished(); }

JobSystem::JobSystem() { SetWorkerCount(0); }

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

JobHandle JobSystem::Launch(std::function<void()> work, JobHandle after) {
    auto state = std::make_shared<detail::JobState>();
    state->arena = std::shared_ptr<tbb::task_arena>(m_pool, &m_pool->arena);
    state->after = std::move(after.m_state);
    // The task holds the state by pointer only: the handles own it, and its destructor waits.
    detail::JobState* raw = state.get();
    tbb::task_handle task = state->group.defer([raw, work = std::move(work)] {
        OnTaskStart();
        raw->Run(work);
    });
    if (detail::JobState* before = state->after.get()) {
        std::lock_guard<std::mutex> lock(before->mutex);
        if (!before->finished) {
            before->chained.push_back({state->arena, std::move(task)});
            return JobHandle(std::move(state));
        }
    }
    BeforeEnqueue();
    state->arena->enqueue(std::move(task));
    return JobHandle(std::move(state));
}

JobHandle JobSystem::Schedule(std::function<void()> work, JobHandle after) {
    return Launch(std::move(work), std::move(after));
}

JobHandle JobSystem::ScheduleBatches(size_t count, size_t batchSize, std::function<void(size_t, size_t)> work,
                                     JobHandle after) {
    const size_t batch = std::max<size_t>(1, batchSize);
    return Launch(
        [count, batch, work = std::move(work)] {
            if (count == 0) return;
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
                [&work, &start, &done](const tbb::blocked_range<size_t>& range) {
                    (void)start.load(std::memory_order_acquire);
                    work(range.begin(), range.end());
                    done.fetch_add(1, std::memory_order_release);
                },
                tbb::simple_partitioner());
            (void)done.load(std::memory_order_acquire);
        },
        std::move(after));
}

JobHandle JobSystem::ScheduleGroups(Groups groups, std::function<void(size_t)> work, JobHandle after) {
    if (!groups.starts.empty()) {
        if (groups.starts.front() != 0 || groups.starts.back() != groups.indices.size() ||
            !std::is_sorted(groups.starts.begin(), groups.starts.end()))
            throw std::invalid_argument("job groups: starts must rise from 0 to the number of indices");
    } else if (!groups.indices.empty()) {
        throw std::invalid_argument("job groups: indices without group starts");
    }
    return Launch(
        [groups = std::move(groups), work = std::move(work)] {
            if (groups.starts.size() < 2) return;
            const size_t groupCount = groups.starts.size() - 1;
            std::atomic<bool> start;  // as in ScheduleBatches
            std::atomic<size_t> done{0};
            start.store(true, std::memory_order_release);
            tbb::parallel_for(tbb::blocked_range<size_t>(0, groupCount, 1),
                              [&groups, &work, &start, &done](const tbb::blocked_range<size_t>& range) {
                                  (void)start.load(std::memory_order_acquire);
                                  for (size_t g = range.begin(); g < range.end(); ++g)
                                      for (uint32_t k = groups.starts[g]; k < groups.starts[g + 1]; ++k)
                                          work(groups.indices[k]);
                                  done.fetch_add(1, std::memory_order_release);
                              });
            (void)done.load(std::memory_order_acquire);
        },
        std::move(after));
}

JobHandle JobSystem::ScheduleTransforms(const TransformAccessArray& transforms,
                                        std::function<void(size_t, TransformAccess&)> work, JobHandle after) {
    // Handles are resolved here, on the main thread; workers see plain pointers.
    std::vector<Transform*> resolved(transforms.GetLength());
    for (size_t i = 0; i < resolved.size(); ++i) resolved[i] = transforms.Get(i);
    Groups groups = GroupByRoot(resolved);
    return ScheduleGroups(
        std::move(groups),
        [resolved = std::move(resolved), work = std::move(work)](size_t index) {
            TransformAccess access(resolved[index]);
            work(index, access);
        },
        std::move(after));
}

JobSystem::Groups JobSystem::GroupByRoot(const std::vector<Transform*>& transforms) {
    // Runs every step of every transform job: an open-addressed table from root to group in two
    // flat arrays, so grouping costs a handful of allocations, not one per root.
    const size_t n = transforms.size();
    size_t capacity = 16;
    while (capacity < 2 * n) capacity <<= 1;
    std::vector<const Transform*> roots(capacity, nullptr);
    std::vector<uint32_t> groupOfRoot(capacity);
    std::vector<uint32_t> groupOf(n);
    std::vector<uint32_t> sizes;
    sizes.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        if (!transforms[i]) {
            groupOf[i] = static_cast<uint32_t>(sizes.size());
            sizes.push_back(1);
            continue;
        }
        const Transform* root = transforms[i]->GetRoot();
        size_t slot = (reinterpret_cast<uintptr_t>(root) >> 4) * 0x9E3779B97F4A7C15ull >> 20 & (capacity - 1);
        while (roots[slot] && roots[slot] != root) slot = (slot + 1) & (capacity - 1);
        if (!roots[slot]) {
            roots[slot] = root;
            groupOfRoot[slot] = static_cast<uint32_t>(sizes.size());
            sizes.push_back(0);
        }
        groupOf[i] = groupOfRoot[slot];
        ++sizes[groupOf[i]];
    }
    Groups groups;
    groups.starts.resize(sizes.size() + 1, 0);
    for (size_t g = 0; g < sizes.size(); ++g) groups.starts[g + 1] = groups.starts[g] + sizes[g];
    groups.indices.resize(n);
    // The starts' copy serves as each group's next free place.
    std::vector<uint32_t>& next = sizes;
    std::copy(groups.starts.begin(), groups.starts.end() - 1, next.begin());
    for (size_t i = 0; i < n; ++i) groups.indices[next[groupOf[i]]++] = static_cast<uint32_t>(i);
    return groups;
}

}  // namespace engine
