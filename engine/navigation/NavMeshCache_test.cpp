#include "engine/navigation/NavMeshCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = VELTRANIX_SOURCE_DIR;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One small room: its cache file is a few hundred bytes, so every bit of it can be flipped.
NavMeshSource SmallRoom() {
    NavMeshSource s;
    s.vertices = {{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}};
    s.triangles = {0, 1, 2, 0, 2, 3};
    s.settings.m_cellSize = 0.2f;
    return s;
}

// The ship interior as shipped: the reproduced files were its cache files with one bit flipped.
NavMeshSource ShippedInterior() {
    ContentLibrary content(kSource / "content");
    auto* geometry = content.Load<NavMeshGeometry>("navigation/PlayerShip01_Interior.json");
    return geometry ? geometry->ToSource() : NavMeshSource{};
}

class NavMeshCacheDamage : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("vx-navdamage-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A fresh start over the folder: the mesh it answers, the builds it made, what it warned.
    struct Start {
        std::shared_ptr<const NavMeshData> data;
        int builds = 0;
        std::vector<std::string> warnings;
    };
    Start StartOver(const NavMeshSource& source) {
        LogCapture log;
        NavMeshCache cache;
        cache.SetDirectory(folder);
        std::string error;
        Start start;
        start.data = cache.GetOrBuild(source, error);
        start.builds = cache.GetBuildCount();
        for (const LogLine& line : log.GetLines())
            if (line.level == LogLevel::Warning) start.warnings.push_back(line.message);
        return start;
    }
    fs::path FileOf(const NavMeshSource& source) const {
        char name[32];
        std::snprintf(name, sizeof(name), "%016llx.navmesh", static_cast<unsigned long long>(source.Hash()));
        return folder / name;
    }

    fs::path folder;
};

// Whatever one bit of the file says, the start answers a working mesh: rebuilt, with a warning,
// and the file written again whole.
TEST_F(NavMeshCacheDamage, EveryFlippedBitOfACacheFileIsNoticedAndRebuilt) {
    const NavMeshSource room = SmallRoom();
    const Start first = StartOver(room);
    ASSERT_TRUE(first.data);
    const std::vector<uint8_t> good = ReadBytes(FileOf(room));
    ASSERT_GT(good.size(), 0u);
    ASSERT_LT(good.size(), 2000u) << "a bigger room makes this test slow";
    std::string error;
    auto mesh = NavMesh::Create(first.data, error);
    ASSERT_TRUE(mesh) << error;

    for (size_t bit = 0; bit < good.size() * 8; ++bit) {
        std::vector<uint8_t> damaged = good;
        damaged[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        WriteBytes(FileOf(room), damaged);
        const Start start = StartOver(room);
        ASSERT_TRUE(start.data) << "bit " << bit;
        ASSERT_EQ(start.builds, 1) << "bit " << bit << " went unnoticed";
        ASSERT_EQ(start.warnings.size(), 1u) << "bit " << bit;
        EXPECT_NE(start.warnings[0].find("rebuilding it"), std::string::npos) << start.warnings[0];
        ASSERT_EQ(start.data->bytes, first.data->bytes) << "bit " << bit;
        ASSERT_EQ(ReadBytes(FileOf(room)), good) << "bit " << bit;
    }
    // And the rebuilt mesh still walks.
    NavMeshPath path;
    auto rebuilt = NavMesh::Create(StartOver(room).data, error);
    ASSERT_TRUE(rebuilt) << error;
    EXPECT_EQ(rebuilt->CalculatePath({0.5f, 0, 0.5f}, {3.5f, 0, 3.5f}, -1, path), NavMeshPathStatus::PathComplete);
}

// The interior's cache files as found in a player's data folder, each with one bit flipped in a
// count: every mission start crashed on them until the file was deleted.
TEST_F(NavMeshCacheDamage, TheShippedInteriorsDamagedFilesAreRebuilt) {
    const NavMeshSource interior = ShippedInterior();
    ASSERT_FALSE(interior.vertices.empty());
    for (const char* name : {"crash_58_4.navmesh", "crash_85_2.navmesh"}) {
        const std::vector<uint8_t> found = ReadBytes(kSource / "engine/navigation/testdata" / name);
        ASSERT_FALSE(found.empty()) << name;
        WriteBytes(FileOf(interior), found);
        const Start start = StartOver(interior);
        ASSERT_TRUE(start.data) << name;
        EXPECT_EQ(start.builds, 1) << name;
        ASSERT_EQ(start.warnings.size(), 1u) << name;
        EXPECT_NE(start.warnings[0].find(FileOf(interior).filename().string()), std::string::npos);
        std::string error;
        EXPECT_TRUE(NavMesh::Create(start.data, error)) << error;
        EXPECT_EQ(StartOver(interior).builds, 0) << name << ": the rebuilt file is read on the next start";
    }
}

// A file made to pass the checksum (the same damaged tiles, written as this build writes its
// files) is still refused: each count is checked against the bytes before Detour sees it.
TEST_F(NavMeshCacheDamage, ACraftedFileWithARightChecksumIsStillRefused) {
    const NavMeshSource interior = ShippedInterior();
    constexpr size_t kOldHeader = 32;  // the reproduced files' own header
    for (const char* name : {"crash_58_4.navmesh", "crash_85_2.navmesh"}) {
        const std::vector<uint8_t> found = ReadBytes(kSource / "engine/navigation/testdata" / name);
        ASSERT_GT(found.size(), kOldHeader);
        NavMeshData crafted;
        crafted.hash = interior.Hash();
        crafted.bytes.assign(found.begin() + kOldHeader, found.end());
        std::string problem;
        EXPECT_FALSE(NavMeshCache::Decode(NavMeshCache::Encode(crafted), crafted.hash, problem)) << name;
        EXPECT_NE(problem.find("unusable ("), std::string::npos) << problem;

        WriteBytes(FileOf(interior), NavMeshCache::Encode(crafted));
        const Start start = StartOver(interior);
        ASSERT_TRUE(start.data) << name;
        EXPECT_EQ(start.builds, 1) << name;
        ASSERT_EQ(start.warnings.size(), 1u) << name;
        EXPECT_NE(start.warnings[0].find("unusable ("), std::string::npos) << start.warnings[0];
    }
}

TEST(NavMeshCacheFile, DecodeAnswersWhatIsWrongWithAFile) {
    std::string error;
    auto built = NavMeshBuilder::Build(SmallRoom(), error);
    ASSERT_TRUE(built) << error;
    const std::vector<uint8_t> good = NavMeshCache::Encode(*built);
    std::string problem;
    auto decoded = NavMeshCache::Decode(good, built->hash, problem);
    ASSERT_TRUE(decoded) << problem;
    EXPECT_EQ(decoded->bytes, built->bytes);
    EXPECT_EQ(decoded->agentTypeID, built->agentTypeID);

    auto withByte = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = good;
        b[at] = value;
        return b;
    };
    const std::vector<std::pair<std::vector<uint8_t>, std::string>> cases = {
        {{}, "not a cache file"},
        {withByte(0, 'x'), "not a cache file"},
        {withByte(8, 9), "of another version"},
        {{good.begin(), good.end() - 1}, "of the wrong length"},
        {withByte(good.size() - 1, good.back() ^ 0x40), "checksum does not match"},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_FALSE(NavMeshCache::Decode(bytes, built->hash, problem));
        EXPECT_NE(problem.find(expected), std::string::npos) << problem;
    }
    EXPECT_FALSE(NavMeshCache::Decode(good, built->hash + 1, problem));
    EXPECT_EQ(problem, "of other geometry");
}

}  // namespace
}  // namespace engine
