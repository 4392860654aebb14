// The cast of a component handle to one of the interfaces its target implements, kept while the
// handle names the same object: a tick that asks every frame pays one dynamic_cast per target
// instead of one per call. A handle that is retargeted or whose target died is cast again.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

template <class I>
class CachedInterface {
public:
    CachedInterface() = default;
    // A copy belongs to another owner whose handle may name another object: it casts afresh.
    CachedInterface(const CachedInterface&) {}
    CachedInterface& operator=(const CachedInterface&) {
        m_castKey = std::numeric_limits<uint64_t>::max();
        m_cast = nullptr;
        return *this;
    }

    // Main thread only: the kept cast is written on a miss.
    I* Get(const engine::Handle<engine::Component>& handle) const {
        engine::Component* component = handle.Get();
        if (!component) return nullptr;
        if (handle.GetKey() != m_castKey) {
            m_castKey = handle.GetKey();
            m_cast = dynamic_cast<I*>(component);
        }
        return m_cast;
    }
    I* Get(engine::Component* component) const { return Get(engine::Handle<engine::Component>(component)); }

private:
    mutable uint64_t m_castKey = std::numeric_limits<uint64_t>::max();
    mutable I* m_cast = nullptr;
};
