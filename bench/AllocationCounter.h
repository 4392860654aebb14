// Heap allocations of the whole benchmark binary, counted by its replacement operator new, so a
// benchmark can show its steady state allocates nothing.
#pragma once

#include <cstdint>

namespace bench {

uint64_t AllocationCount();

}  // namespace bench
