#include "game/frame/persistence/SaveTypeAccess.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/frame/persistence/PersistenceTestWorld.h"

namespace {

// One start of the game over a data folder: the system objects as the start-up scene makes them,
// stepped for a few frames.
struct StartUp {
    explicit StartUp(const std::filesystem::path& folder) : world(folder, false) {
        world.MakeFolderFileSystem();
        world.runtime.BeginCreationBatch();
        engine::GameObject* object = world.runtime.CreateGameObject("SystemPrefab");
        auto* system = object->AddComponent<SystemDataContainer>();
        auto* campaign = object->AddComponent<SaveDataContainer>();
        access = object->AddComponent<SaveTypeAccess>();
        access->SetContainers(system, campaign);
        world.runtime.EndCreationBatch();
        for (int i = 0; i < 3; ++i) world.runtime.Step(1.0 / 30);
    }
    engine::LogCapture log;
    PersistenceTestWorld world;
    SaveTypeAccess* access = nullptr;
};

class SaveTypeAccessTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder = PersistenceTestWorld::MakeEmptyFolder();
    static constexpr const char* kFile = "Veltranix_System.dat";
};

TEST_F(SaveTypeAccessTest, TheFirstStartWritesTheSystemFileAndTheSecondReadsIt) {
    std::string written;
    {
        StartUp first(folder);
        EXPECT_EQ(SaveTypeAccess::Instance(), first.access);
        ASSERT_TRUE(first.world.Has(kFile));
        written = first.world.ReadFile(kFile);
        EXPECT_TRUE(first.log.Contains("[SAVE] New system data (FileNotFound)"));
        EXPECT_TRUE(first.access->GetSystemData()->IsLoaded());
        EXPECT_EQ(first.log.Count(engine::LogLevel::Error), 0u);
    }
    {
        StartUp second(folder);
        EXPECT_TRUE(second.log.Contains("[SAVE] System data loaded from Veltranix_System.dat"));
        EXPECT_TRUE(second.access->GetSystemData()->IsLoaded());
        EXPECT_EQ(second.world.ReadFile(kFile), written) << "loading alone writes nothing";
        EXPECT_EQ(second.log.Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(SaveTypeAccessTest, ACorruptSystemFileIsKeptAndNewDataWritten) {
    { StartUp first(folder); }
    std::string good = PersistenceTestWorld(folder, false).ReadFile(kFile);
    PersistenceTestWorld(folder, false).WriteFile(kFile, good.substr(0, 20));
    {
        StartUp second(folder);
        EXPECT_TRUE(second.log.Contains(engine::LogLevel::Warning, "kept it as Veltranix_System.dat.corrupt"));
        EXPECT_EQ(second.world.ReadFile("Veltranix_System.dat.corrupt"), good.substr(0, 20));
        EXPECT_TRUE(second.log.Contains("[SAVE] New system data (FileNotFound)"));
        EXPECT_TRUE(second.world.Has(kFile));
    }
}

TEST_F(SaveTypeAccessTest, ANewerBuildsFileGivesNewDataKeepingItsOptions) {
    PersistenceTestWorld(folder, false).WriteFile(kFile, "{\"m_versionNumberSaveGame\":50000}");
    StartUp start(folder);
    EXPECT_TRUE(start.log.Contains(engine::LogLevel::Warning, "was written by a newer build"));
    SystemData* data = start.access->GetSystemData()->GetData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetVersionNumber(), PersistenceTestWorld::kBuildVersion);
    EXPECT_TRUE(data->IsDirty());
}

}  // namespace
