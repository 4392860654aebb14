// For window tests of the front end and the home base on a fresh campaign in the first slot, as
// `--base 0` opens it: a windowed game on a new data folder in the test shots (kept there for a
// look), frames stepped at 1/30 s, screenshots captured and written, and a coarse count of what a
// shot shows.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/BaseRequest.h"
#include "app/WindowedGame.h"
#include "engine/platform/Application.h"
#include "engine/window/WindowTestSupport.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/frame/startup/NewCampaignCommand.h"

class WindowedCampaignFixture : public ::testing::Test {
protected:
    // Call from the test after VX_SKIP_UNLESS_WINDOW_TESTS(), under ASSERT_NO_FATAL_FAILURE.
    void StartCampaign(const std::string& folderName) {
        folder = engine::TestShotsFolder(folderName);
        std::filesystem::remove_all(folder / "data");
        std::filesystem::create_directories(folder);
        std::ostringstream out;
        ASSERT_EQ(StartNewCampaign(VELTRANIX_CONTENT_DIR, (folder / "data").string(), 0, out), 0) << out.str();
        engine::Application::SetPersistentDataPath(folder / "data");
        WindowedGameSettings settings;
        settings.contentDir = VELTRANIX_CONTENT_DIR;
        settings.scale = 0.5f;
        game = std::make_unique<WindowedGame>(settings);
        std::string error;
        ASSERT_TRUE(game->Start(&error)) << error;
    }
    // The slot's home base asked for in the first frame, then frames until its new-game cutscene
    // has begun and, with `throughCutscene`, until it has played out.
    void OpenBase(bool throughCutscene = true) {
        ASSERT_EQ(frame, 0) << "the base is asked for in the first frame";
        for (int i = 0; i < 30 * 60 && !(Flow() && Flow()->GetCutscene()); ++i) Run(1, false);
        ASSERT_NE(Flow(), nullptr) << *baseFailure;
        if (throughCutscene) WaitForCutsceneEnd();
    }
    void WaitForCutsceneEnd() {
        for (int i = 0; i < 30 * 60 && Flow()->GetCutscene(); ++i) Run(1, false);
    }
    static BattleStationGameFlow* Flow() { return BattleStationGameFlow::Instance(); }
    // Frames of 1/30 s; only the last is drawn and shown (software drawing is most of a window
    // test's time, and the tests look at the frame they stop on), none with `drawLast` false.
    void Run(int frames, bool drawLast = true) {
        for (int i = 0; i < frames; ++i, ++frame) {
            const bool draw = drawLast && i + 1 == frames;
            EXPECT_TRUE(draw ? game->Frame(1.0 / 30) : game->Step(1.0 / 30));
            if (frame == 0 && requestBase) {
                ASSERT_EQ(RequestBase(0, baseFailure), std::nullopt);
            }
            if (draw) game->Present();
        }
    }
    engine::FramePixels Shoot(const std::string& name) {
        engine::FramePixels f;
        EXPECT_TRUE(game->Frame(1.0 / 30));
        EXPECT_TRUE(game->Capture(f.rgba, f.width, f.height));
        game->WriteScreenshot(folder / name);
        game->Present();
        ++frame;
        return f;
    }
    // Distinct colours in a coarse grid over a part of the picture (fractions of its size, from the
    // bottom left like a camera's view rectangle): a flat colour (nothing drawn) has one.
    static size_t Colours(const engine::FramePixels& f, float x0 = 0, float y0 = 0, float w = 1, float h = 1,
                          int step = 8) {
        std::set<int> seen;
        for (int y = static_cast<int>(y0 * f.height); y < static_cast<int>((y0 + h) * f.height); y += step)
            for (int x = static_cast<int>(x0 * f.width); x < static_cast<int>((x0 + w) * f.width); x += step) {
                const engine::Rgb c = f.At(x, f.height - 1 - y);
                seen.insert((c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16));
            }
        return seen.size();
    }
    // Pixels that differ between two shots of the same size, over a coarse grid.
    static size_t Changed(const engine::FramePixels& a, const engine::FramePixels& b) {
        size_t changed = 0;
        for (int y = 0; y < a.height; y += 4)
            for (int x = 0; x < a.width; x += 4) {
                const engine::Rgb p = a.At(x, y), q = b.At(x, y);
                changed += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
            }
        return changed;
    }

    std::filesystem::path folder;
    std::unique_ptr<WindowedGame> game;
    // Off for tests of the main menu, which the game opens on by itself.
    bool requestBase = true;
    int frame = 0;
    std::shared_ptr<std::string> baseFailure = std::make_shared<std::string>();
};
