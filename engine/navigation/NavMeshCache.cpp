/*
 * Answers a source with its built mesh, looked up by the source's hash: first in memory, then in
 * the cache directory, then by building. Good results go to memory and disk, failures to memory
 * only. A stored file is used only after Decode has passed it, and a bad one costs a warning and a
 * rebuild, not an error to the caller. The maps are used without a lock here, so calls to
 * GetOrBuild and Clear must not overlap. With an empty directory the cache works in memory alone.
 */
#include "engine/navigation/NavMeshCache.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildAhead.h"
#include "engine/navigation/NavMeshTileCheck.h"
#include "engine/platform/FileIO.h"

namespace engine {

namespace {
constexpr char kMagic[8] = {'V', 'X', 'N', 'A', 'V', 'M', 'S', 'H'};
// 2: a checksum of the header and the tile bytes.
constexpr uint32_t kFileVersion = 2;
constexpr uint64_t kMaxFileBytes = 256ull * 1024 * 1024;

// Written to disk as it lies in memory: 40 bytes without padding, in the machine's byte order. A
// change to the fields or their order needs a new kFileVersion, or old files would be misread.
struct FileHeader {
    char magic[8];
    uint32_t version;
    int32_t agentTypeID;
    uint64_t hash;
    uint64_t size;
    uint64_t checksum;  // Checksum() of the fields above and the tile bytes
};

// FNV-1a: each step is a bijection of the running value, so any one changed byte (a flipped bit
// on disk) changes the result.
struct Fnv {
    uint64_t h = 14695981039346656037ull;
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    template <typename T>
    void Value(const T& value) {
        Bytes(&value, sizeof(value));
    }
};

// Hashes field by field, leaving out the magic, which Decode compares directly, and the checksum
// itself. Encode and Decode both rely on this order.
uint64_t Checksum(const FileHeader& header, const std::vector<uint8_t>& bytes) {
    Fnv f;
    f.Value(header.version);
    f.Value(header.agentTypeID);
    f.Value(header.hash);
    f.Value(header.size);
    if (!bytes.empty()) f.Bytes(bytes.data(), bytes.size());
    return f.h;
}
}  // namespace

namespace {
// Made on the first call, so it can be set during static initialisation.
std::filesystem::path& DefaultDirectory() {
    static std::filesystem::path directory;
    return directory;
}
}  // namespace

void NavMeshCache::SetDefaultDirectory(std::filesystem::path directory) { DefaultDirectory() = std::move(directory); }
const std::filesystem::path& NavMeshCache::GetDefaultDirectory() { return DefaultDirectory(); }

std::shared_ptr<const NavMeshData> NavMeshCache::GetOrBuild(const NavMeshSource& source, std::string& error,
                                                            NavMeshBuildAhead* ahead) {
    error.clear();
    const uint64_t hash = source.Hash();
    if (auto it = m_built.find(hash); it != m_built.end()) return it->second;
    // A source that gave no mesh gives none again, so the kept message is returned without a
    // second build.
    if (auto it = m_failed.find(hash); it != m_failed.end()) {
        error = it->second;
        return nullptr;
    }
    if (std::shared_ptr<const NavMeshData> stored = ReadFile(hash)) {
        m_built.emplace(hash, stored);
        return stored;
    }
    ++m_buildCount;
    std::shared_ptr<const NavMeshData> built;
    // The hash is compared first, so a build for another source is not waited for. A true Wait
    // with a null mesh is still an answer: the failure is recorded below and counted as built
    // ahead.
    if (ahead && ahead->GetSourceHash() == hash && ahead->Wait(built, error))
        ++m_builtAheadCount;
    else
        built = NavMeshBuilder::Build(source, error);
    if (!built) {
        m_failed.emplace(hash, error);
        return nullptr;
    }
    m_built.emplace(hash, built);
    WriteFile(*built);
    return built;
}

// Forgets failures too, so they are tried again. Files stay, and the next GetOrBuild may answer
// from them; the counts go on.
void NavMeshCache::Clear() {
    m_built.clear();
    m_failed.clear();
}

std::filesystem::path NavMeshCache::FileFor(uint64_t hash) const {
    char name[32];
    // Sixteen hex digits, padded with zeros: hash 255 gives 00000000000000ff.navmesh, 24
    // characters and the terminator.
    std::snprintf(name, sizeof(name), "%016llx.navmesh", static_cast<unsigned long long>(hash));
    return m_directory / name;
}

std::vector<uint8_t> NavMeshCache::Encode(const NavMeshData& data) {
    FileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof(kMagic));
    header.version = kFileVersion;
    header.agentTypeID = data.agentTypeID;
    header.hash = data.hash;
    header.size = data.bytes.size();
    // Last, since it covers the four fields set above it.
    header.checksum = Checksum(header, data.bytes);
    std::vector<uint8_t> bytes(sizeof(header) + data.bytes.size());
    std::memcpy(bytes.data(), &header, sizeof(header));
    if (!data.bytes.empty()) std::memcpy(bytes.data() + sizeof(header), data.bytes.data(), data.bytes.size());
    return bytes;
}

