// Lookup of scene-wide managers: Singleton<T>::Instance() finds the first active T in the loaded
// scenes on first use and caches it; any scene unload forgets the cache unless the manager marked
// itself never destroyed. The cache is a handle, so a manager that died reads as empty.
// The first lookup reads the runtime's slot for T (engine/core/SceneSlot.h), not the scenes: a
// manager a mission lacks costs no walk of every object at each ask.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/SceneSlot.h"

namespace OstervaineCommon {

namespace detail {
// Lookup state of one manager type, kept in the runtime's service store (tests run many runtimes).
// `neverForget` keeps the cache across scene unloads once a manager marked itself never destroyed.
template <class T>
struct SingletonState {
    engine::Handle<T> s_instance;
    bool s_found = false;
    bool s_setUpHooks = false;
    bool s_markAlwaysGlobal = false;
    engine::Runtime* runtime = nullptr;

    static SingletonState& Get() {
        engine::Runtime* current = engine::Runtime::TryCurrent();
        if (!current) {
            // No runtime, no managers: a state that finds nothing, fresh on every use.
            static SingletonState none;
            none = SingletonState{};
            return none;
        }
        SingletonState& state = current->GetServices().template Get<SingletonState>();
        state.runtime = current;
        return state;
    }

    // The hook is registered once per type and runtime, and never removed.
    void SetUpHooks() {
        if (s_setUpHooks || !runtime) return;
        // The state lives in the runtime's store, so it outlives every scene of the runtime.
        runtime->OnSceneUnloaded.Subscribe([this](engine::Scene*) {
            if (!s_markAlwaysGlobal) s_found = false;
        });
        s_setUpHooks = true;
    }

    T* Instance() {
        if (s_found && !s_instance) s_found = false;  // the cached manager was destroyed
        if (!s_found && runtime) {
            T* found = engine::SceneSlot<T>::FindActive();
            s_instance = found;
            s_found = found != nullptr;
        }
        SetUpHooks();
        return s_instance.Get();
    }

    T* InstanceDontFetch() const { return s_found ? s_instance.Get() : nullptr; }
};
}  // namespace detail

template <class T>
class Singleton : public engine::SlottedComponent<T> {
public:
    static T* Instance() { return detail::SingletonState<T>::Get().Instance(); }
    static T* InstanceDontFetch() { return detail::SingletonState<T>::Get().InstanceDontFetch(); }

    static void QuickFindSingleton(T* instance) {
        auto& s = detail::SingletonState<T>::Get();
        s.s_instance = instance;
        s.s_found = true;
        s.SetUpHooks();
    }

    static void MarkSingletonNeverDestroyed(T* instance) {
        auto& s = detail::SingletonState<T>::Get();
        s.s_instance = instance;
        s.s_markAlwaysGlobal = true;
        s.s_found = true;
        s.SetUpHooks();
    }

    // For a never-destroyed manager that later scenes may bring again: the first one marks itself
    // never destroyed and survives scene loads; a later copy destroys its object and answers false.
    static bool KeepFirstNeverDestroyed(T* instance) {
        T* existing = InstanceDontFetch();
        if (existing && existing != instance) {
            engine::Runtime::Current().Destroy(&instance->GetGameObject());
            return false;
        }
        MarkSingletonNeverDestroyed(instance);
        engine::Runtime::Current().DontDestroyOnLoad(&instance->GetGameObject());
        return true;
    }
};

// The same lookup for interaction filters; forgotten by every scene unload (they are never
// marked never destroyed).
template <class T, class Base>
class SingletonInteractionFilterBase : public engine::SlottedComponent<T, Base> {
public:
    static T* Instance() { return detail::SingletonState<T>::Get().Instance(); }
    static T* InstanceDontFetch() { return detail::SingletonState<T>::Get().InstanceDontFetch(); }
};

}  // namespace OstervaineCommon
