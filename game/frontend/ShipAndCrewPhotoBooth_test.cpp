/*
 * Drives the booth and the photo manager by hand, frame by frame, with no renderer. The first
 * fixture calls the booth's Update directly, so a test can look between the frame that dresses the
 * figures and the one that finishes the photo. The second joins a campaign save, the booth and the
 * manager over a folder of files. There a photo takes one Frame() to start drawing, Drawn() to
 * supply the pixels the renderer would, and another Frame() to write the file.
 */
#include "game/frontend/ShipAndCrewPhotoBooth.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/crew/testing/CharacterGraphicsTestWorld.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemDataContainer.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/frame/testing/TestFields.h"
#include "game/frontend/PhotoBoothManager.h"
#include "engine/window/PngWriter.h"

namespace {

using crew_test::CharacterGraphicsWorld;
using OstervaineCommon::TextureOwner;
using OstervaineCommon::TexturePool;

// A booth with two crew places over the coloured test rig.
class ShipAndCrewPhotoBoothTest : public ::testing::Test {
protected:
    // The rigs fill the crew places in order, so member 0 is worn by First and member 1 by Second.
    // The booth gets no ship model, so the ship part of its Update is passed over here.
    ShipAndCrewPhotoBoothTest() {
        engine::Runtime& rt = w.world.runtime;
        pool = rt.CreateGameObject("TexturePool", w.world.scene)->AddComponent<TexturePool>();
        first = w.MakeRig("First");
        second = w.MakeRig("Second");
        engine::GameObject* o = rt.CreateGameObject("PhotoBooth", w.world.scene);
        camera = o->AddComponent<engine::Camera>();
        booth = o->AddComponent<ShipAndCrewPhotoBooth>();
        booth->m_crewFigures = {first.graphics, second.graphics};
        booth->m_camera = camera;
    }
    // A crew list of its own, as a save or a news item holds one.
    CrewList Crew(std::vector<const char*> shirts) {
        CrewList crew;
        for (size_t i = 0; i < shirts.size(); ++i) {
            // The list holds copies of records the world owns, so a test can drop either without
            // the other. The number beside the shirt is 0 in even places and 1 in odd ones:
            // {"Shirt", "Plate"} asks for Shirt 0 and Plate 1.
            CrewMemberData& r = w.Record(
                CharacterGraphicsWorld::Looks("Male", "Pale", 0, "Short", "Black", "Beard"),
                {{shirts[i], i % 2 == 0 ? 0 : 1}, {"NoHat", 0}, {"NoGloves", 0}, {"NoHolster", 0}, {"Boots", 0}});
            crew.push_back(std::make_unique<CrewMemberData>(r));
        }
        return crew;
    }
    // The body material's texture tells the tests which record a figure is wearing.
    engine::Texture* Shirt(const CharacterGraphicsWorld::Rig& rig) const {
        return rig.graphics->GetBodyMaterial()->GetTexture("_Tex0");
    }

