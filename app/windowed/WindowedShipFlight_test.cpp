// The default test mission in a window, seen from a camera left standing in space: the seated
// pilot flies the ship past it, so two shots half a second apart differ where the ship was. The
// shots stay in the temp folder ("vx-windowed-flight").
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/WindowTestSupport.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "engine/render/CameraBrain.h"
#include "game/frontend/camera/ShipCameraController.h"

namespace {

class WindowedShipFlight : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-flight");
    }
    static int Difference(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
};

TEST_F(WindowedShipFlight, TheShipIsSeenFlyingPastACameraStandingInSpace) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(20);
    WaitForLoadingScreen();
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    // The outside view, then its camera left where it is: the hull and the sky, no longer followed.
    auto* cameras = game->GetRuntime().FindObjectOfType<ShipCameraController>();
    ASSERT_NE(cameras, nullptr);
    cameras->ToggleInternalExternal();
    Frames(40);
    auto* brain = game->GetRuntime().FindObjectOfType<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    brain->SetEnabled(false);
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
    // The roof wears the campaign's livery: lit, and the same spot of it in both shots.
    const Rgb hullBefore = At(*before, roofBefore);
    EXPECT_GT(hullBefore.Sum(), 150) << "the hull shows first: " << hullBefore.r << " " << hullBefore.g << " "
                                     << hullBefore.b;
    EXPECT_LT(Difference(hullBefore, At(*after, roofAfter)), 60) << "and then where it flew to";
    // Where the ship was, the second shot shows something else.
    EXPECT_GT(Difference(hullBefore, At(*after, roofBefore)), 60) << "the two shots differ where the ship was";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
