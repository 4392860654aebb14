// The sector map in a window: on the outpost mission the map button's map is drawn over the
// stopped game (the route map on the left, the route texts on the right), and the backdrop's tap
// takes it away. The shots stay in the temp folder ("vx-windowed-sectormap/") for a look.
#include <gtest/gtest.h>

#include <optional>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/window/WindowTestSupport.h"
#include "game/campaign/briefing/InMissionMapDisplay.h"
#include "game/campaign/briefing/InMissionMapOpenButton.h"

namespace {

class WindowedSectorMap : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-sectormap", "", "C02_M05", 1);
    }
};

TEST_F(WindowedSectorMap, TheMapIsDrawnOverTheStoppedGameAndGoesWithTheBackdropsTap) {
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(60);
    const std::optional<engine::PngImage> before = Shot("before.png");
    ASSERT_TRUE(before);
    auto* opener = game->GetRuntime().FindObjectOfType<InMissionMapOpenButton>();
    ASSERT_NE(opener, nullptr);
    opener->OpenMap();
    Frames(45);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    const std::optional<engine::PngImage> open = Shot("map.png");
    ASSERT_TRUE(open);
    const int w = open->GetWidth(), h = open->GetHeight();
    EXPECT_GT(ChangedAround(*before, *open, {w * 0.3f, h * 0.5f}, w / 6, h / 6), w / 6 * h / 6 / 4)
        << "the route map covers the left of the screen";
    // Between the lanes the map's camera clears to its deep blue.
    const Rgb clear = At(*open, {w * 0.15f, h * 0.75f});
    EXPECT_LT(clear.Sum(), 60);
    EXPECT_GE(clear.b, clear.r);

    InMissionMapDisplay* map = opener->m_mapDisplay.Get();
    ASSERT_NE(map, nullptr);
    map->HideMapDisplay();
    Frames(30);
    const std::optional<engine::PngImage> closed = Shot("closed.png");
    ASSERT_TRUE(closed);
    EXPECT_GT(engine::Time::TimeScale(), 0.0);
}

}  // namespace
