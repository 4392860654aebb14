// A reference to an engine object that may outlive it: it reads empty once the object is deleted.
// Raw pointers are for the duration of a call only; anything stored across frames is a Handle.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {  // NOLINT: implicit on purpose, storing a pointer as a handle is the common case
        if (object) {
            m_index = object->GetSlotIndex();
            m_generation = object->GetSlotGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    // The object, or nullptr once it has been deleted (or for an empty handle).
    T* Get() const {
        Object* object = Object::FromSlot(m_index, m_generation);
        return object ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() {
        m_index = 0;
        m_generation = 0;
    }

    // Identity compare: two handles to the same object are equal even after it died.
    bool operator==(const Handle& other) const {
        return m_index == other.m_index && m_generation == other.m_generation;
    }
    bool operator==(const T* object) const { return *this == Handle(const_cast<T*>(object)); }

    // Checked conversion to a derived or related type; empty when the object is not a U.
    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

    uint32_t GetSlotIndex() const { return m_index; }
    uint32_t GetSlotGeneration() const { return m_generation; }
    uint64_t GetKey() const { return (static_cast<uint64_t>(m_generation) << 32) | m_index; }

private:
    uint32_t m_index = 0;
    uint32_t m_generation = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    size_t operator()(const engine::Handle<T>& h) const noexcept { return std::hash<uint64_t>{}(h.GetKey()); }
};
