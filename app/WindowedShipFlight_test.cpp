// The default test mission in a window, seen from a camera left standing in space: the seated
// pilot flies the ship past it, so two shots half a second apart differ where the ship was. The
// shots stay in the temp folder ("vx-windowed-flight").
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "WindowedMissionFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/WindowTestSupport.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/frontend/ShipFollowCamera.h"
#include "game/frontend/ShipViewSwitch.h"

namespace {

struct Rgb {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

class WindowedShipFlight : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-flight");
    }
    static Rgb At(const engine::PngImage& png, engine::Vector2 screen) {
        const int x = std::clamp(static_cast<int>(screen.x), 0, png.GetWidth() - 1);
        const int y = std::clamp(png.GetHeight() - 1 - static_cast<int>(screen.y), 0, png.GetHeight() - 1);
        const auto& p = png.GetPixels();
        const size_t i = (static_cast<size_t>(y) * png.GetWidth() + x) * 4;
        return {p[i], p[i + 1], p[i + 2]};
    }
    static int Difference(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
};

TEST_F(WindowedShipFlight, TheShipIsSeenFlyingPastACameraStandingInSpace) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(20);
    for (int i = 0; i < 300 && LoadingIndicator::Instance() &&
                    (LoadingIndicator::Instance()->IsLoading() || LoadingIndicator::Instance()->IsFading());
         ++i)
        Frames(1);
    // The outside view, then its camera left where it is: the hull and the sky, no longer followed.
    auto* view = game->GetRuntime().FindObjectOfType<ShipViewSwitch>();
    ASSERT_NE(view, nullptr);
    view->SetExterior(true);
    Frames(2);
    view->SetEnabled(false);
    game->GetRuntime().FindObjectOfType<ShipFollowCamera>()->SetEnabled(false);
    // Off the ship's left side, looking at it: the ship flies across the view.
    engine::Transform& camera = engine::Camera::GetMain()->GetTransform();
    camera.SetParent(nullptr, true);
    camera.SetPosition(WorldOfShip({-90.0f, 12.0f, 0.0f}));
    camera.SetRotation(engine::Quaternion::LookRotation(WorldOfShip({}) - camera.GetPosition()));

    // The hull's roof and its nacelles, where the ship is now.
    const engine::Vector3 roof{1.5f, 4.0f, 0.0f};
    const engine::Vector2 roofBefore = ShipScreenOf(roof);
    const std::optional<engine::PngImage> before = Shot("flight-before.png");
    ASSERT_TRUE(before);
    Frames(15);
    const engine::Vector2 roofAfter = ShipScreenOf(roof);
    const std::optional<engine::PngImage> after = Shot("flight-after.png");
    ASSERT_TRUE(after);

    EXPECT_GT(std::abs(roofAfter.x - roofBefore.x) + std::abs(roofAfter.y - roofBefore.y), 40.0f)
        << "the ship moved across the screen";
    auto grey = [](Rgb c) { return std::abs(c.r - c.g) < 40 && std::abs(c.g - c.b) < 40 && c.Sum() > 200; };
    const Rgb hullBefore = At(*before, roofBefore);
    EXPECT_TRUE(grey(hullBefore)) << "the hull shows first: " << hullBefore.r << " " << hullBefore.g << " "
                                  << hullBefore.b;
    EXPECT_TRUE(grey(At(*after, roofAfter))) << "and then where it flew to";
    // Where the ship was, the second shot shows something else.
    EXPECT_GT(Difference(hullBefore, At(*after, roofBefore)), 60) << "the two shots differ where the ship was";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
