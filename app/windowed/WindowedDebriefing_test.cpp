// The debriefing of a won C01_M01 in a window: the objective line with its rewards over the ship's
// fate beside its portrait, then the crew cards as the crew walk home, then the mess hall's TV
// with the win. The shots stay in the temp folder ("vx-windowed-debriefing") for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/WindowedGame.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/window/PngWriter.h"
#include "engine/window/WindowTestSupport.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/campaign/news/TVStudioDisplayController.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/startup/GameStartup.h"
#include "game/frame/startup/NewCampaignCommand.h"

namespace {

// Looks at every eighth pixel in both directions, 160 by 90 samples for a 1280 by 720 frame, and
// keeps 4 bits of each channel: (200, 100, 50) is stored as 12, 6 and 3 packed into 3171. A blank
// frame gives 1 and an empty one 0.
size_t Colours(const engine::FramePixels& f) {
    std::set<int> seen;
    for (int y = 0; y < f.height; y += 8)
        for (int x = 0; x < f.width; x += 8) {
            const engine::Rgb c = f.At(x, y);
            seen.insert((c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16));
        }
    return seen.size();
}

TEST(WindowedDebriefing, TheObjectiveLineOverTheShipsFateThenTheCrewCards) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    const std::filesystem::path folder = engine::TestShotsFolder("vx-windowed-debriefing");
    // Only the save data of an earlier run is cleared, so the campaign starts afresh while shots
    // already in the folder stay until they are overwritten.
    std::filesystem::remove_all(folder / "data");
    std::filesystem::create_directories(folder);
    std::ostringstream out;
    ASSERT_EQ(StartNewCampaign(VELTRANIX_CONTENT_DIR, (folder / "data").string(), 0, out), 0) << out.str();
    // The campaign has been written to this folder by now, and the path is set before Start() so
    // that the game looks for its save there.
    engine::Application::SetPersistentDataPath(folder / "data");
    WindowedGameSettings settings;
    settings.contentDir = VELTRANIX_CONTENT_DIR;
    settings.scale = 0.5f;
    WindowedGame game(settings);
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;

