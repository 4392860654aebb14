/*
 * Runs the start-up scene in a full runtime on a throwaway data folder and checks that the
 * services behind the Instance() calls are the booths and the photo manager, wired to one another.
 * It waits for the file system, saves a new campaign as a windowed game would, then steps frames
 * until the booth's camera turns on. The check ends when drawing begins; it does not wait for a
 * PNG file.
 */
#include "game/frame/persistence/ShipLiveryRenderer.h"
#include "game/frame/persistence/ShipPhotoRenderer.h"
#include "game/frontend/PhotoBoothManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/crew/appearance/CharacterFacialAnimController.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewPortraitBooth.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/ShipAndCrewPhotoRenderer.h"
#include "game/frontend/CharacterAvatarPhotoBooth.h"
#include "game/frontend/ShipAndCrewPhotoBooth.h"

namespace {

// The start-up scene's persistent services hold the booths and the photo manager, so the running
// game has portraits and photos; their cameras stay off until they have something to draw.
TEST(PhotoBoothsAtStartUp, TheStartUpServicesHoldTheBoothsAndASaveAsksForItsPhoto) {
    // The process id keeps tests that run side by side out of each other's folder.
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("veltranix-photo-booths-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    engine::Application::SetPersistentDataPath(dataDir);
    engine::LogCapture log;
    engine::AudioLayer audio;
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    {
        // The inner block ends the runtime before the data folder is removed, while the content,
        // audio and log it was made after still live.
        engine::Runtime runtime;
        runtime.SetContent(&content);
        runtime.LoadScene("InitialLoad");
        // At most 300 steps of a thirtieth of a second, ten seconds of game time, ending early
        // once the file system is ready.
        for (int frame = 0; frame < 300 && !OstervaineCommon::FileSystem::IsReady(); ++frame) runtime.Step(1.0 / 30);
        ASSERT_TRUE(OstervaineCommon::FileSystem::IsReady());

        // The cast gives null when the instance is missing or of another class, so the next check
        // covers both.
        auto* manager = dynamic_cast<PhotoBoothManager*>(ShipAndCrewPhotoUpdater::Instance());
        ASSERT_NE(manager, nullptr);
        auto* booth = dynamic_cast<ShipAndCrewPhotoBooth*>(ShipAndCrewPhotoRenderer::Instance());
        ASSERT_NE(booth, nullptr);
        EXPECT_EQ(manager->m_shipCrewPhotoBooth.Get(), booth);
        auto* portraits = dynamic_cast<CharacterAvatarPhotoBooth*>(CrewPortraitBooth::Instance());
        ASSERT_NE(portraits, nullptr);
        // The figures wear photo-booth faces, which never blink on their own.
        ASSERT_NE(portraits->m_character.Get(), nullptr);
        // The exact count is asserted first because the loop below reads index 4.
        ASSERT_EQ(booth->m_crewFigures.size(), 5u);
        for (CharacterGraphics* figure : {portraits->m_character.Get(), booth->m_crewFigures[4].Get()}) {
            ASSERT_NE(figure, nullptr);
            auto* face = figure->GetGameObject().GetComponent<CharacterFacialAnimController>();
            ASSERT_NE(face, nullptr);
            EXPECT_TRUE(face->m_isPhotobooth);
        }
        for (engine::Camera* camera : {booth->m_camera.Get(), portraits->m_camera.Get()}) {
            ASSERT_NE(camera, nullptr);
            EXPECT_FALSE(camera->IsActiveAndEnabled());
        }

        // A windowed game asks for the photo; a headless one draws nothing and asks for none.
        struct Windowed {
            // The destructor puts the headless flag back even when an ASSERT leaves the test
            // early.
            Windowed() { engine::Application::SetHeadless(false); }
            ~Windowed() { engine::Application::SetHeadless(true); }
        } windowed;
        SaveDataContainer* campaign = SaveTypeAccess::Instance()->GetCampaignData();
        ASSERT_EQ(campaign->New(), SaveDataContainer::SaveError::NoError);
        // Makes sure the crew is not empty, since its first member's portrait is asked for below.
        campaign->GetData()->GetAllCrew().push_back(std::make_unique<CrewMemberData>());
        ASSERT_EQ(campaign->Save(), SaveDataContainer::SaveError::NoError);
        EXPECT_TRUE(manager->IsProcessing());
        EXPECT_NE(campaign->GetData()->GetAllCrew()[0]->GetPortraitPictureTexture(), nullptr);
        // The ship's livery is composed first, then the photo drawn.
        bool drawing = false;
        // Looks after each step and stops at the first frame with the camera on, because it goes
        // off again once the photo is done.
        for (int frame = 0; frame < 10 && !drawing; ++frame) {
            runtime.Step(1.0 / 30);
            drawing = booth->m_camera->IsActiveAndEnabled();
        }
        EXPECT_TRUE(drawing) << "the photo is being drawn";
        EXPECT_NE(ShipLiveryRenderer::Instance(), nullptr);
        EXPECT_NE(ShipPhotoRenderer::Instance(), nullptr);
        runtime.SendApplicationQuit();
    }
    std::error_code ec;
    // The error-code form does not throw, so a folder that cannot be removed does not fail the
    // test.
    std::filesystem::remove_all(dataDir, ec);
}

}  // namespace
