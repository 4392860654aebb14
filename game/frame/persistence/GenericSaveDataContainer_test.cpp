/*
 * Exercises the save containers against files in a test folder, then against a storage that
 * throws, checking the result code together with what stays in memory, on disk and in the log. Two
 * parameterised tables pin the accepted file versions and the handling of unreadable text; the
 * single tests cover stamping, rewriting, corrupt copies, save events and invalidation. A test
 * builds its own PersistenceTestWorld and gives it a file system before the container first loads
 * or saves. Expected texts and versions are literals here, so a change to a version limit, file
 * name or log wording has to be repeated in them.
 */
#include "game/frame/persistence/GenericSaveDataContainer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/JsonSaveWriter.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveDataPreviewContainer.h"
#include "game/frame/persistence/SystemDataContainer.h"

namespace {

using LoadError = GenericSaveDataContainerBase::LoadError;
using SaveError = GenericSaveDataContainerBase::SaveError;
using OstervaineCommon::FileSystem;

enum class Kind { System, Campaign, Preview };

// Campaign and Preview read the same file and differ in the lowest version they accept: a file at
// 7211 loads as a preview but is an old development build to the campaign container.
const char* FileOf(Kind kind) { return kind == Kind::System ? "Veltranix_System.dat" : "Veltranix_Main_0.dat"; }

// The component belongs to a game object made in the world's runtime, so callers use the pointer
// while the world lives and do not delete it.
GenericSaveDataContainerBase* MakeContainer(PersistenceTestWorld& world, Kind kind) {
    engine::GameObject* object = world.runtime.CreateGameObject("Saves");
    switch (kind) {
        case Kind::System:
            return object->AddComponent<SystemDataContainer>();
        case Kind::Campaign:
            return object->AddComponent<SaveDataContainer>();
        case Kind::Preview:
            return object->AddComponent<SaveDataPreviewContainer>();
    }
    // Reached only with a value outside the enum. The switch has no default, so a compiler can
    // warn when a new Kind is not handled.
    return nullptr;
}

// GetData() is reached through the concrete container types here, hence the casts. The container
// must be one of these three and must hold a record, because the result is dereferenced unchecked.
int32_t VersionOf(GenericSaveDataContainerBase* container) {
    if (auto* system = dynamic_cast<SystemDataContainer*>(container)) return system->GetData()->GetVersionNumber();
    if (auto* campaign = dynamic_cast<SaveDataContainer*>(container)) return campaign->GetData()->GetVersionNumber();
    return dynamic_cast<SaveDataPreviewContainer*>(container)->GetData()->GetVersionNumber();
}

// One row of the version table: the container, the version written to its file and the answer
// Load() must give.
struct VersionCase {
    Kind kind;
    int64_t fileVersion;  // beyond int32 means "no version key"
    LoadError expected;
};

class ContainerVersionTable : public ::testing::TestWithParam<VersionCase> {};

// Loads one file per case and checks that the code, the loaded flag, the reload event and the
// record agree. A refused version still leaves its record readable, and this is what lets the last
// check ask for its version.
TEST_P(ContainerVersionTable, LoadAnswersByTheFilesVersion) {
    const VersionCase& c = GetParam();
    PersistenceTestWorld world;
    world.MakeFolderFileSystem();
    GenericSaveDataContainerBase* container = MakeContainer(world, c.kind);
    int reloads = 0;
    // Subscribed before the load, since the event fires during Load() and a later subscriber would
    // count 0.
    container->OnDataReloaded.Subscribe([&] { ++reloads; });
    // A version above INT32_MAX writes a file holding another field and no version key. Such a
    // record keeps version 0, which the last expectation relies on.
    world.WriteFile(FileOf(c.kind), c.fileVersion > INT32_MAX
                                        ? std::string("{\"m_creditsCurrency\":5}")
                                        : "{\"m_versionNumberSaveGame\":" + std::to_string(c.fileVersion) + "}");
    EXPECT_EQ(container->Load(), c.expected);
    EXPECT_EQ(container->IsLoaded(), c.expected == LoadError::NoError);
    EXPECT_EQ(reloads, c.expected == LoadError::NoError ? 1 : 0);
    EXPECT_EQ(VersionOf(container), c.fileVersion > INT32_MAX ? 0 : c.fileVersion) << "the record is kept either way";
}

// Rows sit on both sides of each limit. Version 13100 loads and 13101 is too new for all three
// kinds, while the lowest accepted version is 0 for System, 8927 for Campaign and 7211 for
// Preview. The 1LL << 40 rows have no version key and count as 0, so System accepts the file and
// Campaign calls it an old development build.
INSTANTIATE_TEST_SUITE_P(Versions, ContainerVersionTable,
                         ::testing::Values(VersionCase{Kind::System, -1, LoadError::FileIsOldDevBuild},
                                           VersionCase{Kind::System, 0, LoadError::NoError},
                                           VersionCase{Kind::System, 10127, LoadError::NoError},
                                           VersionCase{Kind::System, 13100, LoadError::NoError},
                                           VersionCase{Kind::System, 13101, LoadError::FileIsTooNew},
                                           VersionCase{Kind::System, 2147483647, LoadError::FileIsTooNew},
                                           VersionCase{Kind::System, 1LL << 40, LoadError::NoError},
                                           VersionCase{Kind::Campaign, 7211, LoadError::FileIsOldDevBuild},
                                           VersionCase{Kind::Campaign, 8926, LoadError::FileIsOldDevBuild},
                                           VersionCase{Kind::Campaign, 8927, LoadError::NoError},
                                           VersionCase{Kind::Campaign, 13100, LoadError::NoError},
                                           VersionCase{Kind::Campaign, 13101, LoadError::FileIsTooNew},
                                           VersionCase{Kind::Campaign, 1LL << 40, LoadError::FileIsOldDevBuild},
                                           VersionCase{Kind::Preview, 7210, LoadError::FileIsOldDevBuild},
                                           VersionCase{Kind::Preview, 7211, LoadError::NoError},
                                           VersionCase{Kind::Preview, 13100, LoadError::NoError},
                                           VersionCase{Kind::Preview, 13101, LoadError::FileIsTooNew}));

struct TextCase {
    const char* what;
    const char* text;  // nullptr: no file
    LoadError expected;
    // True when the record of the earlier good load must survive the failed one, false when the
    // failed load must leave no record at all.
    bool keepsOldRecord;
};

class ContainerFileText : public ::testing::TestWithParam<TextCase> {};

// Starts from a successful load, so that there is an old record to keep or lose, then swaps the
// file's text and loads again.
TEST_P(ContainerFileText, UnreadableFilesAreCodesAndLeaveTheRecordAsSaid) {
    const TextCase& c = GetParam();
    PersistenceTestWorld world;
    world.MakeFolderFileSystem();
    auto* container = world.runtime.CreateGameObject("Saves")->AddComponent<SaveDataPreviewContainer>();
    world.WriteFile("Veltranix_Main_0.dat", "{\"m_versionNumberSaveGame\":13000,\"m_creditsCurrency\":7}");
    ASSERT_EQ(container->Load(), LoadError::NoError);
    // Kept as an address: the later comparison asks for the very same object, so a reloaded record
    // with equal values would not pass.
    SaveDataPreview* before = container->GetData();

    // Removed first, so the case with a null text really runs without a file.
    std::filesystem::remove(world.PathOf("Veltranix_Main_0.dat"));
    if (c.text) world.WriteFile("Veltranix_Main_0.dat", c.text);
    EXPECT_EQ(container->Load(), c.expected) << c.what;
    if (c.keepsOldRecord)
        EXPECT_EQ(container->GetData(), before) << c.what;
    else
        EXPECT_EQ(container->GetData(), nullptr) << c.what;
    // Holds for the null and empty texts too, where GetData() is then nullptr: IsLoaded() alone
    // does not prove that a record is there.
    EXPECT_TRUE(container->IsLoaded()) << "a failed load leaves the flag as it was";
}

// The texts fail at different depths. The cut and open-brace texts fail in the parser, the array
// parses but is no record, and "lots" fails only when its field is read. The literal null and zero
// bytes count as a null record, and these two rows lose the old one.
INSTANTIATE_TEST_SUITE_P(
    Texts, ContainerFileText,
    ::testing::Values(TextCase{"no file", nullptr, LoadError::FileNotFound, true},
                      TextCase{"cut short", "{\"m_versionNumberSaveGame\":13", LoadError::FileCorrupt, true},
                      TextCase{"an open brace", "{", LoadError::FileCorrupt, true},
                      TextCase{"wrong type", "{\"m_creditsCurrency\":\"lots\"}", LoadError::FileCorrupt, true},
                      TextCase{"an array", "[]", LoadError::FileCorrupt, true},
                      TextCase{"the literal null", "null", LoadError::FileCorrupt, false},
                      TextCase{"zero bytes", "", LoadError::FileCorrupt, false}));

TEST(GenericSaveDataContainer, SaveStampsTheBuildVersionAnEmptyListAndTheSaveTime) {
    PersistenceTestWorld world;
    world.MakeFolderFileSystem();
    auto* campaign = world.runtime.CreateGameObject("Saves")->AddComponent<SaveDataContainer>();
    EXPECT_EQ(campaign->Save(), SaveError::NothingToSave) << "nothing in memory yet";
    EXPECT_FALSE(world.Has("Veltranix_Main_0.dat"));

    // The two clock readings bracket New(), so the stamped time can be checked without knowing its
    // exact value.
    int64_t before = SaveDateTime::Now().GetUnixTicks();
    ASSERT_EQ(campaign->New(), SaveError::NoError);
    int64_t after = SaveDateTime::Now().GetUnixTicks();
    SaveData written;
    // Read into a fresh record with the reader itself, so the checks see what reached the file and
    // not what the container holds.
    JsonSaveReader(world.ReadFile("Veltranix_Main_0.dat")).ReadRecord(written);
    EXPECT_EQ(written.GetVersionNumber(), PersistenceTestWorld::kBuildVersion);
    EXPECT_TRUE(written.GetDLCsInstalled().empty());
    EXPECT_GE(written.GetSaveTime().GetUnixTicks(), before);
    EXPECT_LE(written.GetSaveTime().GetUnixTicks(), after);
    // Equality also shows that the time survives its text form without losing precision.
    EXPECT_EQ(written.GetSaveTime(), campaign->GetData()->GetSaveTime());

    // Plants a wrong version and a non-empty list, so the next Save() has to replace both; without
    // this the earlier stamp would satisfy the checks.
    campaign->GetData()->SetVersionNumberDLCs(1, {"DLC_Old"});
    ASSERT_EQ(campaign->Save(), SaveError::NoError);
    EXPECT_EQ(campaign->GetData()->GetVersionNumber(), PersistenceTestWorld::kBuildVersion)
        << "the stamp stays on the record";
    // Searches the raw text because a list written as null or left out could look just as empty
    // after reading.
    EXPECT_NE(world.ReadFile("Veltranix_Main_0.dat").find("\"m_dlcsInstalled\":[]"), std::string::npos);
}

// save(load(save(x))): a loaded file is written back exactly as it was, so nothing is lost or
// reshaped by a round through the game.
TEST(GenericSaveDataContainer, AFileWrittenBackAfterLoadingIsByteIdentical) {
    PersistenceTestWorld world;
    world.MakeFolderFileSystem();
    auto* system = world.runtime.CreateGameObject("Saves")->AddComponent<SystemDataContainer>();
    ASSERT_EQ(system->New(), SaveError::NoError);
    std::string first = world.ReadFile("Veltranix_System.dat");
    ASSERT_EQ(system->Load(), LoadError::NoError);
    // Writes the loaded record directly instead of calling Save(), which would stamp it first and
    // hide what loading had changed.
    EXPECT_EQ(JsonSaveWriter::Write(*system->GetData()), first);

    auto* preview = world.runtime.CreateGameObject("Saves")->AddComponent<SaveDataPreviewContainer>();
    std::string fixture;
    {
        // Binary mode keeps line endings untranslated, which a byte-for-byte comparison needs.
        std::ifstream in(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game" / "frame" / "persistence" / "testdata" /
                             "SaveDataPreview_13100.json",
                         std::ios::binary);
        fixture.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    world.WriteFile("Veltranix_Main_0.dat", fixture);
    ASSERT_EQ(preview->Load(), LoadError::NoError);
    EXPECT_EQ(JsonSaveWriter::Write(*preview->GetData()), fixture);
}

// A storage that fails on demand, as a disk or permission fault would.
class FaultyFileSystem : public OstervaineCommon::FileSystem_Null {
public:
    // Gives a load two places to fail: here when failExists is set, otherwise at the read of the
    // main file. The backup is reported only when hasBackup is set.
    bool Exists(const std::string& filename) override {
        if (failExists) throw std::runtime_error("device not ready");
        return filename == "Veltranix_System.dat" || (hasBackup && filename == "Veltranix_System.dat.backup");
    }
    std::optional<std::string> ReadAllText(const std::string& filename) override {
        if (filename == "Veltranix_System.dat") throw std::runtime_error("input/output error");
        // Any other name reads as a valid record at version 13000, within the accepted range, so a
        // load that wrongly turned to the backup would succeed and be noticed.
        return std::string("{\"m_versionNumberSaveGame\":13000}");
    }
    bool failExists = false;
    bool hasBackup = false;
};

// A storage error says nothing about the file's text: the file stays where it is, its (older)
// backup is not read in its place, the error is reported and nothing is saved over the file.
TEST(GenericSaveDataContainer, StorageErrorsKeepTheFileInPlaceAndAreReported) {
    PersistenceTestWorld world;
    engine::LogCapture log;
    auto* faulty = dynamic_cast<FaultyFileSystem*>(
        world.MakeFileSystem<OstervaineCommon::FileSystem_Null, FaultyFileSystem>()->GetChosenFileSystem());
    auto* system = world.runtime.CreateGameObject("Saves")->AddComponent<SystemDataContainer>();
    // With a backup on offer, the test proves that it is passed over and not merely absent.
    faulty->hasBackup = true;

    for (bool failExists : {true, false}) {
        faulty->failExists = failExists;
        // A new capture for each round, so the first round's messages cannot satisfy the second
        // round's checks.
        engine::LogCapture attempt;
        EXPECT_EQ(system->Load(), LoadError::FileCorrupt) << failExists;
        EXPECT_TRUE(system->IsLastLoadStorageError());
        EXPECT_TRUE(system->IsSaveRefused());
        EXPECT_TRUE(attempt.Contains(engine::LogLevel::Error, failExists ? "device not ready" : "input/output error"));
        EXPECT_TRUE(attempt.Contains(engine::LogLevel::Error, "it stays in place"));
        EXPECT_FALSE(attempt.Contains(".backup")) << "the backup is not read in its place";
        // The code is FileCorrupt, yet the log must not call the file corrupt: nothing is known
        // about its text.
        EXPECT_FALSE(attempt.Contains("corrupt"));
    }
}

// Each corruption keeps its own copy: a second one never renames over the first.
TEST(GenericSaveDataContainer, ASecondCorruptionKeepsTheFirstCorruptCopy) {
    PersistenceTestWorld world;
    world.MakeFolderFileSystem();
    auto* campaign = world.runtime.CreateGameObject("Saves")->AddComponent<SaveDataContainer>();
    const char* texts[] = {"{first", "{second", "{third"};
    for (const char* text : texts) {
        // Each load moves the broken file aside, so every round writes the main name anew. The
        // copies then take ".corrupt", ".corrupt.2" and ".corrupt.3" in that order.
        world.WriteFile("Veltranix_Main_0.dat", text);
        EXPECT_EQ(campaign->Load(), LoadError::FileCorrupt);
        EXPECT_FALSE(campaign->IsLastLoadStorageError());
    }
    EXPECT_EQ(world.ReadFile("Veltranix_Main_0.dat.corrupt"), "{first");
    EXPECT_EQ(world.ReadFile("Veltranix_Main_0.dat.corrupt.2"), "{second");
    EXPECT_EQ(world.ReadFile("Veltranix_Main_0.dat.corrupt.3"), "{third");
    EXPECT_FALSE(world.Has("Veltranix_Main_0.dat"));
}

// A corrupt backup standing in for a missing file is evidence like a corrupt file: the writing
// containers keep it aside (the next save's rotation would replace it), the read-only preview
// leaves it where it is. Nothing is loaded from it, and a new file does not touch the kept copy.
TEST(GenericSaveDataContainer, ACorruptBackupOfAMissingFileIsKeptAsideLikeTheFile) {
    for (Kind kind : {Kind::System, Kind::Campaign, Kind::Preview}) {
        PersistenceTestWorld world;
        world.MakeFolderFileSystem();
        GenericSaveDataContainerBase* container = MakeContainer(world, kind);
        const std::string backup = std::string(FileOf(kind)) + FileSystem::kBackupSuffix;
        // Only the backup is written. The main file does not exist, so the load has to fall back
        // to this cut-off text.
        world.WriteFile(backup, "{\"m_versionNumberSaveGame\":13");
        engine::LogCapture log;
        EXPECT_EQ(container->Load(), LoadError::FileCorrupt);
        EXPECT_FALSE(container->IsLastLoadStorageError());
        if (kind == Kind::Preview) {
            EXPECT_EQ(world.ReadFile(backup), "{\"m_versionNumberSaveGame\":13");
            EXPECT_FALSE(world.Has(backup + ".corrupt"));
            // The remaining checks concern the copy that was moved aside and a New() beside it,
            // neither of which applies to the preview.
            continue;
        }
        EXPECT_FALSE(world.Has(backup)) << FileOf(kind);
        EXPECT_EQ(world.ReadFile(backup + ".corrupt"), "{\"m_versionNumberSaveGame\":13");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, backup + " is corrupt ("));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "kept it as " + backup + ".corrupt"));
        // Keeping a corrupt backup aside is reported as a warning; an error here would mean that
        // the rename or the load failed in some other way.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
        EXPECT_EQ(container->New(), SaveError::NoError);
        EXPECT_TRUE(world.Has(FileOf(kind)));
        EXPECT_EQ(world.ReadFile(backup + ".corrupt"), "{\"m_versionNumberSaveGame\":13");
    }
}