    CharacterGraphicsWorld w;
    TexturePool* pool = nullptr;
    CharacterGraphicsWorld::Rig first, second;
    engine::Camera* camera = nullptr;
    ShipAndCrewPhotoBooth* booth = nullptr;
    ShipUpgradeData ship;
};

// The photo's texture is there at once, anti-aliased, and filled a frame after the figures are
// dressed; the figures wear copies, so the crew may go meanwhile. A crew of one hides the second
// figure; asking again while waiting draws once, the newest crew.
TEST_F(ShipAndCrewPhotoBoothTest, APhotoIsDrawnOnceFromTheCrewAsAskedEvenWhenItIsGone) {
    TextureOwner token;
    auto crew = std::make_unique<CrewList>(Crew({"Shirt", "Plate"}));
    booth->UpdateFor(*crew, ship, token, 512, 256);
    auto entry = pool->GetAssociatedTexture(token);
    ASSERT_NE(entry, nullptr);
    engine::RenderTexture* texture = entry->GetRenderTexture();
    EXPECT_EQ(texture->GetWidth(), 512);
    EXPECT_EQ(texture->GetHeight(), 256);
    EXPECT_EQ(texture->GetAntiAliasing(), 8);
    EXPECT_FALSE(texture->GetUseMipMap());
    EXPECT_TRUE(entry->IsQueuedForUpdate());
    EXPECT_TRUE(booth->IsProcessing());

    // The caller's list and the world's source records both go before the first Update, so the
    // shirts seen below can only come from the booth's own snapshot.
    crew.reset();
    for (auto& record : w.records) record.reset();
    // This Update takes the job off the queue and starts the drawing. The queue is empty from here
    // on, but the entry is not ready until the next Update.
    booth->Update();
    EXPECT_EQ(booth->GetQueueLength(), 0u);
    EXPECT_TRUE(camera->IsActiveAndEnabled());
    EXPECT_EQ(camera->GetTargetTexture(), texture);
    EXPECT_EQ(Shirt(first), w.Named<engine::Texture>("ShirtTeal"));
    EXPECT_EQ(Shirt(second), w.Named<engine::Texture>("PlateGrey"));
    EXPECT_FALSE(entry->IsReady());
    // The drawing step finishes the photo, and as no job waits, the camera is switched off and
    // lets go of its target.
    booth->Update();
    EXPECT_TRUE(entry->IsReady());
    EXPECT_FALSE(camera->IsActiveAndEnabled());
    EXPECT_EQ(camera->GetTargetTexture(), nullptr);
    EXPECT_FALSE(booth->IsProcessing());

    CrewList older = Crew({"Shirt", "Shirt"}), newer = Crew({"Plate"});
    booth->UpdateFor(older, ship, token, 512, 256);
    // The same token leads to the same pool entry, so the waiting job's crew is replaced and the
    // queue stays at 1.
    booth->UpdateFor(newer, ship, token, 512, 256);
    EXPECT_EQ(pool->GetAssociatedTexture(token), entry) << "the same texture drawn again";
    EXPECT_EQ(booth->GetQueueLength(), 1u);
    booth->Update();
    EXPECT_EQ(Shirt(first), w.Named<engine::Texture>("PlateGrey"));
    EXPECT_TRUE(first.root->GetActiveSelf());
    EXPECT_FALSE(second.root->GetActiveSelf()) << "no second member";
}

// A token whose texture the pool dropped while it waited is skipped, and the next one drawn;
// a crew larger than the places shows its first members.
TEST_F(ShipAndCrewPhotoBoothTest, ADroppedTextureIsSkippedAndSurplusMembersAreNotShown) {
    // Held by pointer so that this owner can end before the booth reaches its job.
    auto gone = std::make_unique<TextureOwner>();
    TextureOwner kept;
    CrewList crew = Crew({"Plate", "Plate", "Shirt"});
    booth->UpdateFor(crew, ship, *gone, 512, 256);
    booth->UpdateFor(crew, ship, kept, 256, 256);
    EXPECT_EQ(pool->GetTextureCount(), 2u);
    auto dropped = pool->GetAssociatedTexture(*gone);
    // These steps together make the pool let go of the first picture, taking its count from 2 to
    // 1, while the booth's queued job still holds its pointer to the entry.
    dropped->Use();
    dropped->StopUsePermanent();
    gone.reset();
    pool->ClearPermanentTextures();
    dropped.reset();
    EXPECT_EQ(pool->GetTextureCount(), 1u);

    // One Update passes over the dropped job and starts the next, so the skip costs no frame: the
    // camera already points at the kept token's texture.
    booth->Update();
    EXPECT_EQ(camera->GetTargetTexture(), pool->GetAssociatedTexture(kept)->GetRenderTexture());
    // Of Plate, Plate and Shirt the second figure wears member 1, a Plate; member 2 has no place.
    EXPECT_EQ(Shirt(second), w.Named<engine::Texture>("PlateGrey"));
    EXPECT_TRUE(second.root->GetActiveSelf());
    booth->Update();
    EXPECT_TRUE(pool->GetAssociatedTexture(kept)->IsReady());
}

// A news item's photo comes from the booth at 512 by 256, at once, and is filled a frame later;
// the item may go while it waits.
TEST_F(ShipAndCrewPhotoBoothTest, ANewsItemsPhotoIsDrawnFromItsStoredCrew) {
    auto item = std::make_unique<SerialisedTVItem>();
    item->m_fullCrewDataSubstitute = Crew({"Plate"});
    engine::Texture* photo = item->GetShipAndCrewPhoto();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->GetWidth(), 512);
    EXPECT_EQ(photo->GetHeight(), 256);
    // A second call returns the same picture and queues nothing, so the queue length below is
    // still 1.
    EXPECT_EQ(item->GetShipAndCrewPhoto(), photo) << "asked once";
    EXPECT_EQ(booth->GetQueueLength(), 1u);
    item.reset();
    booth->Update();
    EXPECT_EQ(Shirt(first), w.Named<engine::Texture>("PlateGrey"));
    booth->Update();
    // The item's token is not within the test's reach, so the picture is found through the pool's
    // own list.
    ASSERT_EQ(pool->GetTextureCount(), 1u);
    EXPECT_TRUE(pool->GetTextures()[0]->IsReady());
}

