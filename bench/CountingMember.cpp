/*
 * Supplies a list member whose tick bumps its own counter, kept observable so the increment is not
 * optimised away.
 */
#include <benchmark/benchmark.h>

#include "TickLoopReference.h"

namespace bench {
namespace {

struct CountingMember : UpdateList::ManualUpdateable {
    int ticks = 0;
    void Tick() override { benchmark::DoNotOptimize(++ticks); }
};

}  // namespace

std::unique_ptr<UpdateList::ManualUpdateable> MakeCountingMember() { return std::make_unique<CountingMember>(); }

}  // namespace bench
