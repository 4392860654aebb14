// Which slot each member of a tick set holds, by member address. Open addressing in one array:
// members join and leave with every use of a pooled object, and a table of nodes would cost an
// allocation for every join past the most it ever held; this one allocates only when it doubles.
// A null member is a valid key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <class Key>
class MemberSlotTable {
public:
    bool Contains(const Key* key) const { return FindIndex(key) != kAbsent; }
    size_t Size() const { return m_count; }

    // The key must not be in the table yet.
    void Insert(Key* key, uint32_t slot) {
        if ((m_count + 1) * 2 > m_entries.size()) Grow();
        size_t i = Home(key);
        while (m_entries[i].slot != kEmpty) i = (i + 1) & Mask();
        m_entries[i] = Entry{key, slot};
        ++m_count;
    }

    // Takes the key out, giving the slot it held; false if it was not in.
    bool Erase(const Key* key, uint32_t& slot) {
        size_t i = FindIndex(key);
        if (i == kAbsent) return false;
        slot = m_entries[i].slot;
        // Backward shift: entries after the hole that could sit in it move up, so no probe ever
        // stops early at a hole left by an erase.
        for (size_t j = (i + 1) & Mask(); m_entries[j].slot != kEmpty; j = (j + 1) & Mask()) {
            const size_t home = Home(m_entries[j].key);
            const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (stays) continue;
            m_entries[i] = m_entries[j];
            i = j;
        }
        m_entries[i].slot = kEmpty;
        --m_count;
        return true;
    }

    template <class F>
    void ForEachKey(F&& f) const {
        for (const Entry& e : m_entries)
            if (e.slot != kEmpty) f(e.key);
    }

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;
    static constexpr size_t kAbsent = SIZE_MAX;
    struct Entry {
        Key* key = nullptr;
        uint32_t slot = kEmpty;
    };

    size_t Mask() const { return m_entries.size() - 1; }
    size_t Home(const Key* key) const {
        // Fibonacci hashing of the address: its low bits are alignment, always the same.
        const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key));
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & Mask();
    }
    size_t FindIndex(const Key* key) const {
        if (m_entries.empty()) return kAbsent;
        for (size_t i = Home(key);; i = (i + 1) & Mask()) {
            if (m_entries[i].slot == kEmpty) return kAbsent;
            if (m_entries[i].key == key) return i;
        }
    }
    void Grow() {
        std::vector<Entry> old;
        old.swap(m_entries);
        m_entries.assign(old.empty() ? 16 : old.size() * 2, Entry{});
        m_count = 0;
        for (const Entry& e : old)
            if (e.slot != kEmpty) Insert(e.key, e.slot);
    }

    std::vector<Entry> m_entries;  // a power of two in size, at most half full
    size_t m_count = 0;
};
