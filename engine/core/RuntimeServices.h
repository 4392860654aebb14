// The services and caches of one runtime: at most one object of each type, made on first use and
// destroyed with the runtime (after its scenes, the newest first). Lookups and caches that used to
// be process-wide statics live here, so a new runtime (every test has its own) starts clean and
// nothing reads what an earlier runtime left behind.
//
//     LayerCache& cache = RuntimeServices::Of(runtime).Get<LayerCache>();
//
// T needs a default constructor. Not thread-safe, like the runtime itself.
//
// Beside what it owns, the store holds the services others answer for a while: a mission or a
// scene object provides itself as a T and withdraws when it goes; the newest provider answers,
// and withdrawing it gives the slot back to the one before. This is the one way to find a
// service: nothing walks the scenes for it and no pointer outlives the runtime.
//
//     services.Provide<ShipLookup>(this);  ...  services.Provided<ShipLookup>();  ...  Withdraw
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Runtime;

class RuntimeServices {
public:
    RuntimeServices() = default;
    ~RuntimeServices();
    RuntimeServices(const RuntimeServices&) = delete;
    RuntimeServices& operator=(const RuntimeServices&) = delete;

    static RuntimeServices& Of(Runtime& runtime);
    // The current runtime's store, or nullptr when no runtime is running.
    static RuntimeServices* Current();

    template <class T>
    T& Get() {
        const size_t id = TypeId<T>();
        if (id >= m_slots.size()) m_slots.resize(id + 1);
        if (!m_slots[id]) {
            auto holder = std::make_unique<Holder<T>>();
            T* value = &holder->value;
            m_slots[id] = value;
            m_owned.push_back(std::move(holder));
            return *value;
        }
        return *static_cast<T*>(m_slots[id]);
    }

    // nullptr while nothing has asked for a T.
    template <class T>
    T* Find() const {
        const size_t id = TypeId<T>();
        return id < m_slots.size() ? static_cast<T*>(m_slots[id]) : nullptr;
    }

    // Provided services are not owned: a provider withdraws before it goes.
    template <class T>
    void Provide(T* service) {
        if (!service) return;
        std::vector<void*>& providers = Providers(TypeId<T>());
        std::erase(providers, static_cast<void*>(service));
        providers.push_back(service);
    }
    template <class T>
    void Withdraw(const T* service) {
        const size_t id = TypeId<T>();
        if (id < m_provided.size()) std::erase(m_provided[id], static_cast<void*>(const_cast<T*>(service)));
    }
    // The newest provider still there, or nullptr.
    template <class T>
    T* Provided() const {
        const size_t id = TypeId<T>();
        if (id >= m_provided.size() || m_provided[id].empty()) return nullptr;
        return static_cast<T*>(m_provided[id].back());
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder final : HolderBase {
        T value{};
    };

    static size_t NextTypeId();
    template <class T>
    static size_t TypeId() {
        static const size_t id = NextTypeId();
        return id;
    }

    std::vector<void*>& Providers(size_t id) {
        if (id >= m_provided.size()) m_provided.resize(id + 1);
        return m_provided[id];
    }

    std::vector<void*> m_slots;                        // by type id
    std::vector<std::vector<void*>> m_provided;        // by type id, oldest provider first
    std::vector<std::unique_ptr<HolderBase>> m_owned;  // creation order
};

}  // namespace engine