// The save-slot photo: a campaign save asks, the booth draws at 256 by 256, and the picture's
// pixels become the slot's PNG file; a second save while it is made takes no photo of its own.
class PhotoBoothManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetHeadless(false);  // the tests draw for the booth, as a window would
        files.MakeFolderFileSystem();
        engine::Runtime& rt = files.runtime;
        pool = rt.CreateGameObject("TexturePool")->AddComponent<TexturePool>();
        saves = rt.CreateGameObject("Saves");
        campaign = saves->AddComponent<SaveDataContainer>();
        saves->AddComponent<SaveTypeAccess>()->SetContainers(saves->AddComponent<SystemDataContainer>(), campaign);
        // Slot 1 is chosen before any save, so the photo files of most tests here end in _1.
        campaign->SetCurrentSlot(1);
        ASSERT_EQ(campaign->New(), SaveDataContainer::SaveError::NoError);
        campaign->GetData()->GetAllCrew().push_back(std::make_unique<CrewMemberData>());
        engine::GameObject* o = rt.CreateGameObject("PhotoBooths");
        camera = o->AddComponent<engine::Camera>();
        // This booth has a camera but no figures or ship model; these tests follow the request,
        // the pixels and the file, not what the picture shows.
        booth = o->AddComponent<ShipAndCrewPhotoBooth>();
        booth->m_camera = camera;
        manager = o->AddComponent<PhotoBoothManager>();
        manager->m_shipCrewPhotoBooth = booth;
    }
    // The headless flag belongs to the whole process, so it is put back for the tests that follow.
    void TearDown() override { engine::Application::SetHeadless(true); }
    // The booth goes first, so a photo it finishes is seen by the manager in the same call. In the
    // other order the file would come one Frame() later.
    void Frame() {
        booth->Update();
        manager->Update();
    }
    // What the renderer does for a picture that asked for its pixels.
    static void Drawn(engine::RenderTexture& texture) {
        // Four bytes a pixel, 256 * 256 * 4 = 262144 for a slot photo, all of the value 200 so
        // that a picture read back later can be recognised.
        std::vector<uint8_t> rgba(static_cast<size_t>(texture.GetWidth() * texture.GetHeight()) * 4, 200);
        texture.SetReadPixels(std::move(rgba));
    }

    PersistenceTestWorld files;
    TexturePool* pool = nullptr;
    engine::GameObject* saves = nullptr;
    SaveDataContainer* campaign = nullptr;
    engine::Camera* camera = nullptr;
    ShipAndCrewPhotoBooth* booth = nullptr;
    PhotoBoothManager* manager = nullptr;
};

