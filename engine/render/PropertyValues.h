// Values by shader property id, kept sorted by id (so they are walked in the order a map would
// give). The first kInline values live inside the object: a renderer's block or a material
// holds only a few of each kind, so setting a new one allocates nothing and copying one block
// into another is a plain copy. Past kInline they move to the heap together, and a cleared or
// overwritten store keeps that room for its next values.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class V, std::size_t kInline>
class PropertyValues {
public:
    using Entry = std::pair<int32_t, V>;

    PropertyValues() = default;
    PropertyValues(const PropertyValues& other) { *this = other; }
    PropertyValues& operator=(const PropertyValues& other) {
        if (this == &other) return *this;
        if (other.m_size <= kInline) {
            m_spill.clear();
            std::copy_n(other.Data(), other.m_size, m_inline.begin());
        } else {
            m_spill.assign(other.m_spill.begin(), other.m_spill.end());
        }
        m_size = other.m_size;
        return *this;
    }
    // No move: a moved-from store would have to be emptied anyway, and copying keeps both sides'
    // room where it is.

    V& operator[](int32_t id) {
        Entry* at = LowerBound(id);
        if (at != end() && at->first == id) return at->second;
        return Insert(static_cast<std::size_t>(at - begin()), id)->second;
    }
    const V* Find(int32_t id) const {
        const Entry* at =
            std::lower_bound(begin(), end(), id, [](const Entry& e, int32_t key) { return e.first < key; });
        return at != end() && at->first == id ? &at->second : nullptr;
    }
    bool Contains(int32_t id) const { return Find(id) != nullptr; }

    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    void clear() {
        m_spill.clear();
        m_size = 0;
    }

    const Entry* begin() const { return Data(); }
    const Entry* end() const { return Data() + m_size; }

private:
    // The values are in m_spill whenever it holds any, else in m_inline.
    Entry* Data() { return m_spill.empty() ? m_inline.data() : m_spill.data(); }
    const Entry* Data() const { return m_spill.empty() ? m_inline.data() : m_spill.data(); }
    Entry* begin() { return Data(); }
    Entry* end() { return Data() + m_size; }
    Entry* LowerBound(int32_t id) {
        return std::lower_bound(begin(), end(), id, [](const Entry& e, int32_t key) { return e.first < key; });
    }

    Entry* Insert(std::size_t index, int32_t id) {
        if (m_spill.empty() && m_size < kInline) {
            std::move_backward(m_inline.begin() + index, m_inline.begin() + m_size, m_inline.begin() + m_size + 1);
            m_inline[index] = Entry{id, V{}};
            ++m_size;
            return &m_inline[index];
        }
        if (m_spill.empty()) m_spill.assign(m_inline.begin(), m_inline.begin() + m_size);
        m_spill.insert(m_spill.begin() + static_cast<std::ptrdiff_t>(index), Entry{id, V{}});
        ++m_size;
        return &m_spill[index];
    }

    std::array<Entry, kInline> m_inline{};
    std::vector<Entry> m_spill;
    std::size_t m_size = 0;
};

}  // namespace engine
