// Component look-ups for a final class, matched on the exact type instead of cast: a tick that
// finds the same component every frame pays a type comparison per component instead of a
// dynamic_cast. Same answers as GameObject::GetComponent and GetComponentInParent, which a final
// class guarantees (no derived class could be found by the cast and missed here).
#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/core/GameObject.h"

template <class T>
T* ExactComponent(const engine::GameObject& object) {
    static_assert(std::is_final_v<T>, "only a final class is found by its exact type");
    for (const auto& component : object.GetComponents())
        if (typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
    return nullptr;
}

// The nearest up from `object` (itself first).
template <class T>
T* ExactComponentInParent(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o; o = o->GetParent())
        if (T* found = ExactComponent<T>(*o)) return found;
    return nullptr;
}
