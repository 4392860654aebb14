#include "engine/jobs/JobSystem.h"

#include <oneapi/tbb/info.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/core/RuntimeServices.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

void CpuPause() {
#if defined(__x86_64__)
    _mm_pause();
#endif
}

// An idle worker keeps looking for work this long before it sleeps: the jobs of one step follow
// each other closely, and waking a sleeping thread costs more than most of them take.
constexpr std::chrono::microseconds c_spinBeforeSleep{200};
// Chunks a parallel job is cut into per thread: enough for threads that start late or run slow
// to even out, few enough that claiming them costs little.
constexpr size_t c_chunksPerThread = 4;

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

namespace detail {

struct JobState;

// The worker threads of one worker count (the completing thread is the last one), started with
// the first job. Jobs ready to run wait in a list; idle workers take chunks of the first one.
class WorkerPool {
public:
    explicit WorkerPool(int workers) : m_threadCount(std::max(0, workers - 1)) {}
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int GetThreadCount() const { return m_threadCount; }
    // Main thread, before a job of this many chunks is launched: threads are started as jobs
    // come to need them.
    void Start(size_t chunks);
    void Push(JobState* job);
    // Takes a finished job off the list, so that no worker picks it up once it is reused.
    void Remove(JobState* job);

private:
    JobState* Take();
    JobState* TakeLocked();
    void WorkerLoop();

    const int m_threadCount;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<JobState*> m_ready;  // guarded by m_mutex
    bool m_stopping = false;         // guarded by m_mutex
    int m_sleeping = 0;              // guarded by m_mutex
    std::atomic<int> m_started{0};   // written by the main thread only
    std::atomic<int> m_readyCount{0};
    std::atomic<bool> m_stoppingFlag{false};
    std::vector<std::thread> m_threads;
};

}  // namespace detail

// The threads of one worker count. Jobs keep the pool they were scheduled on, so a change of the
// count never pulls threads from under a job in flight. A single worker has no threads: its jobs
// run on the completing thread.
struct JobSystem::Pool {
    explicit Pool(int workers) : workers(workers) {}
    detail::WorkerPool workers;
};

namespace detail {

struct JobStatePool;

struct JobState {
    enum class Kind { Single, Batches, Groups, Transforms };

    std::atomic<int> references{0};
    std::shared_ptr<JobStatePool> home;  // while the job is out of the pool
    // The job's threads, or none: the job then runs on the thread that completes it.
    std::shared_ptr<WorkerPool> pool;
    JobState* after = nullptr;  // one reference: kept for its failure, and so waiting runs it first
    bool launched = false;      // main thread only
    bool ranHere = false;       // main thread only: a job without threads has been run
    std::mutex mutex;
    std::vector<JobState*> chained;  // guarded by mutex: jobs to make ready once this has run
    // Each on a cache line of its own: threads claiming chunks would otherwise slow each other
    // and the thread waiting for the finish.
    alignas(64) std::atomic<bool> finished{false};
    std::exception_ptr error;  // guarded by mutex while the job runs
    std::atomic<bool> cancelled{false};
    alignas(64) std::atomic<int> active{0};  // workers inside the job

    // Chunks of `step` units (batches or groups) each, claimed in turn by whichever thread helps.
    size_t units = 0;
    size_t step = 1;
    size_t chunks = 1;
    alignas(64) std::atomic<size_t> nextChunk{0};
    alignas(64) std::atomic<size_t> doneChunks{0};
    alignas(64) Kind kind = Kind::Single;

    // The work, by kind; storage kept from job to job.
    size_t count = 0;
    size_t batch = 1;
    JobWork<void()> single;
    JobWork<void(size_t, size_t)> batches;
    JobWork<void(size_t)> perIndex;
    JobWork<void(size_t, TransformAccess&)> perTransform;
    JobSystem::Groups groups;
    std::vector<Transform*> resolved;
    GroupScratch scratch;

    void Reset() {
        finished.store(false, std::memory_order_relaxed);
        cancelled.store(false, std::memory_order_relaxed);
        nextChunk.store(0, std::memory_order_relaxed);
        doneChunks.store(0, std::memory_order_relaxed);
        ranHere = false;
    }

    void CutIntoChunks(int threads) {
        switch (kind) {
            case Kind::Single:
                units = 1;
                break;
            case Kind::Batches:
                units = (count + batch - 1) / batch;
                break;
            case Kind::Groups:
            case Kind::Transforms:
                units = groups.starts.size() < 2 ? 0 : groups.starts.size() - 1;
                break;
        }
        step = std::max<size_t>(1, units / (static_cast<size_t>(threads) * c_chunksPerThread));
        chunks = std::max<size_t>(1, (units + step - 1) / step);  // an empty job still finishes once
    }

