// Lookup of scene-wide managers: Singleton<T>::Instance() finds the first active T in the loaded
// scenes on first use and caches it; any scene unload forgets the cache unless the manager marked
// itself never destroyed. The cache is a handle, so a manager that died reads as empty.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

namespace OstervaineCommon {

namespace detail {
// Static lookup state of one manager type, tied to the runtime it was built in (tests run many).
template <class T>
struct SingletonState {
    engine::Handle<T> s_instance;
    bool s_found = false;
    bool s_setUpHooks = false;
    bool s_markAlwaysGlobal = false;
    engine::Runtime* runtime = nullptr;
    uint64_t runtimeSerial = 0;

    void SyncRuntime() {
        engine::Runtime* current = engine::Runtime::TryCurrent();
        uint64_t serial = current ? current->GetSerial() : 0;
        if (serial == runtimeSerial) return;
        *this = SingletonState{};
        runtime = current;
        runtimeSerial = serial;
    }

    template <class OnUnload>
    void SetUpHooks(OnUnload onUnload) {
        if (s_setUpHooks || !runtime) return;
        runtime->OnSceneUnloaded.Subscribe([onUnload](engine::Scene*) { onUnload(); });
        s_setUpHooks = true;
    }
};
}  // namespace detail

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        auto& s = State();
        s.SyncRuntime();
        if (s.s_found && !s.s_instance) s.s_found = false;  // the cached manager was destroyed
        if (!s.s_found && s.runtime) {
            T* found = s.runtime->template FindObjectOfType<T>();
            s.s_instance = found;
            s.s_found = found != nullptr;
        }
        s.SetUpHooks(&UnloadScene);
        return s.s_instance.Get();
    }

    static T* InstanceDontFetch() {
        auto& s = State();
        s.SyncRuntime();
        return s.s_found ? s.s_instance.Get() : nullptr;
    }

    static void QuickFindSingleton(T* instance) {
        auto& s = State();
        s.SyncRuntime();
        s.s_instance = instance;
        s.s_found = true;
        s.SetUpHooks(&UnloadScene);
    }

    static void MarkSingletonNeverDestroyed(T* instance) {
        auto& s = State();
        s.SyncRuntime();
        s.s_instance = instance;
        s.s_markAlwaysGlobal = true;
        s.s_found = true;
        s.SetUpHooks(&UnloadScene);
    }

private:
    static void UnloadScene() {
        auto& s = State();
        if (!s.s_markAlwaysGlobal) s.s_found = false;
    }

    static detail::SingletonState<T>& State() {
        static detail::SingletonState<T> state;
        return state;
    }
};

// The same lookup for interaction filters; forgotten by every scene unload.
template <class T, class Base>
class SingletonInteractionFilterBase : public Base {
public:
    static T* Instance() {
        auto& s = State();
        s.SyncRuntime();
        if (s.s_found && !s.s_instance) s.s_found = false;
        if (!s.s_found && s.runtime) {
            T* found = s.runtime->template FindObjectOfType<T>();
            s.s_instance = found;
            s.s_found = found != nullptr;
        }
        s.SetUpHooks(&UnloadScene);
        return s.s_instance.Get();
    }

    static T* InstanceDontFetch() {
        auto& s = State();
        s.SyncRuntime();
        return s.s_found ? s.s_instance.Get() : nullptr;
    }

private:
    static void UnloadScene() { State().s_found = false; }

    static detail::SingletonState<T>& State() {
        static detail::SingletonState<T> state;
        return state;
    }
};

}  // namespace OstervaineCommon