TEST_F(PhotoBoothManagerTest, ASaveWritesItsSlotPhotoOnceTheBoothDrewIt) {
    const std::string file = "Veltranix_ShipAndCrewPhoto_1.png";
    EXPECT_EQ(manager->GetShipAndCrewPhotoName(1), file);
    EXPECT_EQ(campaign->Save(), SaveDataContainer::SaveError::NoError);
    EXPECT_TRUE(manager->IsProcessing());
    // No frame passes between the two saves and the file is the same, so this request is not held
    // over; that is why the manager is idle once the one photo is written.
    EXPECT_EQ(campaign->Save(), SaveDataContainer::SaveError::NoError);
    EXPECT_EQ(booth->GetQueueLength(), 1u) << "the second save takes no photo of its own";
    ASSERT_EQ(pool->GetTextureCount(), 1u);
    engine::RenderTexture* texture = pool->GetTextures()[0]->GetRenderTexture();
    EXPECT_EQ(texture->GetWidth(), 256);
    EXPECT_EQ(texture->GetHeight(), 256);
    // The pixels are asked for when the photo is requested, before the booth has drawn anything.
    EXPECT_TRUE(texture->IsReadPixelsRequested());

    // The save goes while the photo is made: the photo shows the crew as saved, under its slot.
    files.runtime.DestroyImmediate(saves);
    // The campaign is gone by now, so the booth draws from its copy of the crew and the file name
    // is the one fixed at the request.
    Frame();
    EXPECT_EQ(camera->GetTargetTexture(), texture);
    Drawn(*texture);
    // The booth marks the picture ready, then the manager writes its pixels to the file and lets
    // the texture go.
    Frame();
    EXPECT_FALSE(manager->IsProcessing());
    ASSERT_TRUE(files.Has(file));
    const std::string png = files.ReadFile(file);
    // A PNG opens with an 8-byte signature and 8 bytes of chunk length and type; width is in bytes
    // 16 to 19 and height in 20 to 23, high byte first. The checks below read the low two bytes of
    // each: 1 * 256 + 0 = 256.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(static_cast<uint8_t>(png[18]) * 256 + static_cast<uint8_t>(png[19]), 256) << "width";
    EXPECT_EQ(static_cast<uint8_t>(png[22]) * 256 + static_cast<uint8_t>(png[23]), 256) << "height";
    EXPECT_EQ(pool->GetTextureCount(), 0u) << "the picture is let go for good";
}

TEST_F(PhotoBoothManagerTest, APhotoWhosePixelsNeverComeIsGivenUpAndTheNextSaveTakesOne) {
    engine::LogCapture log;
    manager->UpdateShipAndCrewPhoto();
    Frame();
    // The loop counts from 0 to 30 inclusive, 31 frames, one past the limit of 30. Drawn() is not
    // called, so the booth finishes but no pixels arrive.
    for (int i = 0; i <= PhotoBoothManager::c_maxFramesForPixels; ++i) Frame();
    EXPECT_FALSE(manager->IsProcessing());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "its pixels were not read"));
    EXPECT_FALSE(files.Has("Veltranix_ShipAndCrewPhoto_1.png"));
    EXPECT_EQ(pool->GetTextureCount(), 0u);

    // Giving up leaves the manager idle, so a new request starts at once and, with pixels supplied
    // this time, ends in a file.
    manager->UpdateShipAndCrewPhoto();
    EXPECT_TRUE(manager->IsProcessing());
    Frame();
    Drawn(*pool->GetTextures()[0]->GetRenderTexture());
    Frame();
    EXPECT_TRUE(files.Has("Veltranix_ShipAndCrewPhoto_1.png"));
}

TEST_F(PhotoBoothManagerTest, AHeadlessGameAsksForNoPhotoAndWarnsOfNone) {
    engine::LogCapture log;
    // SetUp turned headless off, so it is turned on again here before the request.
    engine::Application::SetHeadless(true);
    manager->UpdateShipAndCrewPhoto();
    EXPECT_FALSE(manager->IsProcessing());
    EXPECT_EQ(booth->GetQueueLength(), 0u);
    // Runs past the wait for pixels, so a warning that came late would be caught too.
    for (int i = 0; i <= PhotoBoothManager::c_maxFramesForPixels; ++i) Frame();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "was not made"));
    EXPECT_EQ(pool->GetTextureCount(), 0u);
}

TEST_F(PhotoBoothManagerTest, ABoothThatGoesAwayEndsTheWait) {
    engine::LogCapture log;
    manager->UpdateShipAndCrewPhoto();
    files.runtime.DestroyImmediate(booth);
    // Only the manager is updated, because Frame() would call the destroyed booth. It ends the
    // wait in this one Update instead of counting up to c_maxFramesForPhoto.
    manager->Update();
    EXPECT_FALSE(manager->IsProcessing());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "went away"));
}

