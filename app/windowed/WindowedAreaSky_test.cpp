// The default test mission in a window, from outside the ship: the start area's sky shows behind
// the hull, and after a jump through an open gate the next area's own sky (its tint, turned by its
// rotation) replaces it, stars and all. The shots stay in the temp folder ("vx-windowed-area-sky").
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderEnvironment.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"

namespace {

class WindowedAreaSky : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-area-sky");
    }
    // The sky's mean colour over the top band of the picture, stars left out.
    static Rgb SkyColour(const engine::PngImage& png) {
        long r = 0, g = 0, b = 0, n = 0;
        for (int y = 0; y < png.GetHeight() / 10; ++y)
            for (int x = 0; x < png.GetWidth(); x += 2) {
                const Rgb c = At(png, {static_cast<float>(x), static_cast<float>(png.GetHeight() - 1 - y)});
                if (c.Sum() > 300) continue;
                r += c.r, g += c.g, b += c.b, ++n;
            }
        if (n == 0) return {0, 0, 0};
        return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
    }
};

TEST_F(WindowedAreaSky, EachAreaShowsItsOwnSkyOnArrival) {
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(20);
    WaitForLoadingScreen();
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    auto* view = game->GetRuntime().FindObjectOfType<ShipCameraController>();
    ASSERT_NE(view, nullptr);
    PressZ();
    ASSERT_TRUE(view->IsExterior());
    Frames(10);

    AreaManager* areas = AreaManager::Instance();
    ASSERT_NE(areas, nullptr);
    ASSERT_NE(areas->GetCurrentAreaInformation(), nullptr);
    const std::optional<engine::PngImage> start = Shot("start-area.png");
    ASSERT_TRUE(start);
    const Rgb startSky = SkyColour(*start);
    EXPECT_GT(startSky.b, startSky.g) << "the start area's sky is the deep blue one";

    HyperspaceWaypoint* open = nullptr;
    for (HyperspaceWaypoint* gate : areas->GetCurrentAreaInformation()->GetAllWaypoints())
        if (!open && gate->CanJump()) open = gate;
    ASSERT_NE(open, nullptr);
    AreaData* next = open->GetTargetArea();
    areas->JumpToArea(next);
    areas->SetPlaceInformation(next);
    Frames(5);
    const std::optional<engine::PngImage> arrived = Shot("next-area.png");
    ASSERT_TRUE(arrived);
    const Rgb nextSky = SkyColour(*arrived);
    // The next area's tint over the same modelled sky: each channel moves by that tint's ratio.
    const engine::Color tint = engine::RenderEnvironment::Active()->GetSkyboxTint();
    const Rgb expected{static_cast<int>(startSky.r * tint.r), static_cast<int>(startSky.g * tint.g),
                       static_cast<int>(startSky.b * tint.b)};
    EXPECT_GT(std::abs(nextSky.r - startSky.r) + std::abs(nextSky.g - startSky.g) + std::abs(nextSky.b - startSky.b), 8)
        << next->GetName() << ": " << nextSky.r << " " << nextSky.g << " " << nextSky.b;
    EXPECT_LT(std::abs(nextSky.r - expected.r) + std::abs(nextSky.g - expected.g) + std::abs(nextSky.b - expected.b),
              12)
        << "expected about " << expected.r << " " << expected.g << " " << expected.b;
}

}  // namespace
