// The shipped crew member's selection outline aboard the first ship, in a window: selecting the
// engineer rings it in white, deselecting takes the ring away. The shots stay in the temp folder
// ("vx-windowed-crew-outline/") for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/WindowedGame.h"
#include "app/windowed/WindowedShipTestGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/WindowTestSupport.h"
#include "game/crew/appearance/CharacterOutlines.h"

namespace {

// The game is started on the ship once per test, and the outline is judged by counting near-white
// pixels around the engineer in saved screenshots. `engineer` must be set before
// WhiteAroundEngineer() is called, since it projects that object's position.
class WindowedCrewOutline : public ::testing::Test {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        folder = engine::TestShotsFolder("vx-windowed-crew-outline");
        std::string error;
        game = StartWindowedShipGame(folder, &error);
        ASSERT_TRUE(game) << error;
    }

    // Near-white pixels in a square around the engineer on a shot taken after a few frames.
    int WhiteAroundEngineer(const char* name) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(game->Frame(1.0 / 30));
            game->Present();
        }
        // The fourth frame is the one saved. It is drawn but not presented, so the screenshot is
        // taken before a buffer swap.
        EXPECT_TRUE(game->Frame(1.0 / 30));
        const auto shot = folder / name;
        std::string error;
        EXPECT_TRUE(game->WriteScreenshot(shot, &error)) << error;
        const std::optional<engine::PngImage> png = engine::PngImage::Load(shot, &error);
        // A shot that can't be loaded fails the test and gives -1, a value no real count can have.
        // The caller carries on with it.
        if (!png) {
            ADD_FAILURE() << error;
            return -1;
        }
        // Projected after the frames have run, so the square follows the engineer if it moved in
        // the meantime.
        const engine::Vector3 at =
            engine::Camera::GetMain()->WorldToScreenPoint(engineer->GetTransform().GetPosition());
        const int cx = static_cast<int>(at.x);
        // Screen points count y up from the bottom and the picture's rows count down from the top:
        // in a picture 720 high, y = 200 is row 519.
        const int cy = png->GetHeight() - 1 - static_cast<int>(at.y);
        const auto& p = png->GetPixels();
        int white = 0;
        for (int y = cy - 60; y <= cy + 60; ++y)
            for (int x = cx - 60; x <= cx + 60; ++x) {
                // The square is 121 by 121 pixels and may hang over the picture's edge. The size
                // is cast to int so that a negative x or y is compared as a negative number.
                if (x < 0 || y < 0 || x >= static_cast<int>(png->GetWidth()) || y >= static_cast<int>(png->GetHeight()))
                    continue;
                // Four bytes a pixel, row after row: at width 100, x = 10 in row 2 starts at byte
                // (200 + 10) * 4 = 840.
                const size_t i = (static_cast<size_t>(y) * png->GetWidth() + static_cast<size_t>(x)) * 4;
                // All three channels must be high, so a bright but coloured light isn't taken for
                // the ring.
                if (p[i] > 235 && p[i + 1] > 235 && p[i + 2] > 235) ++white;
            }
        return white;
    }

    std::filesystem::path folder;
    std::unique_ptr<::WindowedGame> game;
    // Not owned; the object belongs to the running game.
    engine::GameObject* engineer = nullptr;
};

TEST_F(WindowedCrewOutline, SelectingTheEngineerRingsItInWhite) {
    // One second of game time, so the ship's scene is up before the engineer is looked for by
    // name.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(game->Frame(1.0 / 30));
        game->Present();
    }
    engineer = engine::GameObject::Find("Engineer");
    ASSERT_NE(engineer, nullptr);
    auto* outlines = engineer->GetComponent<CharacterOutlines>();
    ASSERT_NE(outlines, nullptr);
    // The scene may have white pixels of its own, so the later counts are measured against this
    // one.
    const int plain = WhiteAroundEngineer("engineer-plain.png");
    outlines->SetSelected(true);
    const int selected = WhiteAroundEngineer("engineer-selected.png");
    EXPECT_GT(selected, plain + 20) << plain << " -> " << selected;
    outlines->SetSelected(false);
    const int deselected = WhiteAroundEngineer("engineer-deselected.png");
    // The two bands don't meet: with 40 white pixels in the plain shot, selected needs at least 61
    // and deselected at most 49.
    EXPECT_LT(deselected, plain + 10) << plain << " -> " << deselected;
}

}  // namespace
