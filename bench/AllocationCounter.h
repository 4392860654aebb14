// Heap allocations of the whole benchmark binary, counted by its replacement operator new, so a
// benchmark can show its steady state allocates nothing.
#pragma once

#include <cstdint>

namespace bench {

uint64_t AllocationCount();

// Where the counted allocations come from. Off unless the environment names a file in
// VELTRANIX_ALLOCATION_TRACE: then, while a benchmark has tracing on, each allocation's call stack
// is kept, and at exit the stacks go to that file, most frequent first, as module offsets for
// addr2line (bench/allocation_trace.py folds them by caller).
void TraceAllocations(bool on);

}  // namespace bench
