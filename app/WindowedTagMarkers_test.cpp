// In a window, in tagging mode after take-off: the navigation beacon's marker ring is drawn by
// the interface camera over the beacon where the mission camera shows it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "WindowedMissionFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/flight/tagging/ShipNavigationTaggableItem.h"
#include "game/frame/startup/LoadingIndicator.h"

namespace {

// Takes a mission in a real window through crew arrival and take-off into tagging mode, then
// checks one screenshot in two ways: the marker's projected position against the beacon's, and the
// pixels on a circle around that position. The skip check comes ahead of StartMission in SetUp.
// The steps depend on their order, since the marker is looked up only after the forty frames that
// follow the switch to tagging mode.
class WindowedTagMarkers : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-tagmarkers");
    }
};

TEST_F(WindowedTagMarkers, TheBeaconsMarkerRingIsDrawnOverTheBeacon) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(20);
    WaitForLoadingScreen();
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ContextControl* hub = ContextControl::Instance();
    hub->SetTaggingMode(true);
    ASSERT_TRUE(hub->IsInTaggingMode());
    Frames(40);
    auto* beacon = game->GetRuntime().FindObjectOfType<ShipNavigationTaggableItem>();
    ASSERT_NE(beacon, nullptr);
    TaggableUIMarker* marker = beacon->GetTaggableItem()->GetMarker();
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(marker->HasBeenPlaced());

    const std::optional<engine::PngImage> shot = Shot("tag-markers.png");
    ASSERT_TRUE(shot);
    const engine::Vector3 ui = hub->GetInterfaceCamera()->WorldToScreenPoint(marker->GetTransform().GetPosition());
    const engine::Vector2 at{ui.x, ui.y};
    // A marker flagged as an edge one is excused from the two-pixel comparison; the ring check
    // below still applies to it.
    if (!marker->IsEdge()) {
        const engine::Vector2 world = ScreenOf(beacon->GetTransform().GetPosition());
        EXPECT_LT(std::hypot(world.x - at.x, world.y - at.y), 2.0f) << "the marker sits over the beacon";
    }
    // The ring's light blue on its rim, around the marker's point.
    int rim = 0;
    // Sixteen samples, 22.5 degrees apart, on a circle of 29 pixels: i = 4 gives a quarter turn,
    // so the sample lies at (at.x, at.y + 29).
    for (int i = 0; i < 16; ++i) {
        const float a = i * 3.14159265f / 8.0f;
        const Rgb c = At(*shot, {at.x + 29.0f * std::cos(a), at.y + 29.0f * std::sin(a)});
        if (c.b > 180 && c.g > 150 && c.r < c.b) ++rim;
    }
    // Up to six of the sixteen samples may miss the colour.
    EXPECT_GE(rim, 10) << "the ring is drawn at " << at.x << ", " << at.y;
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
