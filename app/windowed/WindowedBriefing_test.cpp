// The briefing room in a window on a fresh campaign, as `--base 0` opens it: C01_M01 chosen with its
// route drawn on the sector map in the corner of the view, then a cutscene's model on the hologram
// table. The shots stay in the temp folder ("vx-windowed-briefing") for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/BaseRequest.h"
#include "app/WindowedGame.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/window/WindowTestSupport.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/briefing/BriefingScreenController.h"
#include "game/frame/startup/NewCampaignCommand.h"
#include "game/interface/buttons/TwoStateButton.h"

namespace {

// Distinct colours in a coarse grid over a part of the picture (fractions of its size, from the
// bottom left like a camera's view rectangle): a flat colour has one.
size_t Colours(const engine::FramePixels& f, float x0 = 0, float y0 = 0, float w = 1, float h = 1) {
    std::set<int> seen;
    for (int y = static_cast<int>(y0 * f.height); y < static_cast<int>((y0 + h) * f.height); y += 4)
        for (int x = static_cast<int>(x0 * f.width); x < static_cast<int>((x0 + w) * f.width); x += 4) {
            const engine::Rgb c = f.At(x, f.height - 1 - y);
            seen.insert((c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16));
        }
    return seen.size();
}

// Pixels that differ between two shots of the same size, over a coarse grid.
size_t Changed(const engine::FramePixels& a, const engine::FramePixels& b) {
    size_t changed = 0;
    for (int y = 0; y < a.height; y += 4)
        for (int x = 0; x < a.width; x += 4) {
            const engine::Rgb p = a.At(x, y), q = b.At(x, y);
            changed += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
        }
    return changed;
}

TEST(WindowedBriefing, C01M01WithItsRouteOnTheSectorMapThenAModelOnTheHologramTable) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    const std::filesystem::path folder = engine::TestShotsFolder("vx-windowed-briefing");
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
    auto flow = [] { return BattleStationGameFlow::Instance(); };
    for (int i = 0; i < 30 * 60 && !(flow() && flow()->GetCutscene()); ++i) run(1);
    ASSERT_NE(flow(), nullptr) << *failure;
    for (int i = 0; i < 30 * 60 && flow()->GetCutscene(); ++i) run(1);
    run(30 * 2);
    auto* screen = dynamic_cast<BriefingScreenController*>(flow()->GetBriefingScreen());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetPairings().size(), 1u);
    const engine::FramePixels before = shoot("briefing_room_no_selection.png");

    screen->GetPairings().front()->m_button.Get()->DoOnClick();
    run(30 * 3);  // the route camera's blend
    const engine::FramePixels route = shoot("briefing_room_c01_m01_route.png");
    // The map's corner of the view (its camera's rectangle) shows markers and lanes over its backdrop.
    EXPECT_GE(Colours(route, 0.3f, 0.04f, 0.3f, 0.3f), 3u) << "backdrop, lanes and gate rings";
    EXPECT_GT(Changed(before, route), 50u) << "choosing the mission draws its route and texts";

    engine::Template* model =
        engine::ContentLibrary::Current()->Load<engine::Template>("templates/base/briefing/HologramFighter.json");
    ASSERT_NE(model, nullptr);
    screen->SetHologram(model, std::string("base_area_briefing"));
    run(30);
    const engine::FramePixels hologram = shoot("briefing_room_hologram.png");
    EXPECT_GT(Changed(route, hologram), 50u) << "the model stands on the table";
    EXPECT_GT(Colours(hologram), 6u);
}

}  // namespace