    bool Exhausted() const { return nextChunk.load(std::memory_order_relaxed) >= chunks; }

    void RunIndex(size_t index) {
        if (kind == Kind::Groups) {
            perIndex(index);
        } else {
            TransformAccess access(resolved[index]);
            perTransform(index, access);
        }
    }

    void RunUnits(size_t first, size_t last) {
        switch (kind) {
            case Kind::Single:
                if (first < last) single();
                return;
            case Kind::Batches:
                for (size_t b = first; b < last; ++b) batches(b * batch, std::min(count, b * batch + batch));
                return;
            case Kind::Groups:
            case Kind::Transforms:
                for (size_t g = first; g < last; ++g)
                    for (uint32_t k = groups.starts[g]; k < groups.starts[g + 1]; ++k) RunIndex(groups.indices[k]);
                return;
        }
    }

    void Fail(std::exception_ptr failure) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!error) error = std::move(failure);
        }
        cancelled.store(true, std::memory_order_relaxed);
    }

    void RunChunk(size_t chunk) {
        if (cancelled.load(std::memory_order_relaxed)) return;
        // What this was chained after has finished before any chunk is claimed.
        if (after && after->error) {
            Fail(after->error);
            return;
        }
        try {
            RunUnits(chunk * step, std::min(units, chunk * step + step));
        } catch (...) {
            Fail(std::current_exception());
        }
    }

    // Takes chunks until none is left; the thread that ends the last one finishes the job.
    void Help() {
        for (;;) {
            const size_t chunk = nextChunk.fetch_add(1, std::memory_order_relaxed);
            if (chunk >= chunks) return;
            RunChunk(chunk);
            if (doneChunks.fetch_add(1, std::memory_order_acq_rel) + 1 == chunks) Finish();
        }
    }

    // The jobs chained after this one are made ready before it reads as finished: once it does,
    // its state may be reused.
    void Finish() {
        if (pool) pool->Remove(this);
        std::lock_guard<std::mutex> lock(mutex);
        for (JobState* next : chained) next->pool->Push(next);
        chained.clear();
        finished.store(true, std::memory_order_release);
    }

    // A job without threads, on the completing thread: every index in order, which is what the
    // batches and groups would give.
    void RunHere() {
        if (after && after->error) {
            error = after->error;
        } else {
            try {
                switch (kind) {
                    case Kind::Single:
                        single();
                        break;
                    case Kind::Batches:
                        for (size_t begin = 0; begin < count; begin += batch)
                            batches(begin, std::min(count, begin + batch));
                        break;
                    case Kind::Groups:
                        for (uint32_t index : groups.indices) RunIndex(index);
                        break;
                    case Kind::Transforms:
                        for (size_t i = 0; i < resolved.size(); ++i) RunIndex(i);
                        break;
                }
            } catch (...) {
                error = std::current_exception();
            }
        }
        Finish();
    }

    // Helps with the job, or runs it here when it has no threads. What this job was chained
    // after is waited for first, so a job behind one of an older pool never waits on threads
    // that pool may not have.
    void Wait() {
        if (!launched) return;
        if (after) after->Wait();
        if (!pool) {
            if (!ranHere) {
                ranHere = true;
                RunHere();
            }
            return;
        }
        Help();
        // Chunks still running on workers.
        for (unsigned n = 0; !finished.load(std::memory_order_acquire); ++n) {
            if (n < 2048) {
                CpuPause();
            } else {
                std::this_thread::yield();
            }
        }
    }

    // No worker is left inside the job (main thread, once it has finished).
    void WaitForWorkersToLeave() {
        for (unsigned n = 0; active.load(std::memory_order_acquire) != 0; ++n) {
            if (n < 2048) {
                CpuPause();
            } else {
                std::this_thread::yield();
            }
        }
    }

    bool IsFinished() const { return finished.load(std::memory_order_acquire); }
};

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_stoppingFlag.store(true, std::memory_order_relaxed);
    m_wake.notify_all();
    for (std::thread& t : m_threads) t.join();
}

void WorkerPool::Start(size_t chunks) {
    const int wanted = static_cast<int>(std::min<size_t>(chunks, static_cast<size_t>(m_threadCount)));
    while (static_cast<int>(m_threads.size()) < wanted) {
        m_threads.emplace_back([this] { WorkerLoop(); });
        m_started.store(static_cast<int>(m_threads.size()), std::memory_order_release);
    }
}