std::shared_ptr<const NavMeshData> NavMeshCache::Decode(const std::vector<uint8_t>& bytes, uint64_t hash,
                                                        std::string& problem) {
    problem.clear();
    FileHeader header{};
    if (bytes.size() >= sizeof(header)) std::memcpy(&header, bytes.data(), sizeof(header));
    // The length test comes first in the chain: it guarantees that the later subtraction of the
    // header size cannot wrap below zero. A file of 140 bytes must state a size of 100.
    if (bytes.size() < sizeof(header) || std::memcmp(header.magic, kMagic, sizeof(kMagic)) != 0)
        problem = "not a cache file";
    else if (header.version != kFileVersion)
        problem = "of another version";
    else if (header.hash != hash)
        problem = "of other geometry";
    else if (header.size == 0 || header.size != bytes.size() - sizeof(header))
        problem = "of the wrong length";
    if (!problem.empty()) return nullptr;
    auto data = std::make_shared<NavMeshData>();
    data->hash = hash;
    data->agentTypeID = header.agentTypeID;
    data->bytes.assign(bytes.begin() + sizeof(header), bytes.end());
    if (Checksum(header, data->bytes) != header.checksum) {
        problem = "damaged (its checksum does not match)";
        return nullptr;
    }
    // The checksum catches damage, not a file made to pass it.
    if (std::string tile = NavMeshTileCheck::Check(data->bytes.data(), data->bytes.size()); !tile.empty()) {
        problem = "unusable (" + tile + ")";
        return nullptr;
    }
    // Last, Detour's own refusals (a tile too big for its references) come before any use.
    if (std::string refused; !NavMesh::Create(data, refused)) {
        problem = "refused: " + refused;
        return nullptr;
    }
    return data;
}

std::shared_ptr<const NavMeshData> NavMeshCache::ReadFile(uint64_t hash) const {
    if (m_directory.empty()) return nullptr;
    const std::filesystem::path path = FileFor(hash);
    std::error_code ec;
    // A missing file is the normal miss and gets no warning.
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    // The length is checked before anything is allocated for the file.
    const uintmax_t length = std::filesystem::file_size(path, ec);
    std::string problem;
    std::shared_ptr<const NavMeshData> data;
    if (ec || length > kMaxFileBytes) {
        problem = "of the wrong length";
    } else {
        std::vector<uint8_t> bytes(static_cast<size_t>(length));
        std::ifstream in(path, std::ios::binary);
        // An open that failed ends here too, as the read then fails.
        if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
            problem = "cut short";
        else
            data = Decode(bytes, hash, problem);
    }
    if (!data) {
        Log::Warning("Navigation mesh cache file " + path.string() + " is " + problem + ": rebuilding it");
        return nullptr;
    }
    return data;
}

void NavMeshCache::WriteFile(const NavMeshData& data) const {
    if (m_directory.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(m_directory, ec);
    const std::filesystem::path path = FileFor(data.hash);
    const std::filesystem::path temporary = engine::FileIO::TemporaryPathFor(path);
    const std::vector<uint8_t> bytes = Encode(data);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream failed, so this one test after the flush
        // catches all three.
        if (!out.flush()) {
            Log::Warning("Navigation mesh cache file " + temporary.string() + " could not be written");
            std::filesystem::remove(temporary, ec);
            return;
        }
    }
    // Replace in one step, so a reader never sees half a file.
    std::filesystem::rename(temporary, path, ec);
    // The mesh is already in memory, so a failed replace costs no more than a later rebuild.
    if (ec) {
        Log::Warning("Navigation mesh cache file " + path.string() + " could not be replaced: " + ec.message());
        std::filesystem::remove(temporary, ec);
    }
}

}  // namespace engine
