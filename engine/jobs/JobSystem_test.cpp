/*
 * Runs work through the job system and checks the outcome against a plain loop, bit for bit where
 * poses and floats are concerned, then probes worker counts, chaining, errors, reused bookkeeping
 * and malformed groups. Jobs write into vectors, atomics and plain locals on the test's stack,
 * captured by reference or pointer, so results are read once a handle has completed and the locals
 * must outlive the work. The transform tests share Fleet, a small scene whose parents and children
 * sit in mixed slot order, and step it with StepJob.
 */
#include "engine/jobs/JobSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Enough float work per index that a wrong order or a lost write shows in the bits.
float Churn(size_t index) {
    float v = static_cast<float>(index) * 0.37f + 1.0f;
    // The + 1.0f under the root keeps its argument at 1 or more, so v is never NaN and the ==
    // checks on these values further down can hold.
    for (int k = 0; k < 20; ++k) v = std::sin(v) * 3.0f + std::sqrt(std::fabs(v) + 1.0f);
    return v;
}

// Holds bare pointers, so the vectors behind them must outlive the job. writes needs no atomic as
// long as an index belongs to one batch, and so to one thread.
struct ChurnJob {
    float* out;
    int* writes;
    void Execute(size_t i) const {
        out[i] = Churn(i);
        ++writes[i];
    }
};

TEST(JobSystemParallelFor, EqualsAPlainLoopAndWritesEveryIndexOnce) {
    JobSystem jobs;
    for (int workers : {1, 4, 8}) {
        jobs.SetWorkerCount(workers);
        // The counts sit on the edges of a batch of 32: 31 leaves it short, 32 fills it, 33 spills
        // one index into a second.
        for (size_t count : {0u, 1u, 31u, 32u, 33u, 10000u}) {
            for (size_t batch : {0u, 1u, 32u, 64u}) {
                SCOPED_TRACE(::testing::Message() << workers << " workers, " << count << " indices, batch " << batch);
                std::vector<float> serial(count), parallel(count, -1.0f);
                std::vector<int> writes(count, 0);
                for (size_t i = 0; i < count; ++i) serial[i] = Churn(i);
                ScheduleParallelFor(jobs, ChurnJob{parallel.data(), writes.data()}, count, batch).Complete();
                if (count > 0) {  // an empty vector's data may be null, which memcmp must not see
                    EXPECT_EQ(std::memcmp(serial.data(), parallel.data(), count * sizeof(float)), 0);
                }
                EXPECT_EQ(std::count(writes.begin(), writes.end(), 1), static_cast<std::ptrdiff_t>(count));
            }
        }
    }
}

TEST(JobSystemParallelFor, BatchesCoverTheRangeAndNeverExceedTheBatchSize) {
    JobSystem jobs;
    std::mutex mutex;
    std::vector<std::pair<size_t, size_t>> ranges;
    jobs.ScheduleBatches(1000, 64,
                         [&](size_t begin, size_t end) {
                             std::lock_guard<std::mutex> lock(mutex);
                             ranges.emplace_back(begin, end);
                         })
        .Complete();
    // Batches are recorded in whatever order the threads reach the lock; once sorted, each must
    // begin where the one before it ended, which rules out gaps and overlaps alike. With full
    // batches that is 15 of 64 (960 indices) and a last one of 40.
    std::sort(ranges.begin(), ranges.end());
    size_t next = 0;
    for (const auto& [begin, end] : ranges) {
        EXPECT_EQ(begin, next);
        EXPECT_GT(end, begin);
        EXPECT_LE(end - begin, 64u);
        next = end;
    }
    EXPECT_EQ(next, 1000u);
}