void WorkerPool::Push(JobState* job) {
    // As many workers as the job has chunks for; waking more would only have them queue for it.
    const int useful =
        static_cast<int>(std::min<size_t>(job->chunks, static_cast<size_t>(m_started.load(std::memory_order_acquire))));
    int sleeping = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ready.push_back(job);
        m_readyCount.fetch_add(1, std::memory_order_release);
        sleeping = m_sleeping;
    }
    if (useful >= sleeping) {
        if (sleeping > 0) m_wake.notify_all();
    } else {
        for (int i = 0; i < useful; ++i) m_wake.notify_one();
    }
}

void WorkerPool::Remove(JobState* job) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::find(m_ready.begin(), m_ready.end(), job);
    if (it == m_ready.end()) return;
    m_ready.erase(it);
    m_readyCount.fetch_sub(1, std::memory_order_relaxed);
}

JobState* WorkerPool::TakeLocked() {
    // Jobs whose chunks are all taken are only waiting for their last ones to end.
    while (!m_ready.empty() && m_ready.front()->Exhausted()) {
        m_ready.erase(m_ready.begin());
        m_readyCount.fetch_sub(1, std::memory_order_relaxed);
    }
    if (m_ready.empty()) return nullptr;
    JobState* job = m_ready.front();
    job->active.fetch_add(1, std::memory_order_relaxed);
    return job;
}

JobState* WorkerPool::Take() {
    auto giveUp = std::chrono::steady_clock::now() + c_spinBeforeSleep;
    for (unsigned n = 1;; ++n) {
        if (m_stoppingFlag.load(std::memory_order_relaxed)) return nullptr;
        if (m_readyCount.load(std::memory_order_acquire) > 0) {
            // Never queue on the lock while spinning: the thread holding it may be the one
            // finishing a job, and sleeping on it costs more than the job.
            std::unique_lock<std::mutex> lock(m_mutex, std::try_to_lock);
            if (lock.owns_lock()) {
                if (JobState* job = TakeLocked()) return job;
            }
            giveUp = std::chrono::steady_clock::now() + c_spinBeforeSleep;
        }
        CpuPause();
        if (n % 64 != 0 || std::chrono::steady_clock::now() < giveUp) continue;
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_sleeping;
        m_wake.wait(lock, [this] { return m_stopping || !m_ready.empty(); });
        --m_sleeping;
        if (m_stopping) return nullptr;
        if (JobState* job = TakeLocked()) return job;
        giveUp = std::chrono::steady_clock::now() + c_spinBeforeSleep;
    }
}

void WorkerPool::WorkerLoop() {
    while (JobState* job = Take()) {
        job->Help();
        job->active.fetch_sub(1, std::memory_order_release);
    }
}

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
        state->WaitForWorkersToLeave();
        JobState* after = std::exchange(state->after, nullptr);
        state->single.Reset();
        state->batches.Reset();
        state->perIndex.Reset();
        state->perTransform.Reset();
        state->pool.reset();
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
    m_state->Wait();  // ends on the job's finish, which its writes happen before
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

int JobSystem::GetDefaultWorkerCount() {
    const int machine = GetMachineWorkerCount();
    const char* value = std::getenv("VELTRANIX_JOB_WORKERS");
    if (!value || !*value) return machine;
    char* end = nullptr;
    const long workers = std::strtol(value, &end, 10);
    if (*end != '\0' || workers <= 0) return machine;
    return static_cast<int>(std::min<long>(workers, machine));
}

void JobSystem::SetWorkerCount(int count) {
    const int machine = GetMachineWorkerCount();
    const int wanted = count <= 0 ? GetDefaultWorkerCount() : std::min(count, machine);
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
    state->Reset();
    return JobHandle(state);
}

JobHandle JobSystem::Launch(JobHandle job, JobHandle after) {
    detail::JobState& state = *job.m_state;
    if (m_workerCount > 1) {
        state.pool = std::shared_ptr<detail::WorkerPool>(m_pool, &m_pool->workers);
        state.CutIntoChunks(m_workerCount);
        state.pool->Start(state.chunks);
    }
    state.after = std::exchange(after.m_state, nullptr);
    state.launched = true;
    if (!state.pool) return job;  // runs when completed
    if (detail::JobState* before = state.after) {
        std::lock_guard<std::mutex> lock(before->mutex);
        if (!before->finished.load(std::memory_order_relaxed)) {
            before->chained.push_back(&state);
            return job;
        }
    }
    state.pool->Push(&state);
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
