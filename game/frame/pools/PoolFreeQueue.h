// A pool's free instances, oldest first, in one vector that keeps its storage: taking the oldest
// only moves a start index, and the taken front is dropped when a return would otherwise grow the
// vector, so instances going round a pool allocate nothing once it has held its most.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class PoolFreeQueue {
public:
    using Item = engine::Handle<engine::GameObject>;
    using const_iterator = std::vector<Item>::const_iterator;

    bool empty() const { return m_start == m_items.size(); }
    size_t size() const { return m_items.size() - m_start; }
    const Item& front() const { return m_items[m_start]; }
    const_iterator begin() const { return m_items.begin() + static_cast<std::ptrdiff_t>(m_start); }
    const_iterator end() const { return m_items.end(); }

    void pop_front() {
        m_items[m_start++] = Item();
        if (m_start == m_items.size()) clear();
    }
    void emplace_back(engine::GameObject* object) {
        if (m_start > 0 && m_items.size() == m_items.capacity()) DropTaken();
        m_items.emplace_back(object);
    }
    void clear() {
        m_items.clear();
        m_start = 0;
    }
    void Remove(const Item& item) {
        DropTaken();
        m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
    }

private:
    void DropTaken() {
        m_items.erase(m_items.begin(), m_items.begin() + static_cast<std::ptrdiff_t>(m_start));
        m_start = 0;
    }

    std::vector<Item> m_items;
    size_t m_start = 0;
};
