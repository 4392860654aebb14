// Start-up in a window: the splash pictures show one after another over the dark backdrop, then the
// loading sign while the content loads, before the main menu. The shots stay in the temp folder
// ("vx-windowed-splash") for a look.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/WindowedGame.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/window/WindowTestSupport.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frontend/screengrab/ScreenCaptureRequests.h"

namespace {

// Pixels much brighter than the backdrop: the emblem and the lettering.
int BrightPixels(const engine::FramePixels& f) {
    int bright = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const engine::Rgb c = f.At(x, y);
            if (c.r + c.g + c.b > 450) ++bright;
        }
    return bright;
}

TEST(WindowedSplash, TheSplashPicturesAndTheLoadingSignShowBeforeTheMenu) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    const std::filesystem::path folder = engine::TestShotsFolder("vx-windowed-splash");
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder / "data");
    WindowedGameSettings settings;
    settings.contentDir = VELTRANIX_CONTENT_DIR;
    settings.scale = 0.5f;
    WindowedGame game(settings);
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;

    int frame = 0;
    auto shoot = [&](int until, const std::string& name) {
        engine::FramePixels f;
        for (; frame < until; ++frame) {
            EXPECT_TRUE(game.Frame(1.0 / 30));
            if (frame + 1 == until) {
                EXPECT_TRUE(game.Capture(f.rgba, f.width, f.height));
                game.WriteScreenshot(folder / name);
            }
            game.Present();
        }
        return f;
    };
    // The first logo after its show animation; the second after the first has gone.
    const engine::FramePixels studio = shoot(30, "studio.png");
    const engine::FramePixels between = shoot(66, "between.png");
    ASSERT_GT(studio.width, 0);
    const int logo = BrightPixels(studio);
    EXPECT_GT(logo, studio.width * studio.height / 100) << "the name and emblem show";
    // The backdrop round the logo is the picture's own dark blue, not black or white.
    const engine::Rgb corner = studio.At(2, 2);
    EXPECT_TRUE(corner.b > corner.r && corner.b < 80) << corner;

    // Once the splash is over and the loader is still busy, the loading sign is up.
    bool sawLoadingSign = false;
    const SystemLoader* loader = SystemLoader::Instance();
    for (int i = 0; i < 20 && !sawLoadingSign; ++i) {
        const engine::FramePixels f = shoot(frame + 10, "loading.png");
        const bool splashGone = game.GetRuntime().FindGameObject("SplashScreen") == nullptr;
        if (splashGone && loader && !loader->IsLoadComplete()) sawLoadingSign = BrightPixels(f) > 0;
    }
    (void)between;
    EXPECT_TRUE(sawLoadingSign);

    // A screen grab asked for during a frame is written once that frame is drawn, even a frame
    // the caller would not draw.
    ScreenCaptureRequests& grabs = ScreenCaptureRequests::Of(game.GetRuntime());
    EXPECT_TRUE(grabs.HasScreen());
    const std::filesystem::path grab = folder / "grab.png";
    std::filesystem::remove(grab);
    int written = 0;
    grabs.Ask(grab, [&](bool ok, const std::string& why) {
        EXPECT_TRUE(ok) << why;
        ++written;
    });
    EXPECT_TRUE(game.Step(1.0 / 30));
    EXPECT_EQ(written, 1);
    EXPECT_GT(std::filesystem::file_size(grab), 1000u);
    EXPECT_TRUE(grabs.IsEmpty());
}

}  // namespace
