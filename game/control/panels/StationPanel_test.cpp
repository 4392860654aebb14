// The station panels' rules that need no scene: the tutorial's show/hide broadcasts for normal and
// locked panels, the hacked panel's seconds, the swipe that closes a panel, the choice of whom
// abandon ship sends to the pods and the percentage shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/control/panels/HackedStationPanel.h"
#include "game/control/panels/LockedStationPanel.h"
#include "game/control/panels/PilotStationPanel.h"
#include "game/control/panels/StationPanelSwipe.h"

namespace {

using Action = StationPanelVisibilityEvents::PanelVisibilityAction;
using Payload = StationPanelVisibilityEvents::PanelVisibilityPayload;
using Type = ShipStations::StationType;

// One broadcast and the visibility expected from a normal and from a locked panel of the given
// type.
struct BroadcastRow {
    Action action;
    Type panelType;
    bool normalShown;
    bool lockedShown;
};

class StationPanelBroadcast : public ::testing::TestWithParam<BroadcastRow> {};

TEST_P(StationPanelBroadcast, NormalAndLockedPanelsFollowTheirRules) {
    const BroadcastRow& row = GetParam();
    // The payload lists only Comms, so a Comms row tests a listed panel and a Captain row an
    // unlisted one.
    const Payload payload(row.action, {Type::Comms});
    EXPECT_EQ(StationPanel::IsShownFor(payload, row.panelType), row.normalShown);
    EXPECT_EQ(LockedStationPanel::IsLockedShownFor(payload, row.panelType), row.lockedShown);
}

// For ShowOnly both kinds of panel follow the list alike; for HideOnly and HideAllExcept the
// locked panel appears exactly where the normal one disappears. The value 7 matches no named
// action: the normal panel then stays shown and the locked one hidden.
INSTANTIATE_TEST_SUITE_P(ForTheCommsType, StationPanelBroadcast,
                         ::testing::Values(BroadcastRow{Action::ShowOnly, Type::Comms, true, true},
                                           BroadcastRow{Action::ShowOnly, Type::Captain, false, false},
                                           BroadcastRow{Action::HideOnly, Type::Comms, false, true},
                                           BroadcastRow{Action::HideOnly, Type::Captain, true, false},
                                           BroadcastRow{Action::HideAllExcept, Type::Comms, true, false},
                                           BroadcastRow{Action::HideAllExcept, Type::Captain, false, true},
                                           BroadcastRow{static_cast<Action>(7), Type::Comms, true, false}));

// The two ties go to the even neighbour, 29.5 up to 30 and 28.5 down to 28, while 28.51 is past
// the tie and gives 29. At 0.4 the display already reads 0 although time remains.
TEST(HackedStationPanel, TheCountdownRoundsHalfSecondsToEven) {
    EXPECT_EQ(HackedStationPanel::ShownSeconds(30.0f), 30);
    EXPECT_EQ(HackedStationPanel::ShownSeconds(29.5f), 30);
    EXPECT_EQ(HackedStationPanel::ShownSeconds(28.5f), 28);
    EXPECT_EQ(HackedStationPanel::ShownSeconds(28.51f), 29);
    EXPECT_EQ(HackedStationPanel::ShownSeconds(0.4f), 0);
}

// Positions are in pixels on the 1080-high screen the test passes in, so the lower half ends just
// below y = 540.
struct SwipeRow {
    engine::Vector2 start;
    engine::Vector2 end;
    bool closes;
};

class StationPanelSwipeRule : public ::testing::TestWithParam<SwipeRow> {};

// Plays a whole touch through Began, Moved and Ended; only the last phase may report a closing
// swipe.
TEST_P(StationPanelSwipeRule, OnlyADownwardSwipeFromTheLowerHalfCloses) {
    const SwipeRow& row = GetParam();
    StationPanelSwipe swipe;
    engine::Touch touch;
    // Feed never reads the finger id, so any value serves here.
    touch.fingerId = 3;
    touch.position = row.start;
    touch.phase = engine::TouchPhase::Began;
    EXPECT_FALSE(swipe.Feed(touch, 1080.0f));
    touch.phase = engine::TouchPhase::Moved;
    // The halfway point must neither finish the swipe nor move its start, since the distance is
    // measured from where the touch began.
    touch.position = (row.start + row.end) * 0.5f;
    EXPECT_FALSE(swipe.Feed(touch, 1080.0f));
    touch.phase = engine::TouchPhase::Ended;
    touch.position = row.end;
    EXPECT_EQ(swipe.Feed(touch, 1080.0f), row.closes);
    // Holds for every row: a finished touch clears the tracking whether it closed or not, and one
    // begun in the upper half never set it.
    EXPECT_FALSE(swipe.IsTracking());
}

// y grows upward: a swipe down ends lower.
INSTANTIATE_TEST_SUITE_P(Swipes, StationPanelSwipeRule,
                         ::testing::Values(SwipeRow{{900, 400}, {910, 330}, true},
                                           SwipeRow{{900, 400}, {900, 350}, false},   // exactly 50 down
                                           SwipeRow{{900, 400}, {950, 300}, false},   // 50 sideways
                                           SwipeRow{{900, 400}, {900, 500}, false},   // upward
                                           SwipeRow{{900, 600}, {900, 400}, false},   // began in the upper half
                                           SwipeRow{{900, 539}, {900, 400}, true}));  // just below half

TEST(StationPanelSwipe, ACancelledTouchStopsTheSwipe) {
    StationPanelSwipe swipe;
    engine::Touch touch;
    touch.position = {900, 400};
    touch.phase = engine::TouchPhase::Began;
    swipe.Feed(touch, 1080.0f);
    touch.phase = engine::TouchPhase::Canceled;
    EXPECT_FALSE(swipe.Feed(touch, 1080.0f));
    touch.phase = engine::TouchPhase::Ended;
    // This ends 200 pixels below the start, which would close the panel had the cancel left the
    // tracking on.
    touch.position = {900, 200};
    EXPECT_FALSE(swipe.Feed(touch, 1080.0f)) << "nothing tracked any more";
}

// Priority as a rank: the higher rank goes first.
std::vector<int> Choose(const std::vector<int>& rank, int pods) {
    // The results are indices into the rank list, not the ranks themselves.
    return PilotStationPanel::ChooseByPriority(static_cast<int>(rank.size()), pods,
                                               [&](int a, int b) { return rank[a] > rank[b]; });
}

TEST(PilotStationPanelAbandonShip, ThreePodsTakeTheThreeWithTheHighestPriority) {
    // The highest ranks are 5, 4 and 3, found at indices 1, 3 and 4.
    std::vector<int> chosen = Choose({2, 5, 1, 4, 3}, 3);
    // Sorted so that this check covers who is chosen and not in which order they come back. The
    // last check below compares unsorted, so when everyone fits the candidates must keep their
    // original order.
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(Choose({2, 5, 1}, 0).empty()) << "no free pod, nobody chosen";
    EXPECT_EQ(Choose({2, 5}, 3), (std::vector<int>{0, 1})) << "fewer crew than pods: all of them";
}

// 0.125 and 0.375 are exact in binary, so they give true ties at 12.5 and 37.5, which go to the
// even 12 and 38. A fraction such as 0.145 has no exact float and could not test a tie reliably.
TEST(PilotStationPanel, PercentagesRoundHalvesToEven) {
    EXPECT_EQ(PilotStationPanel::Percent(0.125f), 12);
    EXPECT_EQ(PilotStationPanel::Percent(0.375f), 38);
    EXPECT_EQ(PilotStationPanel::Percent(1.0f), 100);
    EXPECT_EQ(PilotStationPanel::Percent(0.0f), 0);
}

}  // namespace