// VELTRANIX_JOB_WORKERS lowers the starting count; what is no positive number leaves the machine's.
TEST(JobSystemWorkers, TheEnvironmentsCountIsTheDefaultWithinTheMachine) {
    const char* saved = std::getenv("VELTRANIX_JOB_WORKERS");
    // Copied at once, as the setenv calls below may invalidate the pointer getenv gave; saved
    // itself is later only tested for null.
    const std::string before = saved ? saved : "";
    const int machine = JobSystem::GetMachineWorkerCount();
    // "2x" counts as no number although it starts with one, so the whole text has to parse. The
    // "2" case uses min because a machine with one worker caps it to 1.
    const struct {
        const char* value;
        int workers;
    } cases[] = {{"1", 1},
                 {"2", std::min(2, machine)},
                 {"100000", machine},
                 {"0", machine},
                 {"-2", machine},
                 {"2x", machine},
                 {"", machine},
                 {"many", machine}};
    for (const auto& c : cases) {
        ::setenv("VELTRANIX_JOB_WORKERS", c.value, 1);
        EXPECT_EQ(JobSystem::GetDefaultWorkerCount(), c.workers) << '"' << c.value << '"';
        JobSystem jobs;
        EXPECT_EQ(jobs.GetWorkerCount(), c.workers) << '"' << c.value << '"';
        jobs.SetWorkerCount(machine);
        EXPECT_EQ(jobs.GetWorkerCount(), machine) << "an explicit count is not held to it";
    }
    // Puts the environment back for tests that run later in this process. The checks above are
    // EXPECTs, which carry on after a failure, so this is still reached.
    if (saved)
        ::setenv("VELTRANIX_JOB_WORKERS", before.c_str(), 1);
    else
        ::unsetenv("VELTRANIX_JOB_WORKERS");
}

TEST(JobSystemWorkers, TheCountIsCappedByTheMachineAndLimitsTheThreads) {
    JobSystem jobs;
    const int machine = JobSystem::GetMachineWorkerCount();
    EXPECT_GE(machine, 1);
    EXPECT_EQ(jobs.GetWorkerCount(), machine);
    jobs.SetWorkerCount(machine + 100);
    EXPECT_EQ(jobs.GetWorkerCount(), machine);
    jobs.SetWorkerCount(-3);
    EXPECT_EQ(jobs.GetWorkerCount(), machine);

    for (int workers : {1, 2}) {
        if (workers > machine) continue;
        jobs.SetWorkerCount(workers);
        EXPECT_EQ(jobs.GetWorkerCount(), workers);
        std::atomic<int> inside{0}, most{0};
        jobs.ScheduleBatches(4000, 1,
                             [&](size_t, size_t) {
                                 const int now = ++inside;
                                 // Raises most to now without a lock. A failed exchange reloads
                                 // seen, so with now at 2 and seen at 1, another thread storing 2
                                 // first makes seen 2 and ends the loop.
                                 for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {}
                                 // The volatile store keeps the compiler from dropping the work
                                 // that holds a thread inside the body.
                                 volatile float sink = Churn(7);
                                 (void)sink;
                                 --inside;
                             })
            .Complete();
        // Reaching workers is not asked for, since one thread may take all the batches before a
        // second one gets going.
        EXPECT_LE(most.load(), workers);
        EXPECT_GE(most.load(), 1);
    }

    Runtime runtime;
    EXPECT_EQ(&JobSystem::Of(runtime), JobSystem::Current());
}

TEST(JobSystemChaining, AChainedJobRunsAfterTheOneBeforeItAndSeesItsResults) {
    JobSystem jobs;
    std::vector<float> first(500), second(500);
    std::vector<int> writes(500, 0);
    JobHandle fill = ScheduleParallelFor(jobs, ChurnJob{first.data(), writes.data()}, first.size(), 16);
    // Reads first, which fill's batches may write on other threads; passing fill as the dependency
    // keeps a batch here from reading elements still at 0.
    JobHandle doubled = jobs.ScheduleBatches(
        second.size(), 16,
        [&](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) second[i] = first[i] * 2.0f;
        },
        fill);
    // The worker count may change between the two; the chain still holds.
    jobs.SetWorkerCount(1);
    std::atomic<int> order{0};
    JobHandle last = jobs.Schedule([&] { order = second[499] == Churn(499) * 2.0f ? 1 : -1; }, doubled);
    last.Complete();
    EXPECT_TRUE(last.IsCompleted());
    EXPECT_TRUE(doubled.IsCompleted());
    EXPECT_EQ(order.load(), 1);
    for (size_t i = 0; i < second.size(); ++i) ASSERT_EQ(second[i], Churn(i) * 2.0f) << i;
    EXPECT_TRUE(JobHandle().IsCompleted());
    JobHandle().Complete();  // an empty handle has nothing to wait for
}

