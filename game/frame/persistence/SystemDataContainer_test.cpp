/*
 * Runs the system file's container against a folder file system and checks what a load or save
 * answers, leaves on disk and logs. Most tests plant a file or make one with New, call Load or
 * Save, then look at the file and its ".backup" or ".corrupt" neighbour. New writes the file yet
 * leaves the record marked changed, so the first Save after it writes again; two tests rest on
 * that. The last test has its own world and damages option values rather than whole files.
 */
#include "game/frame/persistence/SystemDataContainer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/frame/persistence/JsonSaveWriter.h"
#include "game/frame/testing/PersistenceTestWorld.h"

namespace {

using LoadError = SystemDataContainer::LoadError;
using SaveError = SystemDataContainer::SaveError;

// The container belongs to an object of the world's runtime, so the plain pointer is good only
// while `world` lives. SetUp loads nothing: a test begins with no record until it calls New or
// Load.
class SystemDataContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.MakeFolderFileSystem();
        container = world.runtime.CreateGameObject("Saves")->AddComponent<SystemDataContainer>();
    }
    // The options are left out, so the version number is what tells a test which file was read.
    static std::string FileOfVersion(int version) {
        return "{\"m_versionNumberSaveGame\":" + std::to_string(version) + ",\"m_dlcsInstalled\":[]}";
    }

    PersistenceTestWorld world;
    SystemDataContainer* container = nullptr;
    // Has to equal the default of the container's m_filename: the tests plant files under this
    // name, while the container goes by its own.
    static constexpr const char* kFile = "Veltranix_System.dat";
};

TEST_F(SystemDataContainerTest, SavesOnlyWhenTheDataIsMarkedChanged) {
    EXPECT_EQ(container->Save(), SaveError::NothingToSave) << "no data";
    ASSERT_EQ(container->New(), SaveError::NoError);
    EXPECT_TRUE(world.Has(kFile)) << "a new record is written at once";
    EXPECT_TRUE(container->GetData()->IsDirty()) << "set up new marks it changed";
    EXPECT_EQ(container->Save(), SaveError::NoError);
    EXPECT_FALSE(container->GetData()->IsDirty());
    // With the file gone, a write of even the same text would show, which comparing contents could
    // not prove.
    std::filesystem::remove(world.PathOf(kFile));
    EXPECT_EQ(container->Save(), SaveError::NothingToSave);
    EXPECT_FALSE(world.Has(kFile)) << "an unchanged record does not touch the file";
}

TEST_F(SystemDataContainerTest, ADebugSaveLoadsAsTooNewAndIsNeverWrittenBack) {
    ASSERT_EQ(container->New(), SaveError::NoError);
    container->SaveDebug();
    std::string debugFile = world.ReadFile(kFile);
    EXPECT_NE(debugFile.find("\"m_versionNumberSaveGame\":2147483647"), std::string::npos);

    EXPECT_EQ(container->Load(), LoadError::FileIsTooNew);
    ASSERT_NE(container->GetData(), nullptr);
    EXPECT_EQ(container->GetData()->GetVersionNumber(), 2147483647) << "kept in memory, unchanged";
    EXPECT_TRUE(container->IsSaveRefused());
    EXPECT_EQ(container->Save(), SaveError::NothingToSave);
    // SaveDebug does not look at the changed mark as Save does, so this call gets as far as the
    // base class's save even with an unchanged record.
    container->SaveDebug();
    EXPECT_EQ(world.ReadFile(kFile), debugFile) << "the newer file is not overwritten";
}

TEST_F(SystemDataContainerTest, NewKeepStatsReplacesATooNewRecordAndReloadsTwice) {
    world.WriteFile(kFile, "{\"m_versionNumberSaveGame\":99999,\"m_dlcsInstalled\":[],\"m_musicVolume\":0.25}");
    ASSERT_EQ(container->Load(), LoadError::FileIsTooNew);
    int reloads = 0;
    // Subscribed after Load, so that only the reloads raised by NewKeepStats count. The last one
    // comes after CopyBase, when listeners can read the kept options.
    container->OnDataReloaded.Subscribe([&] { ++reloads; });
    EXPECT_EQ(container->NewKeepStats(), SaveError::NoError);
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(container->GetData()->GetVersionNumber(), PersistenceTestWorld::kBuildVersion);
    EXPECT_FALSE(container->GetData()->IsDirty()) << "the kept part is written at once";
    EXPECT_FALSE(container->IsSaveRefused());
    EXPECT_NE(world.ReadFile(kFile).find("\"m_musicVolume\":0.25"), std::string::npos)
        << "a quit before the next save keeps the copied options";
    EXPECT_NE(world.ReadFile(kFile + std::string(".backup")).find("99999"), std::string::npos)
        << "the newer build's file is kept as the backup";
    EXPECT_EQ(container->Save(), SaveError::NothingToSave);
}

