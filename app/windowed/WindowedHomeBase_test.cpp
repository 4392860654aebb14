// The home base in a window, opened with a fresh campaign as `--base 0` opens it: the new-game
// cutscene's wide view of the station, then the crew in the mess hall and in the briefing room.
// The shots stay in the temp folder ("vx-windowed-home-base") for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/BaseRequest.h"
#include "app/WindowedGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/window/WindowTestSupport.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/frame/startup/NewCampaignCommand.h"

namespace {

// Distinct colours in a coarse grid over the picture: a flat colour (nothing drawn) has one.
size_t Colours(const engine::FramePixels& f) {
    std::set<int> seen;
    for (int y = 0; y < f.height; y += 8)
        for (int x = 0; x < f.width; x += 8) {
            const engine::Rgb c = f.At(x, y);
            seen.insert((c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16));
        }
    return seen.size();
}

TEST(WindowedHomeBase, TheCutsceneThenTheCrewInTheMessHallAndTheBriefingRoom) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    const std::filesystem::path folder = engine::TestShotsFolder("vx-windowed-home-base");
    std::filesystem::remove_all(folder / "data");
    std::filesystem::create_directories(folder);
    std::ostringstream out;
    ASSERT_EQ(StartNewCampaign(VELTRANIX_CONTENT_DIR, (folder / "data").string(), 0, out), 0) << out.str();
    engine::Application::SetPersistentDataPath(folder / "data");
    WindowedGameSettings settings;
    settings.contentDir = VELTRANIX_CONTENT_DIR;
    settings.scale = 0.5f;
    WindowedGame game(settings);
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    auto failure = std::make_shared<std::string>();

    int frame = 0;
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            EXPECT_TRUE(game.Frame(1.0 / 30));
            if (frame == 0) {
                ASSERT_EQ(RequestBase(0, failure), std::nullopt);
            }
            game.Present();
        }
    };
    auto shoot = [&](const std::string& name) {
        engine::FramePixels f;
        EXPECT_TRUE(game.Frame(1.0 / 30));
        EXPECT_TRUE(game.Capture(f.rgba, f.width, f.height));
        game.WriteScreenshot(folder / name);
        game.Present();
        ++frame;
        return f;
    };
    for (int i = 0;
         i < 30 * 60 && !(BattleStationGameFlow::Instance() && BattleStationGameFlow::Instance()->GetCutscene()); ++i)
        run(1);
    ASSERT_NE(BattleStationGameFlow::Instance(), nullptr) << *failure;
    run(60);
    const engine::FramePixels cutscene = shoot("cutscene.png");
    EXPECT_GT(Colours(cutscene), 6u) << "the station and the sky show";

    for (int i = 0; i < 30 * 30 && BattleStationGameFlow::Instance()->GetCutscene(); ++i) run(1);
    BattleStationNavigation* navigation = BattleStationNavigation::Instance();
    auto area = [&](const char* name) {
        return game.GetRuntime().FindGameObject(name)->GetComponent<BattleStationArea>();
    };
    navigation->GoToArea(area("MessHall"));
    run(30 * 4);
    const engine::FramePixels mess = shoot("mess_hall.png");
    EXPECT_GT(Colours(mess), 6u);
    navigation->GoToArea(area("Briefing"));
    run(30 * 3);
    const engine::FramePixels briefing = shoot("briefing_room.png");
    EXPECT_GT(Colours(briefing), 6u);
}

}  // namespace
