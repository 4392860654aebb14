/*
 * Replaces the global operator new and delete with malloc and free, so that allocations made
 * through them raise one atomic counter. While tracing is on, the same path also stores the raw
 * call stack in a fixed block. An exit handler later resolves the kept stacks to module offsets
 * and writes them as text. TraceAllocations creates the block, so it has to succeed once before
 * any stack is kept.
 */
#include "AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
std::atomic<uint64_t> g_allocations{0};

// The trace keeps raw stacks in one block taken from malloc, so recording never goes back
// through operator new.
constexpr int kTraceDepth = 28;
constexpr size_t kTraceCapacity = 1 << 16;
struct TracedStack {
    int depth;
    void* frames[kTraceDepth];
};
std::atomic<bool> g_tracing{false};
TracedStack* g_stacks = nullptr;
std::atomic<size_t> g_traced{0};
// Breaks recursion: if backtrace allocates, operator new comes back into Record on the same thread
// and returns at once. That inner allocation is still counted.
thread_local bool t_inTrace = false;

void Record() {
    if (t_inTrace) return;
    t_inTrace = true;
    // Each thread claims its own slot, and the index runs on past the capacity, so the total stays
    // right after the block is full.
    const size_t index = g_traced.fetch_add(1, std::memory_order_relaxed);
    if (index < kTraceCapacity) g_stacks[index].depth = backtrace(g_stacks[index].frames, kTraceDepth);
    t_inTrace = false;
}

void WriteTrace() {
    const char* path = std::getenv("VELTRANIX_ALLOCATION_TRACE");
    FILE* out = path ? std::fopen(path, "w") : nullptr;
    if (!out) return;
    const size_t count = std::min(g_traced.load(), kTraceCapacity);
    std::fprintf(out, "# %zu allocations traced (%zu kept)\n", g_traced.load(), count);
    for (size_t i = 0; i < count; ++i) {
        // Frame 0 is Record, frame 1 operator new: the caller starts at 2.
        for (int f = 2; f < g_stacks[i].depth; ++f) {
            Dl_info info{};
            void* address = g_stacks[i].frames[f];
            // A return address points just after the call; taking off one lands inside the call
            // instruction, so address 0x1235 in a module at 0x1000 prints as 0x234.
            if (dladdr(address, &info) && info.dli_fname)
                std::fprintf(
                    out, "%s%s+%#lx", f > 2 ? " " : "", info.dli_fname,
                    static_cast<unsigned long>(static_cast<char*>(address) - static_cast<char*>(info.dli_fbase) - 1));
        }
        std::fputc('\n', out);
    }
    std::fclose(out);
}

void CountOne() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_tracing.load(std::memory_order_relaxed)) Record();
}
}  // namespace

// The replacement pair is malloc/free on both sides; g++ cannot see that through inlining and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    CountOne();
    // malloc(0) may return null, which would look like a failure, so a zero size asks for one
    // byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    CountOne();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

void TraceAllocations(bool on) {
    if (on && !g_stacks) {
        if (!std::getenv("VELTRANIX_ALLOCATION_TRACE")) return;
        g_stacks = static_cast<TracedStack*>(std::calloc(kTraceCapacity, sizeof(TracedStack)));
        if (!g_stacks) return;
        void* warm[2];
        backtrace(warm, 2);  // the unwinder loads itself, and allocates, on its first use
        std::atexit(WriteTrace);
    }
    // Without the variable or the block this stays off, so Record can use g_stacks unchecked.
    if (g_stacks) g_tracing.store(on, std::memory_order_relaxed);
}

}  // namespace bench
