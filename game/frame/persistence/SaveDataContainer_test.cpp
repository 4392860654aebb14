/*
 * Tests how the campaign container names, writes, loads and protects slot files, and how the
 * preview container reads those same files without changing them. Each fixture test gets a fresh
 * world with a folder file system and both containers on one object. Files are planted or
 * inspected through the world, so the tests check what is on disk as well as the returned codes.
 * Many steps depend on the file, backup or slot left by the step before, so their order matters.
 */
#include "game/frame/persistence/SaveDataContainer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/frame/persistence/SaveDataPreviewContainer.h"
#include "game/frame/persistence/ShipAndCrewPhotoUpdater.h"

namespace {

using LoadError = SaveDataContainer::LoadError;
using SaveError = SaveDataContainer::SaveError;

// Binary mode keeps line endings unchanged, so the text can be compared byte for byte with a file
// from the world. A fixture that cannot be opened yields an empty string.
std::string Fixture(const char* name) {
    std::ifstream in(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game" / "frame" / "persistence" / "testdata" / name,
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SaveDataContainerTest : public ::testing::Test {
protected:
    // Neither container is given a slot here, so the campaign starts on slot 0.
    void SetUp() override {
        world.MakeFolderFileSystem();
        engine::GameObject* object = world.runtime.CreateGameObject("Saves");
        campaign = object->AddComponent<SaveDataContainer>();
        preview = object->AddComponent<SaveDataPreviewContainer>();
    }
    PersistenceTestWorld world;
    SaveDataContainer* campaign = nullptr;
    SaveDataPreviewContainer* preview = nullptr;
};

// No game mode is set up here, so the names come from the main campaign's format. The last case
// shows that only "{0}" is replaced: "{{x}}" loses one pair of braces and "{1}" stays as written.
TEST(SaveDataContainerNames, SlotFilesFollowTheFormat) {
    EXPECT_EQ(SaveDataContainer::GetSlotFilename(0), "Veltranix_Main_0.dat");
    EXPECT_EQ(SaveDataContainer::GetSlotFilename(12), "Veltranix_Main_12.dat");
    EXPECT_EQ(SaveDataContainer::FormatSlotFilename("S_{0}_{{x}}_{1}.dat", 3), "S_3_{x}_{1}.dat");
}

// The slots of a downloadable campaign are other files than the main campaign's.
TEST_F(SaveDataContainerTest, TheCurrentGameModeNamesTheSlotFiles) {
    auto* state = world.runtime.CreateGameObject("State")->AddComponent<CurrentGameState>();
    GameMode dlc;
    dlc.SetName("GameMode_DLC1");
    TestFields fields;
    ASSERT_EQ(fields.Apply(dlc, {{"m_saveGameFormat", "Veltranix_DLC1_{0}.dat"},
                                 {"m_completionMissionIdentifier", "Mission_DLC1_Final"}}),
              "");
    // Adding a mode does not select it, so the next name still follows the main campaign until
    // SetGameMode is called.
    state->AddGameMode(&dlc);
    EXPECT_EQ(SaveDataContainer::GetSlotFilename(1), "Veltranix_Main_1.dat") << "the main mode is not known yet";
    state->SetGameMode("GameMode_DLC1");
    EXPECT_EQ(SaveDataContainer::GetSlotFilename(1), "Veltranix_DLC1_1.dat");
    campaign->SetCurrentSlot(1);
    ASSERT_EQ(campaign->New(), SaveError::NoError);
    EXPECT_TRUE(world.Has("Veltranix_DLC1_1.dat"));

    // The planted file lists the mission that the mode was given as its completion mission, which
    // is what makes the preview report a complete game.
    world.WriteFile("Veltranix_DLC1_0.dat",
                    "{\"m_versionNumberSaveGame\":13100,\"m_completedMissions\":[\"Mission_DLC1_Final\"]}");
    ASSERT_EQ(preview->Load(), LoadError::NoError);
    EXPECT_TRUE(preview->GetData()->IsGameComplete());
    // The loaded preview stays the same; only the current mode changes, so completion is judged at
    // the time of the call and not stored at load.
    state->SetGameMode("GameMode_Unknown");
    EXPECT_FALSE(preview->GetData()->IsGameComplete()) << "no current mode";
}

// Replaces the photo work with a counter, so the test can tell how often a save asked for one.
class CountingPhotoUpdater final : public ShipAndCrewPhotoUpdater {
public:
    void UpdateShipAndCrewPhoto() override { ++requests; }
    int requests = 0;
};

// Each campaign save asks for a new slot photo; a save goes ahead without a photo booth.
TEST_F(SaveDataContainerTest, EachSaveAsksForANewSlotPhoto) {
    ASSERT_EQ(campaign->New(), SaveError::NoError);
    // No updater exists yet, which covers the branch where Save finds no instance. This save is
    // also not among the two counted below.
    EXPECT_EQ(campaign->Save(), SaveError::NoError);
    auto* photo = world.runtime.CreateGameObject("PhotoBooths")->AddComponent<CountingPhotoUpdater>();
    EXPECT_EQ(campaign->Save(), SaveError::NoError);
    EXPECT_EQ(campaign->Save(), SaveError::NoError);
    EXPECT_EQ(photo->requests, 2);
    EXPECT_EQ(campaign->Load(), LoadError::NoError);
    EXPECT_EQ(photo->requests, 2) << "loading takes no photo";
}

TEST_F(SaveDataContainerTest, EachSlotHasItsOwnFile) {
    campaign->SetCurrentSlot(2);
    ASSERT_EQ(campaign->New(), SaveError::NoError);
    EXPECT_TRUE(world.Has("Veltranix_Main_2.dat"));
    EXPECT_TRUE(campaign->IsSlotOccupied(2));
    EXPECT_FALSE(campaign->IsSlotOccupied(0));
    // Slot 0 was never written, so loading it finds neither file nor backup. Returning to slot 2
    // shows that the failed load did no harm to the other slot.
    campaign->SetCurrentSlot(0);
    EXPECT_EQ(campaign->Load(), LoadError::FileNotFound);
    campaign->SetCurrentSlot(2);
    EXPECT_EQ(campaign->Load(), LoadError::NoError);
}

TEST_F(SaveDataContainerTest, ARecordFromANewerFileIsNotSavedOverIt) {
    // The unknown key serves as a marker: as long as it can be found in the file, nothing has
    // overwritten it.
    world.WriteFile("Veltranix_Main_0.dat", "{\"m_versionNumberSaveGame\":20000,\"m_futureKey\":[1,2,3]}");
    EXPECT_EQ(campaign->Load(), LoadError::FileIsTooNew);
    EXPECT_EQ(campaign->Save(), SaveError::NothingToSave);
    // The debug save returns nothing, so the marker in the file is the evidence that it was
    // refused too.
    campaign->SaveDebug();
    EXPECT_NE(world.ReadFile("Veltranix_Main_0.dat").find("m_futureKey"), std::string::npos);

    // Version 9000 lies above the campaign's minimum of 8927, so this file loads.
    world.WriteFile("Veltranix_Main_1.dat", "{\"m_versionNumberSaveGame\":9000}");
    campaign->SetCurrentSlot(1);
    EXPECT_EQ(campaign->Load(), LoadError::NoError);
    EXPECT_EQ(campaign->Save(), SaveError::NoError) << "a good load lifts the refusal";

    campaign->SetCurrentSlot(0);
    // Loading the newer file again brings the refusal back, so the New that follows is tested
    // against it and not against the good record from slot 1.
    EXPECT_EQ(campaign->Load(), LoadError::FileIsTooNew);
    EXPECT_EQ(campaign->New(), SaveError::NoError) << "a new game on the slot is the player's choice";
    // The marker has left the slot's file but is found in the backup, so creating a campaign keeps
    // the previous file's content.
    EXPECT_EQ(world.ReadFile("Veltranix_Main_0.dat").find("m_futureKey"), std::string::npos);
    EXPECT_NE(world.ReadFile("Veltranix_Main_0.dat.backup").find("m_futureKey"), std::string::npos);
}

TEST_F(SaveDataContainerTest, ACorruptSlotFallsBackToItsBackupAndStaysOccupied) {
    ASSERT_EQ(campaign->New(), SaveError::NoError);
    ASSERT_EQ(campaign->Save(), SaveError::NoError);  // the first file is now the backup
    // The text stops in the middle of the version number, as a file cut off while being written
    // would.
    world.WriteFile("Veltranix_Main_0.dat", "{\"m_versionNumberSaveGame\":13");
    EXPECT_EQ(preview->Load(), LoadError::NoError) << "the preview reads the backup too";
    EXPECT_TRUE(world.Has("Veltranix_Main_0.dat")) << "the preview only reads";

    // Unlike the preview, the campaign load moves the bad file aside under the ".corrupt" name and
    // takes the record from the backup. The slot then has no main file until the next save writes
    // one.
    EXPECT_EQ(campaign->Load(), LoadError::NoError);
    EXPECT_FALSE(world.Has("Veltranix_Main_0.dat"));
    EXPECT_TRUE(world.Has("Veltranix_Main_0.dat.corrupt"));
    EXPECT_TRUE(campaign->IsSlotOccupied(0)) << "the backup still holds the campaign";
    ASSERT_EQ(campaign->Save(), SaveError::NoError);
    EXPECT_TRUE(world.Has("Veltranix_Main_0.dat"));

    world.WriteFile("Veltranix_Main_1.dat", "{");
    campaign->SetCurrentSlot(1);
    // The result stays FileCorrupt and does not turn into FileNotFound, although no backup was
    // there to read.
    EXPECT_EQ(campaign->Load(), LoadError::FileCorrupt) << "no backup: the slot's file was corrupt";
}

TEST_F(SaveDataContainerTest, ThePreviewReadsOnlyItsKeysOfACampaignFile) {
    world.WriteFile("Veltranix_Main_0.dat", Fixture("Campaign_13100.json"));
    ASSERT_EQ(preview->Load(), LoadError::NoError);
    SaveDataPreview* data = preview->GetData();
    EXPECT_EQ(data->GetCredits(), 1250);
    EXPECT_EQ(data->GetStats().GetMissionsSuccessful().Get(), 6);
    EXPECT_EQ(data->GetStats().GetShipsLost().Get(), 0);
    EXPECT_EQ(data->GetCompletedMissions(), (std::vector<std::string>{"Mission_Tutorial", "Mission_01_Escort"}));
    EXPECT_EQ(data->GetSaveTime(), SaveDateTime::FromParts(2023, 11, 30, 8, 15, 0, 0, -480));

    // Both calls are refused even though a preview is loaded, and the comparison below confirms
    // that not one byte of the campaign file changed.
    EXPECT_EQ(preview->Save(), SaveError::NothingToSave);
    EXPECT_EQ(preview->New(), SaveError::NothingToSave);
    EXPECT_EQ(world.ReadFile("Veltranix_Main_0.dat"), Fixture("Campaign_13100.json"));
    EXPECT_EQ(campaign->Load(), LoadError::NoError) << "the campaign reads the same file";
}

// Version 7211 is below the campaign's minimum of 8927, so the campaign answers FileIsOldDevBuild,
// while the preview accepts the file and still shows its credits.
TEST_F(SaveDataContainerTest, APreviewOfAnOldFileTheCampaignRefusesStillShows) {
    world.WriteFile("Veltranix_Main_0.dat", "{\"m_versionNumberSaveGame\":7211,\"m_creditsCurrency\":40}");
    EXPECT_EQ(preview->Load(), LoadError::NoError);
    EXPECT_EQ(preview->GetData()->GetCredits(), 40);
    EXPECT_EQ(campaign->Load(), LoadError::FileIsOldDevBuild);
}

}  // namespace