// The saving indicator counts starts and finishes: every save that starts must finish once, and
// a save that never reached the storage must not finish anything.
TEST(GenericSaveDataContainer, FailedSavesNeverUnbalanceTheSavingIndicator) {
    PersistenceTestWorld world;
    world.MakeFolderFileSystem();
    auto* campaign = world.runtime.CreateGameObject("Saves")->AddComponent<SaveDataContainer>();
    ASSERT_EQ(campaign->New(), SaveError::NoError);
    int starts = 0, finishes = 0;
    // Subscribed after New(), so its own save is not counted. The ids are kept for the end of the
    // test.
    auto startId = FileSystem::OnSaveStart().Subscribe([&] { ++starts; });
    auto finishId = FileSystem::OnSaveFinish().Subscribe([&] { ++finishes; });

    // The backup cannot be replaced (a folder with something in it holds its name).
    std::filesystem::create_directories(world.PathOf("Veltranix_Main_0.dat.backup") / "kept");
    EXPECT_EQ(campaign->Save(), SaveError::SerializationError) << "the write fails";
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 1);
    // Clears the first obstacle, so the next failure can come only from the missing build version.
    std::filesystem::remove_all(world.PathOf("Veltranix_Main_0.dat.backup"));

    world.runtime.DestroyImmediate(&world.versionInfo->GetGameObject());
    EXPECT_EQ(campaign->Save(), SaveError::SerializationError) << "no build version to stamp";
    // Still 1 from the first failed save: the second one stops before the storage announces a
    // start.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 1) << "no finish without a start";

    // The handlers refer to this test's local counters and must be gone before those go out of
    // scope.
    FileSystem::OnSaveStart().Unsubscribe(startId);
    FileSystem::OnSaveFinish().Unsubscribe(finishId);
}

TEST(GenericSaveDataContainer, InvalidateForgetsTheRecord) {
    PersistenceTestWorld world;
    world.MakeFolderFileSystem();
    auto* campaign = world.runtime.CreateGameObject("Saves")->AddComponent<SaveDataContainer>();
    ASSERT_EQ(campaign->New(), SaveError::NoError);
    int reloads = 0;
    campaign->OnDataReloaded.Subscribe([&] { ++reloads; });
    // Fires the event without any load, so the count is exactly 1 although New() ran earlier,
    // before the subscription.
    campaign->MarkDataReloaded();
    EXPECT_EQ(reloads, 1);
    campaign->Invalidate();
    EXPECT_FALSE(campaign->IsLoaded());
    EXPECT_EQ(campaign->GetData(), nullptr);
    // After Invalidate() the container answers as one that has never loaded anything.
    EXPECT_EQ(campaign->Save(), SaveError::NothingToSave);
}

}  // namespace