// The road a corrupt file takes: kept aside as "<name>.corrupt", the backup read instead.
TEST_F(SystemDataContainerTest, ACorruptFileIsKeptAsideAndTheBackupIsRead) {
    // An object never closed, an empty file, a record cut off after its version, and valid JSON
    // that is not an object. The third must not pass as version 131.
    const char* corruptTexts[] = {"{", "", "{\"m_versionNumberSaveGame\":131", "null"};
    for (const char* text : corruptTexts) {
        // Clears the copy the previous round kept, so the check below sees this round's text.
        // Removing a file that is not there is no error, which covers the first round.
        std::filesystem::remove(world.PathOf(kFile + std::string(".corrupt")));
        world.WriteFile(kFile, text);
        world.WriteFile(kFile + std::string(".backup"), FileOfVersion(13000));
        engine::LogCapture log;
        EXPECT_EQ(container->Load(), LoadError::NoError) << text;
        EXPECT_EQ(container->GetData()->GetVersionNumber(), 13000);
        EXPECT_FALSE(world.Has(kFile)) << text;
        EXPECT_EQ(world.ReadFile(kFile + std::string(".corrupt")), text);
        // Stops at the bracket because the reason that follows may differ from text to text.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[SAVE] Veltranix_System.dat is corrupt ("));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "kept it as Veltranix_System.dat.corrupt"));
        EXPECT_TRUE(log.Contains("Loaded Veltranix_System.dat.backup"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(SystemDataContainerTest, WithoutABackupACorruptFileAnswersTheBackupsFileNotFound) {
    world.WriteFile(kFile, "{");
    EXPECT_EQ(container->Load(), LoadError::FileNotFound);
    EXPECT_EQ(container->New(), SaveError::NoError);
    EXPECT_EQ(world.ReadFile(kFile + std::string(".corrupt")), "{") << "new data never overwrites the corrupt file";
    // Load had already moved the broken file aside, so New found no earlier file to turn into a
    // backup.
    EXPECT_FALSE(world.Has(kFile + std::string(".backup")));
}

TEST_F(SystemDataContainerTest, AMissingFileWithABackupReadsTheBackup) {
    world.WriteFile(kFile + std::string(".backup"), FileOfVersion(12000));
    EXPECT_EQ(container->Load(), LoadError::NoError);
    EXPECT_EQ(container->GetData()->GetVersionNumber(), 12000);
    std::filesystem::remove(world.PathOf(kFile + std::string(".backup")));
    // Fails only because the first load left the main file missing; had it restored the file from
    // the backup, this load would find it.
    EXPECT_EQ(container->Load(), LoadError::FileNotFound);
}

// Each save keeps the one before as the backup, so a file broken after the last save still
// leaves the save before it.
TEST_F(SystemDataContainerTest, SavesKeepThePreviousGoodFileAsBackup) {
    ASSERT_EQ(container->New(), SaveError::NoError);
    std::string first = world.ReadFile(kFile);
    // Writes only because New left the record marked changed. This second write is what turns the
    // first file into the backup.
    ASSERT_EQ(container->Save(), SaveError::NoError);
    EXPECT_EQ(world.ReadFile(kFile + std::string(".backup")), first);
    std::string second = world.ReadFile(kFile);

    // Half of the text lacks the closing brace, so it cannot parse and the load has to turn to the
    // backup.
    world.WriteFile(kFile, second.substr(0, second.size() / 2));  // torn by something outside the game
    EXPECT_EQ(container->Load(), LoadError::NoError);
    EXPECT_EQ(JsonSaveWriter::Write(*container->GetData()), first);
}

}  // namespace

namespace {

// Values no build writes (a hand-edited or damaged file) load as the constructor's, with a
// warning naming each field; the good ones stay.
TEST(SystemDataContainerValues, OutOfRangeOrNonFiniteOptionsAreReplacedAndReported) {
    PersistenceTestWorld world;
    world.MakeFolderFileSystem();
    auto* container = world.runtime.CreateGameObject("Saves")->AddComponent<SystemDataContainer>();
    // Two numbers lie outside 0..1 and two values are not finite, written as strings. 0.25 lies
    // inside the range and 1.0 exactly on its upper limit, so both must stay.
    world.WriteFile("Veltranix_System.dat",
                    R"({"m_versionNumberSaveGame":13000,"m_dlcsInstalled":[],"m_musicVolume":-2147483649,)"
                    R"("m_sensitivityCamera":65536,"m_sfxVolume":"NaN","m_sensitivityTargeting":0.25,)"
                    R"("m_sfxCrewVolume":"Infinity","m_sensitivityInternalCameraController":1.0})");
    engine::LogCapture log;
    ASSERT_EQ(container->Load(), LoadError::NoError);
    const SystemData* data = container->GetData();
    EXPECT_EQ(data->GetMusicVolume(), 0.9f);
    EXPECT_EQ(data->GetSFXVolume(), 1.0f);
    EXPECT_EQ(data->GetCrewSFXVolume(), 1.0f);
    EXPECT_EQ(data->GetSensitivityCameraNormalised(), 0.5f);
    EXPECT_EQ(data->GetSensitivityTargetingNormalised(), 0.25f);
    // The space after the name keeps a longer name from matching: "m_sensitivityCamera " is not
    // found in a warning about m_sensitivityCameraController.
    for (const char* field : {"m_musicVolume", "m_sensitivityCamera", "m_sfxVolume", "m_sfxCrewVolume"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("[SAVE] ") + field + " ")) << field;
    // Exactly the four bad fields, so neither 0.25 nor the limit value 1.0 was reported.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4u);
}

}  // namespace
