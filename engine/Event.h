// Multicast event: handlers run in the order they subscribed.
//
// Dispatch is re-entrant and tolerates handlers that change the event under it:
//  - a handler subscribed during a dispatch first runs on the first Invoke that starts after the
//    outermost dispatch has ended (an Invoke nested inside a dispatch does not run it yet);
//  - a handler unsubscribed (or cleared) during a dispatch and not yet called is not called;
//  - a handler may destroy the event itself: the dispatch stops there.
// Removals during a dispatch only mark entries; the list is compacted when the outermost dispatch
// ends, so Invoke never copies the list and never moves a handler that is running.
// Single-threaded: subscribe, unsubscribe and invoke from one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription within its event; 0 is never a valid id.
using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&& other) noexcept : m_state(std::move(other.m_state)) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Release();
            m_state = std::move(other.m_state);
        }
        return *this;
    }
    ~Event() { Release(); }

    // An empty handler is refused (returns 0): invoking it would throw.
    SubscriptionId Subscribe(Handler handler) {
        if (!handler) return 0;
        return Add(Entry{std::move(handler)});
    }

    // Subscribes obj->fn; the pair is remembered so that the same pair can unsubscribe it.
    template <class T>
    SubscriptionId Subscribe(T* obj, void (T::*fn)(Args...)) {
        static_assert(sizeof(fn) <= kMethodSize);
        if (obj == nullptr || fn == nullptr) return 0;
        Entry entry{[obj, fn](Args... args) { (obj->*fn)(std::forward<Args>(args)...); }};
        entry.object = obj;
        entry.methodType = &MethodTypeTag<T>::tag;
        std::memcpy(entry.method, &fn, sizeof(fn));
        return Add(std::move(entry));
    }

    bool Unsubscribe(SubscriptionId id) {
        if (!m_state || id == 0) return false;
        return RemoveLast([id](const Entry& e) { return e.id == id; });
    }

    // Removes the most recent subscription of exactly this (object, member function) pair.
    template <class T>
    bool Unsubscribe(T* obj, void (T::*fn)(Args...)) {
        if (!m_state || obj == nullptr || fn == nullptr) return false;
        return RemoveLast([obj, fn](const Entry& e) {
            if (e.object != obj || e.methodType != &MethodTypeTag<T>::tag) return false;
            void (T::*stored)(Args...) = nullptr;
            std::memcpy(&stored, e.method, sizeof(stored));
            return stored == fn;
        });
    }

    void Invoke(Args... args) const {
        if (!m_state || m_state->entries.empty()) return;
        // Our own reference keeps the handlers alive if one of them destroys this event.
        const std::shared_ptr<State> state = m_state;
        DispatchScope scope(*state);
        // Entries are neither added nor erased during a dispatch, so the size and the
        // references stay put while handlers run.
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& entry = state->entries[i];
            if (entry.removed) continue;
            entry.handler(args...);
            if (state->dead) return;
        }
    }

    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    void Clear() {
        if (!m_state) return;
        State& s = *m_state;
        s.pending.clear();
        if (s.dispatchDepth == 0) {
            s.entries.clear();
            s.removedCount = 0;
            return;
        }
        for (Entry& e : s.entries) {
            if (!e.removed) {
                e.removed = true;
                ++s.removedCount;
            }
        }
    }

    // Room for `handlers` subscriptions, made ahead of the first: subscribing up to that many then
    // takes no memory beyond what a handler itself needs.
    void Reserve(std::size_t handlers) {
        if (!m_state) m_state = std::make_shared<State>();
        // During a dispatch subscriptions wait in `pending`, and `entries` must not move under
        // the running handler.
        std::vector<Entry>& list = m_state->dispatchDepth > 0 ? m_state->pending : m_state->entries;
        if (list.capacity() < handlers) list.reserve(handlers);
    }

    std::size_t Count() const {
        if (!m_state) return 0;
        return m_state->entries.size() - m_state->removedCount + m_state->pending.size();
    }

    bool Empty() const { return Count() == 0; }

private:
    struct Probe;
    // Large enough for a pointer to a member function of any class (two words on our ABI).
    static constexpr std::size_t kMethodSize = sizeof(void(Probe::*)());

    template <class T>
    struct MethodTypeTag {
        static constexpr char tag = 0;
    };

    struct Entry {
        Handler handler;
        SubscriptionId id = 0;
        // Identity of a member-function subscription; object is null for plain handlers.
        const void* object = nullptr;
        const void* methodType = nullptr;
        unsigned char method[kMethodSize] = {};
        // Unsubscribed during a dispatch; the handler may still be running, so it is kept
        // until the list is compacted.
        bool removed = false;
    };

    struct State {
        std::vector<Entry> entries;
        // Subscribed during a dispatch; joins entries when the outermost dispatch ends.
        std::vector<Entry> pending;
        SubscriptionId nextId = 1;
        std::size_t removedCount = 0;
        int dispatchDepth = 0;
        // The owning event was destroyed or assigned over during a dispatch.
        bool dead = false;
    };

    class DispatchScope {
    public:
        explicit DispatchScope(State& state) : m_state(state) { ++m_state.dispatchDepth; }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;
        ~DispatchScope() {
            if (--m_state.dispatchDepth > 0 || m_state.dead) return;
            if (m_state.removedCount > 0) {
                std::erase_if(m_state.entries, [](const Entry& e) { return e.removed; });
                m_state.removedCount = 0;
            }
            for (Entry& e : m_state.pending) m_state.entries.push_back(std::move(e));
            m_state.pending.clear();
        }

    private:
        State& m_state;
    };

    SubscriptionId Add(Entry entry) {
        if (!m_state) m_state = std::make_shared<State>();
        State& s = *m_state;
        entry.id = s.nextId++;
        const SubscriptionId id = entry.id;
        // Appending to entries during a dispatch could reallocate under a running handler.
        (s.dispatchDepth > 0 ? s.pending : s.entries).push_back(std::move(entry));
        return id;
    }

    template <class Match>
    bool RemoveLast(const Match& match) {
        State& s = *m_state;
        for (auto it = s.pending.rbegin(); it != s.pending.rend(); ++it) {
            if (match(*it)) {
                s.pending.erase(std::next(it).base());
                return true;
            }
        }
        for (auto it = s.entries.rbegin(); it != s.entries.rend(); ++it) {
            if (it->removed || !match(*it)) continue;
            if (s.dispatchDepth > 0) {
                it->removed = true;
                ++s.removedCount;
            } else {
                s.entries.erase(std::next(it).base());
            }
            return true;
        }
        return false;
    }

    void Release() noexcept {
        if (m_state) {
            m_state->dead = true;
            m_state.reset();
        }
    }

    std::shared_ptr<State> m_state;
};

}  // namespace engine
