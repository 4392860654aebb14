// The services and caches of one runtime: at most one object of each type, made on first use and
// destroyed with the runtime (after its scenes, the newest first). Lookups and caches that used to
// be process-wide statics live here, so a new runtime (every test has its own) starts clean and
// nothing reads what an earlier runtime left behind.
//
//     LayerCache& cache = RuntimeServices::Of(runtime).Get<LayerCache>();
//
// T needs a default constructor. Not thread-safe, like the runtime itself.
#pragma once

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

    std::vector<void*> m_slots;                        // by type id
    std::vector<std::unique_ptr<HolderBase>> m_owned;  // creation order
};

}  // namespace engine
