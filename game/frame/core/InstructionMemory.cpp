#include "game/frame/core/InstructionMemory.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(VX_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>

#include <vector>
// A block on a free list is poisoned, so a use after release is still caught under the sanitizer.
#define VX_POISON_BLOCK(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define VX_UNPOISON_BLOCK(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
namespace {
// The leak checker follows no pointer stored in poisoned memory, so a free list chained through
// poisoned blocks would read as leaked: every block made is also listed here.
void KeepReachable(void* block) {
    static auto* blocks = new std::vector<void*>;
    blocks->push_back(block);
}
}  // namespace
#else
#define VX_POISON_BLOCK(p, n) ((void)(p), (void)(n))
#define VX_UNPOISON_BLOCK(p, n) ((void)(p), (void)(n))
namespace {
void KeepReachable(void*) {}
}  // namespace
#endif

InstructionMemory& InstructionMemory::Get() {
    // Trivially destroyed, so instructions released while statics are torn down still find it.
    static InstructionMemory memory;
    return memory;
}

void* InstructionMemory::Allocate(std::size_t bytes) {
    m_lastBlockBytes = bytes;
    const std::size_t sizeClass = SizeClass(bytes);
    if (sizeClass >= m_freeLists.size()) return ::operator new(bytes);
    const std::size_t blockBytes = sizeClass * c_granule;
    FreeBlock* block = m_freeLists[sizeClass];
    if (!block) {
        void* made = ::operator new(blockBytes);
        KeepReachable(made);
        return made;
    }
    VX_UNPOISON_BLOCK(block, blockBytes);
    m_freeLists[sizeClass] = block->m_next;
    return block;
}

void InstructionMemory::Release(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    const std::size_t sizeClass = SizeClass(bytes);
    if (sizeClass >= m_freeLists.size()) {
        ::operator delete(block);
        return;
    }
    auto* freed = ::new (block) FreeBlock{m_freeLists[sizeClass]};
    m_freeLists[sizeClass] = freed;
    VX_POISON_BLOCK(block, sizeClass * c_granule);
}

void InstructionMemory::ReserveBlocks(std::size_t bytes, int count) {
    const std::size_t sizeClass = SizeClass(bytes);
    if (sizeClass >= m_freeLists.size()) return;  // made from the heap each time anyway
    m_blocksReserved[sizeClass] += count;
    // Counted apart from the blocks made on demand: those are in use by others (of any type of
    // this size), so they cannot stand for room kept.
    while (m_blocksMadeForReserve[sizeClass] < m_blocksReserved[sizeClass]) {
        ++m_blocksMadeForReserve[sizeClass];
        void* made = ::operator new(sizeClass* c_granule);
        KeepReachable(made);
        Release(made, bytes);
    }
}
