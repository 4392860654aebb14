#include "engine/navigation/NavMeshCache.h"

#include <DetourNavMesh.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/platform/FileIO.h"

namespace engine {

namespace {
constexpr char kMagic[8] = {'V', 'X', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr uint32_t kFileVersion = 1;
constexpr uint64_t kMaxFileBytes = 256ull * 1024 * 1024;

struct FileHeader {
    char magic[8];
    uint32_t version;
    int32_t agentTypeID;
    uint64_t hash;
    uint64_t size;
};

// The tile data starts with Detour's own header: its magic and version must match this build.
bool LooksLikeTile(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < sizeof(dtMeshHeader)) return false;
    dtMeshHeader header;
    std::memcpy(&header, bytes.data(), sizeof(header));
    return header.magic == DT_NAVMESH_MAGIC && header.version == DT_NAVMESH_VERSION;
}
}  // namespace

namespace {
std::filesystem::path& DefaultDirectory() {
    static std::filesystem::path directory;
    return directory;
}
}  // namespace

void NavMeshCache::SetDefaultDirectory(std::filesystem::path directory) { DefaultDirectory() = std::move(directory); }
const std::filesystem::path& NavMeshCache::GetDefaultDirectory() { return DefaultDirectory(); }

std::shared_ptr<const NavMeshData> NavMeshCache::GetOrBuild(const NavMeshSource& source, std::string& error) {
    error.clear();
    const uint64_t hash = source.Hash();
    if (auto it = m_built.find(hash); it != m_built.end()) return it->second;
    if (auto it = m_failed.find(hash); it != m_failed.end()) {
        error = it->second;
        return nullptr;
    }
    if (std::shared_ptr<const NavMeshData> stored = ReadFile(hash)) {
        m_built.emplace(hash, stored);
        return stored;
    }
    ++m_buildCount;
    std::shared_ptr<const NavMeshData> built = NavMeshBuilder::Build(source, error);
    if (!built) {
        m_failed.emplace(hash, error);
        return nullptr;
    }
    m_built.emplace(hash, built);
    WriteFile(*built);
    return built;
}

void NavMeshCache::Clear() {
    m_built.clear();
    m_failed.clear();
}

std::filesystem::path NavMeshCache::FileFor(uint64_t hash) const {
    char name[32];
    std::snprintf(name, sizeof(name), "%016llx.navmesh", static_cast<unsigned long long>(hash));
    return m_directory / name;
}

std::shared_ptr<const NavMeshData> NavMeshCache::ReadFile(uint64_t hash) const {
    if (m_directory.empty()) return nullptr;
    const std::filesystem::path path = FileFor(hash);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    FileHeader header{};
    auto data = std::make_shared<NavMeshData>();
    bool good = static_cast<bool>(in.read(reinterpret_cast<char*>(&header), sizeof(header))) &&
                std::memcmp(header.magic, kMagic, sizeof(kMagic)) == 0 && header.version == kFileVersion &&
                header.hash == hash && header.size > 0 && header.size <= kMaxFileBytes;
    if (good) {
        data->bytes.resize(header.size);
        good = static_cast<bool>(
                   in.read(reinterpret_cast<char*>(data->bytes.data()), static_cast<std::streamsize>(header.size))) &&
               in.peek() == std::char_traits<char>::eof() && LooksLikeTile(data->bytes);
    }
    if (!good) {
        Log::Warning("Navigation mesh cache file " + path.string() + " is damaged or out of date: rebuilding it");
        return nullptr;
    }
    data->hash = hash;
    data->agentTypeID = header.agentTypeID;
    return data;
}

void NavMeshCache::WriteFile(const NavMeshData& data) const {
    if (m_directory.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(m_directory, ec);
    const std::filesystem::path path = FileFor(data.hash);
    const std::filesystem::path temporary = engine::FileIO::TemporaryPathFor(path);
    FileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof(kMagic));
    header.version = kFileVersion;
    header.agentTypeID = data.agentTypeID;
    header.hash = data.hash;
    header.size = data.bytes.size();
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof(header));
        out.write(reinterpret_cast<const char*>(data.bytes.data()), static_cast<std::streamsize>(data.bytes.size()));
        if (!out.flush()) {
            Log::Warning("Navigation mesh cache file " + temporary.string() + " could not be written");
            std::filesystem::remove(temporary, ec);
            return;
        }
    }
    // Replace in one step, so a reader never sees half a file.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        Log::Warning("Navigation mesh cache file " + path.string() + " could not be replaced: " + ec.message());
        std::filesystem::remove(temporary, ec);
    }
}

}  // namespace engine
