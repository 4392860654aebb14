#include "engine/navigation/NavMeshBuildAhead.h"

namespace engine {

NavMeshBuildAhead::NavMeshBuildAhead(NavMeshSource source) : m_source(std::move(source)), m_hash(m_source.Hash()) {}

void NavMeshBuildAhead::Run() noexcept {
    std::shared_ptr<const NavMeshData> built;
    std::string error;
    bool usable = false;
    try {
        built = NavMeshBuilder::Build(m_source, error);
        usable = true;
    } catch (...) {
        // Out of memory on the thread: the loader builds it again itself.
    }
    {
        std::lock_guard lock(m_mutex);
        m_built = std::move(built);
        m_error = std::move(error);
        m_usable = usable;
        m_done = true;
        m_source = {};  // the loader has its own copy
    }
    m_finished.notify_all();
}

bool NavMeshBuildAhead::Wait(std::shared_ptr<const NavMeshData>& built, std::string& error) {
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return m_done; });
    if (!m_usable) return false;
    built = m_built;
    error = m_error;
    return true;
}

}  // namespace engine
