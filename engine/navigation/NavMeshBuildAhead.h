// A navigation mesh build started ahead of its geometry's load, on a content read-ahead thread,
// from the fields the file held when it was read: the build is pure given its source, and the
// largest part of a ship's load. The geometry hands it to the cache at OnLoaded, which waits for
// it and takes it only for the very source the geometry loaded (by hash); otherwise, or when the
// build could not run, the mesh is built in place as before.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/navigation/NavMeshBuilder.h"

namespace engine {

class NavMeshBuildAhead {
public:
    explicit NavMeshBuildAhead(NavMeshSource source);

    uint64_t GetSourceHash() const { return m_hash; }
    // Builds; never throws (a build that cannot finish leaves the result unusable).
    void Run() noexcept;
    // Waits for Run. False when the build could not run; else the build's answer (the mesh, or
    // null with `error`), the same as NavMeshBuilder::Build of the source.
    bool Wait(std::shared_ptr<const NavMeshData>& built, std::string& error);

private:
    NavMeshSource m_source;
    const uint64_t m_hash;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    bool m_usable = false;
    std::shared_ptr<const NavMeshData> m_built;
    std::string m_error;
};

}  // namespace engine