TEST(JobSystemChaining, AFailedJobRethrowsAndWhatIsChainedAfterItDoesNotRun) {
    JobSystem jobs;
    JobHandle failing = jobs.ScheduleBatches(100, 10, [](size_t begin, size_t) {
        if (begin == 50) throw std::runtime_error("bad record");
    });
    bool ran = false;
    JobHandle after = jobs.Schedule([&] { ran = true; }, failing);
    // The error reaches the waiter through the chain: after's own body is skipped, yet its
    // Complete() throws what failing threw.
    EXPECT_THROW(after.Complete(), std::runtime_error);
    EXPECT_FALSE(ran);
    EXPECT_THROW(failing.Complete(), std::runtime_error);
    EXPECT_THROW(failing.Complete(), std::runtime_error);  // every call tells
    JobHandle healthy = jobs.Schedule([&] { ran = true; });
    healthy.Complete();
    EXPECT_TRUE(ran);
}

// Jobs' bookkeeping is reused from one job to the next: chains whose earlier handles were dropped
// at once, handles dropped in any order and kept across later jobs must all still see their own
// work, whatever the worker count.
TEST(JobSystemReuse, ChainsAndHandlesKeptOrDroppedInAnyOrderRunTheirOwnWork) {
    JobSystem jobs;
    for (int workers : {1, 4}) {
        jobs.SetWorkerCount(workers);
        SCOPED_TRACE(::testing::Message() << workers << " workers");
        std::vector<JobHandle> kept;
        // A slot per round: rounds run side by side, so two sharing a slot could mix.
        std::vector<float> values(200, 0.0f);
        for (int round = 0; round < 200; ++round) {
            const size_t slot = static_cast<size_t>(round);
            // The first two handles are temporaries: only the chain keeps them.
            JobHandle last = jobs.Schedule([&values, slot] { values[slot] = values[slot] * 2.0f + 1.0f; },
                                           jobs.Schedule([&values, slot] { values[slot] += 3.0f; },
                                                         jobs.Schedule([&values, slot] { values[slot] = 1.0f; })));
            // Rounds take turns by remainder: 0, 3, 6 are kept, 1, 4, 7 completed here, 2, 5, 8
            // left to the handle's destructor.
            if (round % 3 == 0) {
                kept.push_back(last);
            } else if (round % 3 == 1) {
                last.Complete();
            }  // else dropped: dropping completes it
            // Erasing from the middle drops handles out of order: with rounds 0, 3, 6, 9, 12 and
            // 15 held, round 6 goes, while 0 and 3 stay to the end of the loop.
            if (kept.size() > 5) kept.erase(kept.begin() + 2);
        }
        for (JobHandle& h : kept) h.Complete();
        kept.clear();
        // Links run out of order would show: doubling before the 3 is added gives 1 * 2 + 1 + 3 =
        // 6.
        for (float v : values) EXPECT_EQ(v, 9.0f);  // (1 + 3) * 2 + 1, never mixed with another round's
    }
}

TEST(JobSystemReuse, WorkIsReleasedWithTheLastHandleAndLargeOrMoveOnlyWorkRuns) {
    JobSystem jobs;
    for (int workers : {1, 4}) {
        jobs.SetWorkerCount(workers);
        auto token = std::make_shared<int>(5);
        std::array<double, 64> large{};  // past the in-place buffer: kept on the heap instead
        large[63] = 2.5;
        auto owned = std::make_unique<int>(7);
        std::atomic<double> seen{0.0};
        {
            // The load and store of seen are two separate steps, which is enough because b is
            // chained after a and the two never overlap. The sum is 2.5 * 5 = 12.5 from a, then 7
            // from b.
            JobHandle a = jobs.Schedule([token, large, &seen] { seen = seen + large[63] * *token; });
            JobHandle b = jobs.Schedule([owned = std::move(owned), &seen] { seen = seen + *owned; }, a);
            b.Complete();
            EXPECT_EQ(seen.load(), 19.5);
            EXPECT_EQ(token.use_count(), 2);  // a's work still held by its handle
        }
        EXPECT_EQ(token.use_count(), 1);  // and let go with it
    }
}

TEST(JobSystemWorkers, OneWorkerRunsTheJobOnTheCompletingThread) {
    JobSystem jobs;
    jobs.SetWorkerCount(1);
    std::thread::id ran;
    JobHandle job = jobs.Schedule([&ran] { ran = std::this_thread::get_id(); });
    job.Complete();
    EXPECT_TRUE(job.IsCompleted());
    EXPECT_EQ(ran, std::this_thread::get_id());
}

