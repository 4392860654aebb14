// One pass of a tick set against the plain loop it replaces: a vector of pointers and a virtual
// call each. The set adds its slot walk and the per-tick fault guard.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "TickLoopReference.h"
#include "game/frame/core/UpdateList.h"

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
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        set.DoUpdate();
        benchmark::ClobberMemory();
    }
    state.counters["allocations_per_pass"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

// Its reference: the plain loop over the same live members, every other one of twice as many
// made (so both sides touch the same memory).
void BM_PlainVirtualLoopHalfFreed(benchmark::State& state) {
    auto members = MakeMembers(static_cast<int>(state.range(0)) * 2);
    std::vector<UpdateList::ManualUpdateable*> pointers;
    for (size_t i = 0; i < members.size(); i += 2) pointers.push_back(members[i].get());
    for (auto _ : state) {
        bench::PlainTickLoop(pointers);
        benchmark::ClobberMemory();
    }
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

// The half-freed set and its plain loop in one run, pass against pass: each sample times a few
// passes of one side, then the same of the other, in turn, so both meet the same machine load and
// cache state. Reported: each side's median pass and their ratio.
void BM_TickSetHalfFreedAgainstPlainLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kPassesPerSample = 8;
    auto members = MakeMembers(static_cast<int>(state.range(0)) * 2);
    UpdateList::UpdateListSet set;
    for (auto& m : members) set.Add(m.get());
    for (size_t i = 1; i < members.size(); i += 2) set.Remove(members[i].get());
    std::vector<UpdateList::ManualUpdateable*> pointers;
    for (size_t i = 0; i < members.size(); i += 2) pointers.push_back(members[i].get());
    auto timePasses = [&](auto&& pass) {
        const auto start = Clock::now();
        for (int i = 0; i < kPassesPerSample; ++i) {
            pass();
            benchmark::ClobberMemory();
        }
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kPassesPerSample;
    };
    std::vector<double> setNs, plainNs;
    for (auto _ : state) {
        setNs.push_back(timePasses([&] { set.DoUpdate(); }));
        plainNs.push_back(timePasses([&] { bench::PlainTickLoop(pointers); }));
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double set_ns = median(setNs);
    const double plain_ns = median(plainNs);
    state.counters["set_ns"] = set_ns;
    state.counters["plainLoop_ns"] = plain_ns;
    state.counters["ratio"] = plain_ns > 0 ? set_ns / plain_ns : 0.0;
}

}  // namespace

BENCHMARK(BM_TickSetHalfFreedAgainstPlainLoop)->Arg(650)->Arg(4095)->Iterations(20000);
BENCHMARK(BM_PlainVirtualLoop)->Arg(650)->Arg(4095);
BENCHMARK(BM_TickSetPass)->Arg(650)->Arg(4095);
BENCHMARK(BM_PlainVirtualLoopHalfFreed)->Arg(650)->Arg(4095);
BENCHMARK(BM_TickSetPassHalfFreed)->Arg(650)->Arg(4095);
