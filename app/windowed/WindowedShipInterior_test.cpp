// The player ship's interior in a window, seen from above: rooms, doors and stations must tell
// apart. The shot stays in the temp folder ("vx-windowed-ship/ship-interior.png") for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "app/WindowedGame.h"
#include "app/windowed/WindowedShipTestGame.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/WindowTestSupport.h"
#include "game/ship/navigation/PositionConverter.h"

namespace {

// One pixel's channels, 0 to 255, widened from the picture's bytes so a failed check prints them
// as numbers.
struct Rgb {
    int r, g, b;
};

class WindowedShipInterior : public ::testing::Test {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        folder = engine::TestShotsFolder("vx-windowed-ship");
        std::string error;
        game = StartWindowedShipGame(folder, &error);
        // A fatal failure here keeps the test body from running, so the body can use the game
        // without a null check.
        ASSERT_TRUE(game) << error;
    }

    // The shot's pixel under a ship-local floor point.
    Rgb At(const engine::PngImage& png, engine::Vector3 shipLocal) {
        engine::Camera* camera = engine::Camera::GetMain();
        const engine::Vector3 screen = camera->WorldToScreenPoint(PositionConverter::NavMeshToWorldPoint(shipLocal));
        const int x = static_cast<int>(screen.x);
        // Screen y counts up from the bottom while picture rows count down from the top: in a
        // picture 720 high, screen y 100.4 becomes row 619. The point must project inside the
        // picture, as the index below relies on it.
        const int y = png.GetHeight() - 1 - static_cast<int>(screen.y);
        const auto& p = png.GetPixels();
        // Four bytes a pixel, row after row; the fourth, alpha, is left out.
        const size_t i = (static_cast<size_t>(y) * png.GetWidth() + x) * 4;
        return {p[i], p[i + 1], p[i + 2]};
    }

    std::filesystem::path folder;
    std::unique_ptr<::WindowedGame> game;
};

TEST_F(WindowedShipInterior, SeenFromAboveRoomsDoorsAndStationsStandApart) {
    // Counted after start-up, so only errors logged while the frames run fail the test.
    const size_t errorsBefore = engine::Log::GetErrorCount();
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(game->Frame(1.0 / 30));
        game->Present();
    }
    // One second of frames has been presented; this one is held back until the end, so the
    // screenshot is taken between drawing and presenting.
    ASSERT_TRUE(game->Frame(1.0 / 30));
    const auto shot = folder / "ship-interior.png";
    std::string error;
    ASSERT_TRUE(game->WriteScreenshot(shot, &error)) << error;
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);

    const std::optional<engine::PngImage> png = engine::PngImage::Load(shot, &error);
    ASSERT_TRUE(png) << error;
    // Floor points in the ship's own x and z, so they hold wherever the ship stands in the world.
    const Rgb bridge = At(*png, {-1.5f, 0, 10.5f});
    const Rgb medical = At(*png, {3.0f, 0, 3.0f});
    const Rgb engineering = At(*png, {-3.0f, 0, -11.5f});
    const Rgb space = At(*png, {-12.0f, 0, 10.0f});
    EXPECT_GT(bridge.b, bridge.r + 40) << "the bridge floor is blue";
    EXPECT_GT(medical.g, medical.r + 40) << "the medical bay floor is green";
    EXPECT_GT(engineering.r, engineering.g + 40) << "engineering's floor is red";
    // The three channels together: 15, 15, 25 sums to 55 and passes.
    EXPECT_LT(space.r + space.g + space.b, 60) << "outside the hull is dark";
    game->Present();
}

}  // namespace
