// One pass of a tick set against the plain loop it replaces: a vector of pointers and a virtual
// call each. The set adds its slot walk and the per-tick fault guard.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "TickLoopReference.h"
#include "game/frame/core/UpdateList.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counts heap allocations so the pass can show it allocates nothing. The replacement pair is
// malloc/free on both sides; g++ cannot see that through inlining and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

std::vector<std::unique_ptr<UpdateList::ManualUpdateable>> MakeMembers(int n) {
    std::vector<std::unique_ptr<UpdateList::ManualUpdateable>> members;
    for (int i = 0; i < n; ++i) members.push_back(bench::MakeCountingMember());
    return members;
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    auto members = MakeMembers(static_cast<int>(state.range(0)));
    std::vector<UpdateList::ManualUpdateable*> pointers;
    for (auto& m : members) pointers.push_back(m.get());
    for (auto _ : state) {
        bench::PlainTickLoop(pointers);
        benchmark::ClobberMemory();
    }
}

void BM_TickSetPass(benchmark::State& state) {
    auto members = MakeMembers(static_cast<int>(state.range(0)));
    UpdateList::UpdateListSet set;
    for (auto& m : members) set.Add(m.get());
    long before = g_allocations.load();
    for (auto _ : state) {
        set.DoUpdate();
        benchmark::ClobberMemory();
    }
    state.counters["allocations_per_pass"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

// The same number of members in a set whose every other slot was freed (members that left).
void BM_TickSetPassHalfFreed(benchmark::State& state) {
    auto members = MakeMembers(static_cast<int>(state.range(0)) * 2);
    UpdateList::UpdateListSet set;
    for (auto& m : members) set.Add(m.get());
    for (size_t i = 1; i < members.size(); i += 2) set.Remove(members[i].get());
    for (auto _ : state) {
        set.DoUpdate();
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_PlainVirtualLoop)->Arg(650)->Arg(4095);
BENCHMARK(BM_TickSetPass)->Arg(650)->Arg(4095);
BENCHMARK(BM_TickSetPassHalfFreed)->Arg(650)->Arg(4095);