    // Looked up anew on each call, because the flow doesn't exist until the base has loaded. Until
    // then the result is null, and the first waiting loop allows for that.
    auto screen = [] {
        BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
        return flow ? flow->GetDebriefingScreen() : nullptr;
    };
    bool requested = false;
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            EXPECT_TRUE(game.Frame(1.0 / 30));
            // The jump to the base can be asked for only once GameStartup exists, which happens
            // some frames into the run. `requested` is set before the call, so it is asked for
            // once however many frames follow.
            if (!requested && GameStartup::Instance()) {
                requested = true;
                GameStartup::Instance()->SetSkipToBase(
                    0,
                    [] {
                        CampaignData* campaign = campaign_context::CurrentCampaign();
                        CampaignMissionData* mission = campaign ? campaign->GetMission("C01_M01") : nullptr;
                        // This ends only the callback, not the test. The debriefing then never
                        // opens, and the bounded waits below run out and fail.
                        ASSERT_NE(mission, nullptr);
                        DebriefingScreenController::DebriefingState state;
                        state.m_campaignData = mission;
                        // The same seed, 5, goes into the state and into GetMissionData(), so the
                        // mission data belongs to the seed recorded beside it.
                        state.m_seed = 5;
                        state.m_missionData = mission->GetMissionData(5);
                        state.m_missionComplete = true;
                        state.m_xpGained = 150;
                        BattleStationGameFlow::Instance()->GoToDebrief(state);
                    },
                    [](const std::string&) {});
            }
            game.Present();
        }
    };
    auto shoot = [&](const std::string& name) {
        engine::FramePixels f;
        // Steps a frame of its own and doesn't go through run(), because the pixels and the
        // screenshot have to be taken between Frame() and Present().
        EXPECT_TRUE(game.Frame(1.0 / 30));
        EXPECT_TRUE(game.Capture(f.rgba, f.width, f.height));
        game.WriteScreenshot(folder / name);
        game.Present();
        return f;
    };
    // Waits up to 1800 frames, 60 s of game time, and stops as soon as the debriefing has its
    // state. The limit keeps a failed start from hanging the test.
    for (int i = 0; i < 30 * 60 && !(screen() && screen()->GetDebriefingState()); ++i) run(1);
    ASSERT_NE(screen(), nullptr);
    // The line has shown its outcome and both rewards by the first continue prompt.
    for (int i = 0; i < 30 * 30 && !screen()->IsWaitingForContinue(); ++i) run(1);
    ASSERT_TRUE(screen()->IsWaitingForContinue());
    const engine::FramePixels lines = shoot("objective_lines.png");
    EXPECT_GT(Colours(lines), 6u);
    // The status bar's ship portrait, as the ship photo booth drew it: the ship over the backdrop.
    auto portrait = OstervaineCommon::TexturePool::Instance()->GetAssociatedTexture(
        campaign_context::CurrentSave()->GetShipUpgradeData().GetPhotoOwner());
    ASSERT_NE(portrait, nullptr);
    // Checked before the read-back, so that an unfinished portrait fails here and not as a
    // puzzling picture.
    ASSERT_TRUE(portrait->IsReady());
    engine::FramePixels ship;
    // Reads the portrait's own render texture and not the window, so its size doesn't depend on
    // the window's scale of 0.5.
    ASSERT_TRUE(game.GetRenderer().ReadPixels(*portrait->GetRenderTexture(), ship.rgba, ship.width, ship.height));
    engine::PngWriter::Write(folder / "ship_portrait.png", ship.width, ship.height, ship.rgba);
    EXPECT_EQ(ship.width, 512);
    EXPECT_EQ(ship.height, 256);
    // The pixel at (2, 2), near a corner, stands for the backdrop. More than 512 * 256 / 10 =
    // 13107 pixels must differ from it, which a backdrop of one colour without a ship wouldn't
    // reach.
    EXPECT_GT(ship.CountDifferent(0, 0, ship.width, ship.height, ship.At(2, 2)), ship.width * ship.height / 10)
        << "the ship spans the picture";
    screen()->Continue();
    // Two frames for the screen to leave the prompt just answered; otherwise the loop below could
    // stop at once on the old one.
    run(2);
    for (int i = 0; i < 30 * 60 && !screen()->IsWaitingForContinue(); ++i) run(1);
    ASSERT_TRUE(screen()->IsWaitingForContinue());
    const engine::FramePixels cards = shoot("crew_cards.png");
    EXPECT_GT(Colours(cards), 6u);

    // Through to the end; the mess hall's TV then carries the news with its pictures.
    for (int i = 0; i < 30 * 120 && !screen()->IsFinished(); ++i) {
        // Answers each further prompt as it comes up, without counting on how many there are, for
        // at most 3600 frames.
        if (screen()->IsWaitingForContinue()) screen()->Continue();
        run(1);
    }
    ASSERT_TRUE(screen()->IsFinished());
    BattleStationNavigation* navigation = BattleStationNavigation::Instance();
    // The debriefing can be finished before the base has settled on an area, so the test waits for
    // one before it asks to move to another.
    for (int i = 0; i < 30 * 10 && !navigation->GetCurrentArea(); ++i) run(1);
    ASSERT_NE(navigation->GetCurrentArea(), nullptr);
    navigation->GoToArea(game.GetRuntime().FindGameObject("MessHall")->GetComponent<BattleStationArea>());
    TVStudioDisplayController* tv = TVStudioDisplayController::Instance();
    ASSERT_NE(tv, nullptr);
    // A story's middle picture: the win's ship-and-crew photo, the ship's portrait or a champion.
    bool photo = false;
    // Looks after each single frame and stops at the first picture, so one that shows only for a
    // short time isn't missed. It gives up after 900 frames.
    for (int i = 0; i < 30 * 30 && !photo; ++i) {
        run(1);
        photo = tv->GetMiddlePicture() != nullptr;
    }
    EXPECT_TRUE(photo);
    // Two more seconds on the story before the shot is taken.
    run(30 * 2);
    const engine::FramePixels messHall = shoot("tv_after_win.png");
    EXPECT_GT(Colours(messHall), 6u);
}

}  // namespace
