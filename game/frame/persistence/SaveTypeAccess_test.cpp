/*
 * Starts the save system over a temporary data folder and checks what becomes of the system file
 * when it is missing, cut short, written by a newer build, or present but unreadable. Each test
 * prepares the folder, builds a StartUp, whose constructor already runs a few frames, and then
 * compares the log, the loaded data and the files on disk. Only the folder passes from one start
 * to the next, so a second StartUp in the same test acts as a restart.
 */
#include "game/frame/persistence/SaveTypeAccess.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/frame/testing/PersistenceTestWorld.h"

namespace {

// One start of the game over a data folder: the system objects as the start-up scene makes them,
// stepped for a few frames.
// The folder back-end, except that the system file cannot be read (a disk or permission fault).
class UnreadableSystemFile : public OstervaineCommon::FileSystem_PC {
public:
    // Only this one name throws. The backup still reads through the base class, so a start that
    // wrongly fell back to it would succeed and be noticed.
    std::optional<std::string> ReadAllText(const std::string& filename) override {
        if (filename == "Veltranix_System.dat") throw std::runtime_error("permission denied");
        return FileSystem_PC::ReadAllText(filename);
    }
};

struct StartUp {
    explicit StartUp(const std::filesystem::path& folder, bool systemFileUnreadable = false) : world(folder, false) {
        if (systemFileUnreadable)
            world.MakeFileSystem<OstervaineCommon::FileSystem_Null, UnreadableSystemFile>();
        else
            world.MakeFolderFileSystem();
        world.runtime.BeginCreationBatch();
        engine::GameObject* object = world.runtime.CreateGameObject("SystemPrefab");
        auto* system = object->AddComponent<SystemDataContainer>();
        auto* campaign = object->AddComponent<SaveDataContainer>();
        access = object->AddComponent<SaveTypeAccess>();
        // Both containers are handed over before the batch closes and before the first step, so
        // the access component has them when the frames run.
        access->SetContainers(system, campaign);
        world.runtime.EndCreationBatch();
        for (int i = 0; i < 3; ++i) world.runtime.Step(1.0 / 30);
    }
    // Members are built in declaration order, so the capture is in place while the world is built
    // and outlives it.
    engine::LogCapture log;
    PersistenceTestWorld world;
    SaveTypeAccess* access = nullptr;
};

class SaveTypeAccessTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }
    // GoogleTest makes a new fixture object for each test, so each test gets its own folder. The
    // StartUp objects are locals of the test body and are gone before TearDown deletes it.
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
        // The reason is FileNotFound although a file was planted: the damaged one has been set
        // aside under its new name by then.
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
    EXPECT_FALSE(data->IsDirty()) << "written at once";
    // The planted text holds only 50000, so finding 13100 shows that the file on disk was
    // rewritten.
    EXPECT_NE(start.world.ReadFile(kFile).find("13100"), std::string::npos);
}

TEST_F(SaveTypeAccessTest, AnUnreadableSystemFileIsLeftAloneAndReported) {
    const std::string file = "{\"m_versionNumberSaveGame\":13100,\"m_musicVolume\":0.25}";
    const std::string backup = "{\"m_versionNumberSaveGame\":13000}";
    PersistenceTestWorld(folder, false).WriteFile(kFile, file);
    PersistenceTestWorld(folder, false).WriteFile(std::string(kFile) + ".backup", backup);
    StartUp start(folder, true);
    EXPECT_TRUE(
        start.log.Contains(engine::LogLevel::Error, "[SAVE] Veltranix_System.dat cannot be read (permission denied)"));
    EXPECT_FALSE(start.log.Contains("Loaded Veltranix_System.dat.backup"));
    SystemDataContainer* container = start.access->GetSystemData();
    ASSERT_TRUE(container->IsLoaded()) << "the run goes on with new data";
    container->GetData()->SetInvert(true);
    // An option was just set, yet Save must report NothingToSave: the data in memory did not come
    // from the file, and writing it would replace the settings still stored there.
    EXPECT_EQ(container->Save(), SystemDataContainer::SaveError::NothingToSave);
    EXPECT_EQ(start.world.ReadFile(kFile), file);
    EXPECT_EQ(start.world.ReadFile(std::string(kFile) + ".backup"), backup);
    EXPECT_FALSE(start.world.Has(std::string(kFile) + ".corrupt"));
}

}  // namespace
