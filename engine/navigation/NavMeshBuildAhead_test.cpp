#include "engine/navigation/NavMeshBuildAhead.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/AssetLoader.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentReport.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kShippedContent = fs::path(VELTRANIX_SOURCE_DIR) / "content";

json GeometryFile(const NavMeshSource& s) {
    json vertices = json::array();
    for (const Vector3& v : s.vertices) vertices.push_back({v.x, v.y, v.z});
    return {{"type", "NavMeshGeometry"},
            {"fields",
             {{"m_settings", {{"m_cellSize", s.settings.m_cellSize}}},
              {"m_vertices", vertices},
              {"m_triangles", s.triangles}}}};
}

NavMeshSource Room(float size) {
    NavMeshSource s;
    s.vertices = {{0, 0, 0}, {0, 0, size}, {size, 0, size}, {size, 0, 0}};
    s.triangles = {0, 1, 2, 0, 2, 3};
    s.settings.m_cellSize = 0.2f;
    return s;
}

// Upright triangles: nothing to walk on.
NavMeshSource Wall() {
    NavMeshSource s;
    s.vertices = {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}};
    s.triangles = {0, 1, 2, 0, 2, 3};
    s.settings.m_cellSize = 0.2f;
    return s;
}

class NavMeshBuiltAhead : public ::testing::Test {
protected:
    NavMeshBuiltAhead() {
        root = fs::path(testing::TempDir()) / ("vx_nav_ahead_" + std::to_string(::getpid()) + "_" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
    }
    ~NavMeshBuiltAhead() override { fs::remove_all(root); }

    void Write(const std::string& path, const std::string& text) const {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary | std::ios::trunc) << text;
    }

    Runtime runtime;
    fs::path root;
};

// Through the loader with read-ahead threads, as the game loads: a mesh built ahead is the one a
// build in place gives, a floor that gives no mesh fails with the same line, and a file written
// again after it was read ahead is built as it is on disk now.
TEST_F(NavMeshBuiltAhead, TheLoaderGetsWhatABuildInPlaceGivesForTheFileAsItIsOnDisk) {
    std::string interior;
    ASSERT_TRUE(ContentFile::ReadText(kShippedContent / "navigation/PlayerShip01_Interior.json", interior));
    Write("navigation/Interior.json", interior);
    Write("navigation/Wall.json", GeometryFile(Wall()).dump());
    Write("navigation/Room.json", GeometryFile(Room(4)).dump());
    const json start = {
        {"a", "navigation/Interior.json"}, {"b", "navigation/Wall.json"}, {"c", "navigation/Room.json"}};

    NavMeshCache& cache = NavigationWorld::Get()->GetCache();
    AssetLoader loader(root, 2);
    loader.ReadAhead(start);
    loader.WaitForReadAhead();
    // Rewritten once its build ahead is done: another length, so the change is seen.
    Write("navigation/Room.json", GeometryFile(Room(6)).dump());

    LogCapture log;
    ContentReport report(ContentReport::Mode::Log);
    std::vector<NavMeshGeometry*> loaded;
    for (const char* path : {"navigation/Interior.json", "navigation/Wall.json", "navigation/Room.json"}) {
        AssetLoader::Result result = loader.Load(path, typeid(NavMeshGeometry), report);
        ASSERT_EQ(result.outcome, AssetLoader::Outcome::Loaded) << path;
        loaded.push_back(static_cast<NavMeshGeometry*>(result.asset));
    }
    EXPECT_EQ(cache.GetBuildCount(), 3);
    EXPECT_EQ(cache.GetBuiltAheadCount(), 2);  // the rewritten room was built in place

    const int builds = cache.GetBuildCount();
    for (NavMeshGeometry* geometry : {loaded[0], loaded[2]}) {
        std::string cachedError, inPlaceError;
        std::shared_ptr<const NavMeshData> cached = cache.GetOrBuild(geometry->ToSource(), cachedError);
        std::shared_ptr<const NavMeshData> inPlace = NavMeshBuilder::Build(geometry->ToSource(), inPlaceError);
        ASSERT_TRUE(cached && inPlace) << geometry->GetContentPath() << ": " << cachedError << inPlaceError;
        EXPECT_EQ(cached->bytes, inPlace->bytes) << geometry->GetContentPath();
        EXPECT_EQ(cached->hash, inPlace->hash);
        EXPECT_EQ(cached->agentTypeID, inPlace->agentTypeID);
    }
    EXPECT_EQ(cache.GetBuildCount(), builds);  // both answered from memory: the room as it is now
    EXPECT_EQ(loaded[2]->m_vertices[2].x, 6.0f);

    std::string wallError;
    EXPECT_EQ(NavMeshBuilder::Build(Wall(), wallError), nullptr);
    ASSERT_FALSE(wallError.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "navigation/Wall.json gives no mesh: " + wallError))
        << testing::PrintToString(log.Messages());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// The cache takes a build ahead only for the source it is asked for, and builds in place when
// the build ahead could not run.
TEST_F(NavMeshBuiltAhead, IsTakenOnlyForItsOwnSource) {
    NavMeshCache cache;
    NavMeshBuildAhead other(Room(5));
    other.Run();
    std::string error;
    std::shared_ptr<const NavMeshData> room = cache.GetOrBuild(Room(4), error, &other);
    ASSERT_NE(room, nullptr) << error;
    EXPECT_EQ(room->hash, Room(4).Hash());
    std::shared_ptr<const NavMeshData> inPlace = NavMeshBuilder::Build(Room(4), error);
    EXPECT_EQ(room->bytes, inPlace->bytes);
    EXPECT_EQ(cache.GetBuiltAheadCount(), 0);

    NavMeshBuildAhead own(Room(5));
    own.Run();
    std::shared_ptr<const NavMeshData> five = cache.GetOrBuild(Room(5), error, &own);
    ASSERT_NE(five, nullptr) << error;
    EXPECT_EQ(five->bytes, NavMeshBuilder::Build(Room(5), error)->bytes);
    EXPECT_EQ(cache.GetBuiltAheadCount(), 1);
    EXPECT_EQ(cache.GetBuildCount(), 2);
}

}  // namespace
}  // namespace engine
