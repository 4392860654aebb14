// Built navigation meshes by the hash of their source, so the same floor is built once: in
// memory for this run, and in a folder (when one is set) for the next start. Files are named by
// the hash alone ("<16 hex digits>.navmesh") and checked when read; a damaged or foreign file is
// rebuilt and replaced, never trusted. Failed builds are remembered too, with their reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/navigation/NavMeshBuilder.h"

namespace engine {

class NavMeshCache {
public:
    void SetDirectory(std::filesystem::path directory) { m_directory = std::move(directory); }
    // The folder every new runtime's cache starts with (the game sets it from its data folder;
    // tests leave it empty, so they write nothing).
    static void SetDefaultDirectory(std::filesystem::path directory);
    static const std::filesystem::path& GetDefaultDirectory();
    const std::filesystem::path& GetDirectory() const { return m_directory; }

    // The mesh for this source, built only when neither memory nor the folder has it; null with
    // `error` set when the source gives no mesh.
    std::shared_ptr<const NavMeshData> GetOrBuild(const NavMeshSource& source, std::string& error);

    // Real builds so far (not answers from memory or the folder).
    int GetBuildCount() const { return m_buildCount; }
    void Clear();

private:
    std::shared_ptr<const NavMeshData> ReadFile(uint64_t hash) const;
    void WriteFile(const NavMeshData& data) const;
    std::filesystem::path FileFor(uint64_t hash) const;

    std::filesystem::path m_directory;
    std::unordered_map<uint64_t, std::shared_ptr<const NavMeshData>> m_built;
    std::unordered_map<uint64_t, std::string> m_failed;
    int m_buildCount = 0;
};

}  // namespace engine
