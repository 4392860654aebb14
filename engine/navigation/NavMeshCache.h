// Built navigation meshes by the hash of their source, so the same floor is built once: in
// memory for this run, and in a folder (when one is set) for the next start. Files are named by
// the hash alone ("<16 hex digits>.navmesh") and checked completely when read: the data folder is
// the player's, and Detour trusts every byte it is given. A damaged or foreign file is rebuilt
// and replaced with a warning, never trusted. Failed builds are remembered too, with their reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/navigation/NavMeshBuilder.h"

namespace engine {

class NavMeshBuildAhead;

class NavMeshCache {
public:
    void SetDirectory(std::filesystem::path directory) { m_directory = std::move(directory); }
    // The folder every new runtime's cache starts with (the game sets it from its data folder;
    // tests leave it empty, so they write nothing).
    static void SetDefaultDirectory(std::filesystem::path directory);
    static const std::filesystem::path& GetDefaultDirectory();
    const std::filesystem::path& GetDirectory() const { return m_directory; }

    // The mesh for this source, built only when neither memory nor the folder has it; null with
    // `error` set when the source gives no mesh. A build started ahead (`ahead`) is waited for and
    // taken in place of the build when it was of this very source.
    std::shared_ptr<const NavMeshData> GetOrBuild(const NavMeshSource& source, std::string& error,
                                                  NavMeshBuildAhead* ahead = nullptr);

    // A cache file's bytes: a header naming the source's hash and agent type, then the tile
    // bytes, all under a checksum.
    static std::vector<uint8_t> Encode(const NavMeshData& data);
    // The mesh held in a cache file for the source of `hash`, checked completely before it is
    // answered (header, checksum, every count and index of the tile, Detour's own acceptance);
    // null with `problem` saying what is wrong otherwise.
    static std::shared_ptr<const NavMeshData> Decode(const std::vector<uint8_t>& bytes, uint64_t hash,
                                                     std::string& problem);

    // Real builds so far (not answers from memory or the folder).
    int GetBuildCount() const { return m_buildCount; }
    // Of those, the ones taken from a build started ahead.
    int GetBuiltAheadCount() const { return m_builtAheadCount; }
    void Clear();

private:
    std::shared_ptr<const NavMeshData> ReadFile(uint64_t hash) const;
    void WriteFile(const NavMeshData& data) const;
    std::filesystem::path FileFor(uint64_t hash) const;

    std::filesystem::path m_directory;
    std::unordered_map<uint64_t, std::shared_ptr<const NavMeshData>> m_built;
    std::unordered_map<uint64_t, std::string> m_failed;
    int m_buildCount = 0;
    int m_builtAheadCount = 0;
};

}  // namespace engine
