// Memory for instructions. Brains make an instruction each time they decide and drop it when it
// ends, every second or so per character; the blocks handed back wait on a free list per size and
// are handed out again, so once a fight has been under way for a moment making one allocates
// nothing. Each instruction is still constructed afresh in the block and destroyed when released:
// only the memory is reused, never an object's state.
//
// One per process, like the object pools, and used from the main thread only (instructions are
// made, run and released there). Blocks are kept until the process ends; their number is the most
// instructions of a size ever alive at once.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

class InstructionMemory {
public:
    static InstructionMemory& Get();

    void* Allocate(std::size_t bytes);
    void Release(void* block, std::size_t bytes) noexcept;

    // Keeps blocks ready for `count` more (or, negative, fewer) instructions of type T alive at
    // once: a character keeps room for the one it needs when it falls, made at set-up rather than
    // mid-fight. Blocks are made for reservations up to the most ever reserved, besides those made
    // on demand, and never freed.
    template <class T>
    void Reserve(int count);

private:
    template <class T>
    static std::size_t BlockBytes();
    void ReserveBlocks(std::size_t bytes, int count);

    struct FreeBlock {
        FreeBlock* m_next;
    };
    static constexpr std::size_t c_granule = alignof(std::max_align_t);
    static constexpr std::size_t c_largestKept = 2048;  // anything bigger comes from the heap each time
    static std::size_t SizeClass(std::size_t bytes) { return bytes == 0 ? 1 : (bytes + c_granule - 1) / c_granule; }

    std::array<FreeBlock*, c_largestKept / c_granule + 1> m_freeLists{};
    std::array<int, c_largestKept / c_granule + 1> m_blocksMadeForReserve{};
    std::array<int, c_largestKept / c_granule + 1> m_blocksReserved{};
    std::size_t m_lastBlockBytes = 0;
};

// The allocator std::allocate_shared uses for instructions; it carries nothing of its own.
template <class T>
class InstructionAllocator {
public:
    using value_type = T;

    InstructionAllocator() = default;
    template <class U>
    InstructionAllocator(const InstructionAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "instruction memory is only max_align_t aligned");
        return static_cast<T*>(InstructionMemory::Get().Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { InstructionMemory::Get().Release(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const InstructionAllocator<U>&) const noexcept {
        return true;
    }
};

// Makes an instruction as std::make_shared would, in recycled memory.
template <class T, class... Args>
std::shared_ptr<T> MakeInstruction(Args&&... args) {
    return std::allocate_shared<T>(InstructionAllocator<T>{}, std::forward<Args>(args)...);
}

// What one instruction of type T takes, header and all: measured once by making a stand-in of T's
// size and alignment (its block is laid out as T's), so no T is made to find out.
template <class T>
std::size_t InstructionMemory::BlockBytes() {
    static const std::size_t bytes = [] {
        struct alignas(T) StandIn {
            unsigned char m_bytes[sizeof(T)];
        };
        (void)MakeInstruction<StandIn>();
        return Get().m_lastBlockBytes;
    }();
    return bytes;
}

template <class T>
void InstructionMemory::Reserve(int count) {
    ReserveBlocks(BlockBytes<T>(), count);
}