TEST(JobSystemGroups, MalformedGroupsAreRefusedOnTheCallingThread) {
    JobSystem jobs;
    auto noop = [](size_t) {};
    EXPECT_THROW(jobs.ScheduleGroups({{0, 1, 2}, {0, 2}}, noop), std::invalid_argument);
    EXPECT_THROW(jobs.ScheduleGroups({{0, 1}, {0, 2, 1}}, noop), std::invalid_argument);
    EXPECT_THROW(jobs.ScheduleGroups({{0}, {}}, noop), std::invalid_argument);
    // No groups at all is not malformed: it gives a handle that completes with nothing to run.
    jobs.ScheduleGroups({}, noop).Complete();
}

// A ship-like record stepped on its transform: a parented one writes local values and then reads
// its world pose back, as docked and carried ships do; a root one writes its world pose.
struct Record {
    Vector3 velocity;
    // World position read at the end of a step and fed into the next, so a wrong pose in one step
    // spreads into spin and velocity afterwards.
    Vector3 worldSeen;
    float spin = 0.0f;
};

struct StepJob {
    Record* records;
    float dt;
    void Execute(size_t i, TransformAccess& t) const {
        Record& r = records[i];
        if (!t.IsValid()) {
            r.worldSeen = {-1, -1, -1};
            return;
        }
        r.spin += 7.0f * dt + r.worldSeen.x * 0.001f;
        const Quaternion turn = Quaternion::AngleAxis(r.spin, Vector3{0.2f, 1.0f, 0.1f});
        // The index picks the branch, whatever the parent: slot 0, a drone on a carrier, writes a
        // world pose, and slot 1, that carrier, writes local values. The drone's result thus
        // depends on being stepped before its carrier.
        if (i % 3 == 0) {
            t.SetPositionAndRotation(t.GetPosition() + r.velocity * dt, turn * t.GetRotation());
        } else {
            t.SetLocalPosition(t.GetLocalPosition() + r.velocity * dt);
            t.SetLocalRotation(Quaternion::Slerp(t.GetLocalRotation(), turn, 0.1f));
        }
        r.worldSeen = t.GetPosition();
        r.velocity = r.velocity * 0.98f + r.worldSeen * 0.01f;
    }
};

// Carriers with drones, a ship docked to a docked ship, ships on an animated rig that is not in
// the job, free ships, an empty slot and a slot whose transform was destroyed.
struct Fleet {
    // Declared first and so destroyed last: the members below refer to transforms that live in it.
    Runtime runtime;
    std::vector<Transform*> transforms;
    std::vector<Record> records;
    TransformAccessArray slots;

    Fleet() {
        Scene* scene = runtime.CreateScene("Space");
        auto make = [&](const char* name, Transform* parent, float x) {
            GameObject* o = runtime.CreateGameObject(name, scene, parent ? &parent->GetGameObject() : nullptr);
            o->GetTransform().SetLocalPosition({x, x * 0.5f, -x});
            o->GetTransform().SetLocalRotation(Quaternion::Euler(x, 2 * x, 0));
            return &o->GetTransform();
        };
        Transform* rig = make("Rig", nullptr, 3);
        Transform* rigNode = make("TrackingNode", rig, 1);
        for (int c = 0; c < 4; ++c) {
            Transform* carrier = make("Carrier", nullptr, 10.0f * c);
            // Drones before their carrier and after it, so the order inside a root matters.
            transforms.push_back(make("Drone", carrier, 1.5f));
            transforms.push_back(carrier);
            for (int d = 0; d < 5; ++d) transforms.push_back(make("Drone", carrier, 0.5f * d));
            Transform* docked = make("Boarder", carrier, 2);
            transforms.push_back(make("Pod", docked, 0.25f));
            transforms.push_back(docked);
            transforms.push_back(make("Free", nullptr, 4.0f * c + 1));
            transforms.push_back(make("OnRig", rigNode, 0.1f * c));
        }
        transforms.push_back(nullptr);
        Transform* doomed = make("Doomed", nullptr, 9);
        transforms.push_back(doomed);
        // Taken while doomed still lives, so its slot empties through the handle when the object
        // is destroyed. The raw copy in transforms has no such tracking and is set to null by
        // hand, which keeps the plain loop off it.
        slots.SetTransforms(transforms);
        runtime.DestroyImmediate(&doomed->GetGameObject());
        transforms.back() = nullptr;
        records.resize(transforms.size());
        for (size_t i = 0; i < records.size(); ++i)
            records[i].velocity = {0.1f * static_cast<float>(i), 1.0f, -0.3f * static_cast<float>(i % 5)};
    }

