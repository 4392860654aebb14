// An ordered list with a membership set: constant-time Contains, each element held once.
// Elements are pointers or engine handles; RemoveNulls drops the ones that became empty.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "engine/core/Handle.h"

namespace detail {
// Chooses the test at compile time, so T must be a raw pointer or a type with IsAlive().
template <class T>
bool IsEmptyEntry(const T& t) {
    if constexpr (std::is_pointer_v<T>)
        return t == nullptr;
    else
        return !t.IsAlive();
}
}  // namespace detail

// The vector gives order and indexing, the set gives membership, and every change must reach both
// as well as the count. T needs a std::hash and equality for the set. Removing one element costs a
// linear search and a shift of those after it.
template <class T>
class FastUniqueList {
public:
    void Add(const T& t) {
        if (m_count > 0 && m_hashList.count(t)) return;
        m_list.push_back(t);
        m_hashList.insert(t);
        ++m_count;
    }

    void Remove(const T& t) {
        // RemoveAt passes a reference into m_list itself, so t must not be read after the list
        // erase, which moves the next element into that place.
        if (m_count == 0 || !m_hashList.count(t)) return;
        m_hashList.erase(t);
        m_list.erase(std::find(m_list.begin(), m_list.end(), t));
        --m_count;
    }

    void RemoveAt(int index) {
        if (index >= 0 && index < m_count) Remove(m_list[static_cast<size_t>(index)]);
    }

    void RemoveNulls() {
        for (size_t i = 0; i < m_list.size();) {
            if (detail::IsEmptyEntry(m_list[i])) {
                // The set entry has to go first, while m_list[i] still names the empty element.
                m_hashList.erase(m_list[i]);
                m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(i));
                --m_count;
            } else {
                // The index advances only when nothing was erased; after an erase the next element
                // already sits at i.
                ++i;
            }
        }
    }

    void Clear() {
        m_list.clear();
        m_hashList.clear();
        m_count = 0;
    }

    bool Contains(const T& t) const { return m_count > 0 && m_hashList.count(t) != 0; }
    int Count() const { return m_count; }

    const T& GetAtIndex(int i) const {
        if (i < 0 || i >= m_count) throw std::out_of_range("Out of bounds");
        return m_list[static_cast<size_t>(i)];
    }

    // `sortFunc(a, b)` answers a negative number when a goes first, 0 when equal.
    void Sort(const std::function<int(const T&, const T&)>& sortFunc) {
        // Elements that compare equal may end up in any order. The set holds no order, so it needs
        // no change.
        std::sort(m_list.begin(), m_list.end(), [&](const T& a, const T& b) { return sortFunc(a, b) < 0; });
    }

    typename std::vector<T>::const_iterator begin() const { return m_list.begin(); }
    typename std::vector<T>::const_iterator end() const { return m_list.end(); }

private:
    std::vector<T> m_list;
    std::unordered_set<T> m_hashList;
    int m_count = 0;
};
