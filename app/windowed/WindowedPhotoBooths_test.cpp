// The running game's photo booths, as its start-up holds them: a portrait of a shipped record is
// drawn in the window, and a campaign save writes a slot photo showing its crew. The pictures are
// kept in VELTRANIX_TEST_SHOTS when it names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/WindowedGame.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/Texture.h"
#include "engine/window/GlRenderer.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/PngWriter.h"
#include "engine/window/WindowTestSupport.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/testing/ShippedCrewRecords.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frontend/PhotoBoothManager.h"

namespace {

using engine::FramePixels;

// Starts the whole game on the shipped content with a data folder of its own, then follows two
// pictures from request to pixels. The portrait is requested from a crew record and read back from
// the texture pool's render texture. The slot photo is requested by a campaign save and read back
// from the PNG file on disk. Both need frames to run between the request and the check, so the
// test waits in short loops with a limit and then asserts the outcome.
class WindowedPhotoBooths : public ::testing::Test {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        folder = engine::TestShotsFolder("vx-windowed-photo-booths");
        // A slot photo left by an earlier run would otherwise be loaded at the end and pass for a
        // new one.
        std::filesystem::remove_all(folder);
        // Set before the game is built, so its saves land in the test's folder; the slot photo is
        // later looked for under this same path.
        engine::Application::SetPersistentDataPath(folder / "data");
        WindowedGameSettings settings;
        settings.contentDir = VELTRANIX_CONTENT_DIR;
        game = std::make_unique<::WindowedGame>(settings);
        std::string error;
        ASSERT_TRUE(game->Start(&error)) << error;
        // The file system gets ready while frames run. 300 frames are ten seconds of game time;
        // the assert below tells a timeout from success.
        for (int i = 0; i < 300 && !OstervaineCommon::FileSystem::IsReady(); ++i) Frames(1);
        ASSERT_TRUE(OstervaineCommon::FileSystem::IsReady());
    }
    void TearDown() override {
        // The game goes first, so nothing in it can still be using the folder when it is removed.
        game.reset();
        std::filesystem::remove_all(folder);
    }
    // Returns void because ASSERT macros can only be used in such functions. A failed one leaves
    // this helper, not the test that called it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(game->Frame(1.0 / 30));
            game->Present();
        }
    }
    // A record holding the looks and gear of a shipped hand-made character.
    std::unique_ptr<CrewMemberData> RecordOf(const std::string& look) {
        // Needs a started game, as the look is read from the running game's content. The caller
        // owns the record.
        auto out = std::make_unique<CrewMemberData>();
        ReadShippedLook(*game->GetRuntime().GetContent(), look, *out);
        return out;
    }
    void Keep(const FramePixels& p, const char* name) const {
        if (const char* shots = std::getenv("VELTRANIX_TEST_SHOTS"))
            engine::PngWriter::Write(std::filesystem::path(shots) / name, p.width, p.height, p.rgba);
    }

    std::filesystem::path folder;
    std::unique_ptr<::WindowedGame> game;
};

TEST_F(WindowedPhotoBooths, APortraitIsDrawnAndASaveWritesItsSlotPhoto) {
    std::unique_ptr<CrewMemberData> kiri = RecordOf("Legendary_Kiri");
    ASSERT_NE(kiri->GetPortraitPictureTexture(), nullptr);
    auto* pool = OstervaineCommon::TexturePool::Instance();
    // The entry is found by the record's own owner token, after the picture has been asked for
    // above.
    auto entry = pool->GetAssociatedTexture(kiri->GetPortraitOwner());
    for (int i = 0; i < 5 && !entry->IsReady(); ++i) Frames(1);
    ASSERT_TRUE(entry->IsReady());
    FramePixels portrait;
    ASSERT_TRUE(
        game->GetRenderer().ReadPixels(*entry->GetRenderTexture(), portrait.rgba, portrait.width, portrait.height));
    Keep(portrait, "startup-portrait.png");
    // A corner pixel stands for the background, so the count below does not depend on a fixed
    // backdrop colour.
    const engine::Rgb backdrop = portrait.At(0, portrait.height - 1);
    EXPECT_GT(portrait.CountDifferent(0, 0, portrait.width, portrait.height, backdrop), 2000) << "a face fills it";
    const engine::Rgb face = portrait.At(portrait.width / 2, portrait.height / 2);
    // Red must lead blue by more than 20: (200, 150, 120) passes, a grey (128, 128, 128) does not.
    EXPECT_GT(face.r, face.b + 20) << "tan skin in the middle: " << face;

    SaveDataContainer* campaign = SaveTypeAccess::Instance()->GetCampaignData();
    ASSERT_EQ(campaign->New(), SaveDataContainer::SaveError::NoError);
    // The order in the crew list decides the places in the photo: the first member stands in the
    // middle, the second to her left.
    campaign->GetData()->GetAllCrew().push_back(RecordOf("Legendary_Kiri"));
    campaign->GetData()->GetAllCrew().push_back(RecordOf("Legendary_OldTobiah"));
    ASSERT_EQ(campaign->Save(), SaveDataContainer::SaveError::NoError);
    // The game holds its updater under a more general type; the cast also proves that the start-up
    // installed this manager.
    auto* manager = dynamic_cast<PhotoBoothManager*>(ShipAndCrewPhotoUpdater::Instance());
    ASSERT_NE(manager, nullptr);
    // Save has already returned, but its photo is drawn and written over the following frames.
    for (int i = 0; i < 10 && manager->IsProcessing(); ++i) Frames(1);
    EXPECT_FALSE(manager->IsProcessing());
    const std::filesystem::path file = folder / "data" / manager->GetShipAndCrewPhotoName(campaign->GetCurrentSlot());
    std::string error;
    const auto png = engine::PngImage::Load(file, &error);
    ASSERT_TRUE(png) << error;
    FramePixels photo{png->GetPixels(), png->GetWidth(), png->GetHeight()};
    Keep(photo, "startup-slot-photo.png");
    EXPECT_EQ(photo.width, 256);
    EXPECT_EQ(photo.height, 256);
    const engine::Rgb back = photo.At(0, photo.height - 1);
    EXPECT_GT(photo.CountDifferent(0, 0, photo.width, photo.height, back), 2000) << "the crew shows";
    // Kiri's blue flight suit in the middle place, Tobiah in the place to her left.
    int blue = 0;
    // A pixel counts as blue when its blue leads red by more than 40: (60, 80, 120) counts, (100,
    // 100, 120) does not.
    for (int y = 0; y < photo.height; ++y)
        for (int x = 0; x < photo.width; ++x)
            if (const engine::Rgb c = photo.At(x, y); c.b > c.r + 40) ++blue;
    EXPECT_GT(blue, 800);
    EXPECT_GT(photo.CountDifferent(60, 0, 95, photo.height, back), 1500) << "the second place";
}

}  // namespace