// The main campaign's photos carry the slot alone; another mode's carry its identifier first, so
// its slot 0 never writes over the main campaign's.
TEST_F(PhotoBoothManagerTest, TheGameModeAndSlotNameThePhotoFile) {
    auto* state = files.runtime.CreateGameObject("State")->AddComponent<CurrentGameState>();
    TestFields fields;
    ASSERT_EQ(fields.Apply(*state, {{"m_defaultGameModeName", "GameMode_MainCampaign"}}), "");
    GameMode main, dlc;
    main.SetName("GameMode_MainCampaign");
    dlc.SetName("GameMode_DLC1");
    state->AddGameMode(&main);
    state->AddGameMode(&dlc);
    // Until a mode is set, the name is the same as the main campaign's.
    EXPECT_EQ(manager->GetShipAndCrewPhotoName(0), "Veltranix_ShipAndCrewPhoto_0.png") << "no mode chosen yet";
    state->SetGameMode("GameMode_MainCampaign");
    EXPECT_EQ(manager->GetShipAndCrewPhotoName(2), "Veltranix_ShipAndCrewPhoto_2.png");
    state->SetGameMode("GameMode_DLC1");
    // Mode name and slot number are joined with nothing between them: "GameMode_DLC1" and slot 0
    // give "GameMode_DLC10".
    EXPECT_EQ(manager->GetShipAndCrewPhotoName(0), "Veltranix_ShipAndCrewPhoto_GameMode_DLC10.png");
}

// A save while the photo is drawn takes one more photo after it, for the slot that asked then.
TEST_F(PhotoBoothManagerTest, ASaveWhileThePhotoIsDrawnRunsOnceMoreForTheSlotThatAsked) {
    EXPECT_EQ(campaign->Save(), SaveDataContainer::SaveError::NoError);
    // Takes the first job off the booth's queue, so the next save arrives while its photo is being
    // drawn.
    Frame();
    // Another slot means another file name, so the second save is held as pending and not folded
    // into the first.
    campaign->SetCurrentSlot(2);
    EXPECT_EQ(campaign->Save(), SaveDataContainer::SaveError::NoError);
    EXPECT_TRUE(manager->IsRequestPending());
    Drawn(*pool->GetTextures()[0]->GetRenderTexture());
    // The manager writes slot 1's file and starts the pending request in the same Update, so it is
    // processing again with nothing pending.
    Frame();
    EXPECT_TRUE(files.Has("Veltranix_ShipAndCrewPhoto_1.png"));
    EXPECT_FALSE(files.Has("Veltranix_ShipAndCrewPhoto_2.png"));
    ASSERT_TRUE(manager->IsProcessing()) << "the second request starts once the first is written";
    EXPECT_FALSE(manager->IsRequestPending());
    Frame();
    // The first picture was let go when its file was written, so index 0 is now the second photo's
    // texture.
    Drawn(*pool->GetTextures()[0]->GetRenderTexture());
    Frame();
    EXPECT_TRUE(files.Has("Veltranix_ShipAndCrewPhoto_2.png"));
    EXPECT_FALSE(manager->IsProcessing());
}

TEST_F(PhotoBoothManagerTest, AnEmptySlotReadsTheDefaultAndAfterItsFirstSaveItsPicture) {
    engine::Texture fallback;
    manager->m_defaultShipAndCrewImage = &fallback;
    // No file exists yet, so the default is returned. Had it been kept under the file's name, the
    // load after the save would still give it.
    EXPECT_EQ(manager->LoadShipAndCrewPhoto(1), &fallback);
    EXPECT_EQ(campaign->Save(), SaveDataContainer::SaveError::NoError);
    Frame();
    Drawn(*pool->GetTextures()[0]->GetRenderTexture());
    Frame();
    const engine::Texture* picture = manager->LoadShipAndCrewPhoto(1);
    ASSERT_NE(picture, &fallback);
    EXPECT_EQ(picture->GetWidth(), 256);
    // The value Drawn() filled in, so this is the photo just made.
    EXPECT_EQ(picture->GetPixels()[0], 200);
    // The same texture object comes back, not a second one made from the file.
    EXPECT_EQ(manager->LoadShipAndCrewPhoto(1), picture) << "kept";

    // Read back from the file by a new manager, as after a restart: the same pixels.
    auto* reader = files.runtime.CreateGameObject("Reader")->AddComponent<PhotoBoothManager>();
    // The new manager has kept no pictures and so must decode the file. PNG is lossless, so the
    // pixels match exactly. Reading needs no booth.
    const engine::Texture* read = reader->LoadShipAndCrewPhoto(1);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetPixels(), picture->GetPixels());
}

