// The default test mission in a window, jumping: seen from outside, the shots before the jump,
// during the departure and after the arrival differ, since the sky turns and stretches through
// hyperspace and the ship comes out in another area. The shots stay in the temp folder
// ("vx-windowed-hyperspace").
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/WindowTestSupport.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"

namespace {

// Plays one jump from landed ship to arrival and compares three screenshots of it. The fixture
// starts the mission and supplies the frame stepping, the take-off and the shots; this class adds
// a bounded wait on a condition and a measure of how much two pictures differ. The flight
// control's hyperspace state paces the test: charge, charged, departure, then off again.
class WindowedMissionHyperspace : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-hyperspace");
    }
    // Checks `done` before each frame and once more at the end, so a condition met on the last
    // allowed frame still counts. The frames are not drawn; Shot draws its own.
    template <class F>
    bool FramesUntil(F done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) Pass(1);
        return done();
    }
    // Mean absolute difference per channel over a grid of samples.
    static double Difference(const engine::PngImage& a, const engine::PngImage& b) {
        double sum = 0.0;
        int n = 0;
        // Every 16th pixel each way is enough for a whole-picture measure. Coordinates come from
        // `a`, so `b` must be at least as large.
        for (int y = 0; y < a.GetHeight(); y += 16)
            for (int x = 0; x < a.GetWidth(); x += 16) {
                const auto p = a.GetPixel(x, y);
                const auto q = b.GetPixel(x, y);
                for (int c = 0; c < 3; ++c) sum += std::abs(p[c] - q[c]);
                ++n;
            }
        // Three channels per sample: a change of 12 in red alone at each sample gives 12 / 3 =
        // 4.0, which does not pass the test's "greater than 4.0".
        return n ? sum / (3.0 * n) : 0.0;
    }
};

TEST_F(WindowedMissionHyperspace, TheSkyAndTheAreaChangeThroughAJump) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(20);
    WaitForLoadingScreen();
    // A fatal assertion inside TakeOff only leaves TakeOff, so the wrapper is what ends the test
    // here.
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    auto* cameras = game->GetRuntime().FindObjectOfType<ShipCameraController>();
    ASSERT_NE(cameras, nullptr);
    cameras->ToggleInternalExternal();
    auto* flight = game->GetRuntime().FindObjectOfType<PlayerShipMotionControl>();
    auto* navigation = game->GetRuntime().FindObjectOfType<ShipNavigationSystem>();
    AreaManager* areas = AreaManager::Instance();
    ASSERT_TRUE(flight && navigation && areas);
    // The first waypoint that can be jumped from and has a JumpGate; the search goes on past one
    // without the component.
    JumpGate* gate = nullptr;
    for (HyperspaceWaypoint* record : areas->GetCurrentAreaInformation()->GetAllWaypoints())
        if (!gate && record->CanJump()) gate = record->GetGameObject().GetComponent<JumpGate>();
    ASSERT_NE(gate, nullptr);
    const auto* start = areas->GetCurrentArea();
    navigation->SetNavigationObject(gate);
    // The gate has to be the navigation target first; the ship then gets up to 90 s of game time
    // until charging is possible.
    ASSERT_TRUE(FramesUntil([&] { return flight->CanStartHyperspaceCharge(); }, 30 * 90));
    ASSERT_TRUE(flight->RequestHyperspaceCharge());
    ASSERT_TRUE(FramesUntil([&] { return flight->GetHyperspaceState() == HyperspaceState::Charged; }, 30 * 10));
    const std::optional<engine::PngImage> before = Shot("jump-before.png");
    ASSERT_TRUE(before);
    flight->InitiateHyperSpace();
    // 1.5 s into the departure, so the shot falls within the jump and not on its first frame.
    Frames(45);
    const std::optional<engine::PngImage> during = Shot("jump-during.png");
    ASSERT_TRUE(during);
    ASSERT_TRUE(FramesUntil([&] { return flight->GetHyperspaceState() == HyperspaceState::Off; }, 30 * 15));
    EXPECT_NE(areas->GetCurrentArea(), start);
    Frames(30);
    const std::optional<engine::PngImage> after = Shot("jump-after.png");
    ASSERT_TRUE(after);
    // All three pairs are compared, since `during` could differ from both others even if the ship
    // came out where it started.
    EXPECT_GT(Difference(*before, *during), 4.0) << "the departure shows hyperspace";
    EXPECT_GT(Difference(*during, *after), 4.0) << "the arrival shows another place";
    EXPECT_GT(Difference(*before, *after), 4.0) << "another area after the jump";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