    // What the job leaves to compare: records and every pose, bit for bit.
    std::vector<float> Snapshot() const {
        std::vector<float> bits;
        for (const Record& r : records)
            for (float f :
                 {r.velocity.x, r.velocity.y, r.velocity.z, r.worldSeen.x, r.worldSeen.y, r.worldSeen.z, r.spin})
                bits.push_back(f);
        for (Transform* t : transforms) {
            // Both fleets have the same empty slots, so the lengths match: 46 records and 44 live
            // transforms at 7 floats each give 630.
            if (!t) continue;
            const Vector3 p = t->GetPosition();
            const Quaternion q = t->GetRotation();
            for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) bits.push_back(f);
        }
        return bits;
    }
};

TEST(JobSystemTransforms, ATransformJobEqualsAPlainLoopBitForBitWithParentsSharingRoots) {
    for (int workers : {1, 8}) {
        SCOPED_TRACE(::testing::Message() << workers << " workers");
        Fleet serial, parallel;
        JobSystem jobs;
        jobs.SetWorkerCount(workers);
        for (int step = 0; step < 60; ++step) {
            const StepJob serialJob{serial.records.data(), 1.0f / 30.0f};
            // Walks all slots in index order on this thread. The job keeps that order only within
            // a root, which is enough for equal bits because different roots share no state here.
            for (size_t i = 0; i < serial.transforms.size(); ++i) {
                TransformAccess access(serial.transforms[i]);
                serialJob.Execute(i, access);
            }
            ScheduleTransformJob(jobs, StepJob{parallel.records.data(), 1.0f / 30.0f}, parallel.slots).Complete();
        }
        const std::vector<float> a = serial.Snapshot(), b = parallel.Snapshot();
        // An ASSERT, since the memcmp below would read past the end of b if it were shorter.
        ASSERT_EQ(a.size(), b.size());
        EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
        EXPECT_EQ(parallel.records.back().worldSeen, (Vector3{-1, -1, -1}));  // the destroyed one reads empty
    }
}

TEST(JobSystemTransforms, GroupsFollowTheHierarchyRootInIndexOrder) {
    Fleet fleet;
    const JobSystem::Groups groups = JobSystem::GroupByRoot(fleet.transforms);
    ASSERT_EQ(groups.indices.size(), fleet.transforms.size());
    std::vector<int> seen(fleet.transforms.size(), 0);
    // starts holds one more entry than there are groups; group g takes the entries of indices from
    // starts[g] up to but not including starts[g + 1]. Writing g + 1 < size keeps an empty starts
    // from wrapping below zero.
    for (size_t g = 0; g + 1 < groups.starts.size(); ++g) {
        const Transform* root = nullptr;
        for (uint32_t k = groups.starts[g]; k < groups.starts[g + 1]; ++k) {
            const uint32_t index = groups.indices[k];
            ++seen[index];
            if (k > groups.starts[g]) {
                EXPECT_GT(index, groups.indices[k - 1]);
            }
            Transform* t = fleet.transforms[index];
            if (!t) {
                EXPECT_EQ(groups.starts[g + 1] - groups.starts[g], 1u);  // empty slots stand alone
                continue;
            }
            if (!root) root = t->GetRoot();
            EXPECT_EQ(t->GetRoot(), root);
        }
    }
    // Each slot lies in exactly one group: 4 carrier groups of 9, 4 single free ships, the 4 ships
    // on the rig and 2 empty slots make 46.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<std::ptrdiff_t>(seen.size()));
    // Four carriers, four free ships, the rig, the empty slot and the destroyed one.
    EXPECT_EQ(groups.starts.size() - 1, 11u);
}

TEST(JobSystemTransforms, AJobSeesThePosesSetBeforeItWasScheduled) {
    Fleet fleet;
    JobSystem jobs;
    // Moving a carrier moves the world poses of everything under it too, so the loop at the end
    // also catches children read from stale caches.
    fleet.transforms[1]->SetPosition({100, 200, 300});  // a carrier
    std::vector<Vector3> seen(fleet.transforms.size());
    struct ReadJob {
        Vector3* out;
        void Execute(size_t i, TransformAccess& t) const { out[i] = t.GetPosition(); }
    };
    ScheduleTransformJob(jobs, ReadJob{seen.data()}, fleet.slots).Complete();
    EXPECT_EQ(seen[1], (Vector3{100, 200, 300}));
    for (size_t i = 0; i < seen.size(); ++i)
        if (fleet.transforms[i]) {
            EXPECT_EQ(seen[i], fleet.transforms[i]->GetPosition()) << i;
        }
}

}  // namespace
}  // namespace engine