// Files that are not pictures, or whose header claims a huge picture, show the default without
// being decoded, are logged once and kept; a good file later shows.
TEST_F(PhotoBoothManagerTest, ABadPictureFileShowsTheDefaultUnkeptAndStaysOnDisk) {
    engine::LogCapture log;
    engine::Texture fallback;
    manager->m_defaultShipAndCrewImage = &fallback;
    const std::string file = "Veltranix_ShipAndCrewPhoto_3.png";
    // The length of 16 is given because the text holds zero bytes and would otherwise end at the
    // first one. It covers the 8-byte signature, the 4-byte chunk length and the 4 letters of the
    // chunk type.
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t side : {40000u, 40000u})
        for (int shift : {24, 16, 8, 0}) huge.push_back(static_cast<char>((side >> shift) & 0xFF));
    huge += std::string("\x08\x06\0\0\0", 5);
    // Both contents go under one file name and each is loaded twice, four failed loads in all.
    for (const std::string& bytes : {std::string("not a picture"), huge}) {
        files.WriteFile(file, bytes);
        EXPECT_EQ(manager->LoadShipAndCrewPhoto(3), &fallback);
        EXPECT_EQ(manager->LoadShipAndCrewPhoto(3), &fallback);
        // The file on disk is compared byte for byte, since a failed load must neither delete nor
        // rewrite it.
        EXPECT_EQ(files.ReadFile(file), bytes);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "it is not a PNG picture"));
    // Reports are kept by file name, so the huge header, second under this name, adds no warning;
    // its own message is checked in the next test.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "once per file";

    // 4 by 4 pixels of 4 bytes, 64 bytes in all.
    std::vector<uint8_t> rgba(4 * 4 * 4, 90);
    const auto png = engine::PngWriter::Encode(4, 4, rgba);
    ASSERT_TRUE(png);
    files.WriteFile(file, std::string(png->begin(), png->end()));
    // The earlier failures kept no picture for this name, so the file is read again and the good
    // one shows.
    const engine::Texture* picture = manager->LoadShipAndCrewPhoto(3);
    ASSERT_NE(picture, &fallback);
    // The picture has its file's own size and is not scaled to c_photoSize.
    EXPECT_EQ(picture->GetWidth(), 4);
}

TEST_F(PhotoBoothManagerTest, AHugePictureHeaderIsRefusedBeforeDecoding) {
    engine::LogCapture log;
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Width and height are written high byte first: 40000 is 0x9C40, so each becomes 00 00 9C 40.
    for (uint32_t side : {40000u, 40000u})
        for (int shift : {24, 16, 8, 0}) huge.push_back(static_cast<char>((side >> shift) & 0xFF));
    huge += std::string("\x08\x06\0\0\0", 5);
    // The file is only 16 + 8 + 5 = 29 bytes, far under the byte cap, so it is the claimed side,
    // 40000 against a limit of 1024, that gets it refused. Decoded at 4 bytes a pixel it would
    // need 6.4 billion bytes.
    files.WriteFile("Veltranix_ShipAndCrewPhoto_4.png", huge);
    // No default picture is set in this test, so a refused file gives null.
    EXPECT_EQ(manager->LoadShipAndCrewPhoto(4), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "its header claims 40000 by 40000 pixels"));
}

TEST_F(PhotoBoothManagerTest, AnotherModesSlotZeroNeverReadsTheMainCampaignsPicture) {
    auto* state = files.runtime.CreateGameObject("State")->AddComponent<CurrentGameState>();
    TestFields fields;
    ASSERT_EQ(fields.Apply(*state, {{"m_defaultGameModeName", "GameMode_MainCampaign"}}), "");
    GameMode main, dlc;
    main.SetName("GameMode_MainCampaign");
    dlc.SetName("GameMode_DLC1");
    state->AddGameMode(&main);
    state->AddGameMode(&dlc);
    state->SetGameMode("GameMode_MainCampaign");
    std::vector<uint8_t> rgba(4 * 4 * 4, 90);
    const auto png = engine::PngWriter::Encode(4, 4, rgba);
    ASSERT_TRUE(png);
    // Put in place by hand under the main campaign's name for slot 0, so no save or booth is
    // needed.
    files.WriteFile("Veltranix_ShipAndCrewPhoto_0.png", std::string(png->begin(), png->end()));
    // This load also keeps the picture in the manager, so the check after the mode change covers
    // the kept pictures as well as the files.
    ASSERT_NE(manager->LoadShipAndCrewPhoto(0), nullptr);
    state->SetGameMode("GameMode_DLC1");
    // The name now carries the mode, no such file exists and no default is set, so the result is
    // null.
    EXPECT_EQ(manager->LoadShipAndCrewPhoto(0), nullptr);
}

}  // namespace
