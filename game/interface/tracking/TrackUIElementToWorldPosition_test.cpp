/*
 * Covers both ways of setting up the position tracker, a fixed world point and a point local to a
 * parent, together with reset, a lost parent and hiding. Each test steps the test world once after
 * a change and compares the marker with the interface point the change should give.
 */
#include "game/interface/tracking/TrackUIElementToWorldPosition.h"

#include <gtest/gtest.h>

#include "game/interface/testing/TrackingTestWorld.h"

namespace {

using tracking_test::Near;

class TrackUIElementToWorldPositionTest : public tracking_test::TrackingTestWorld {
protected:
    TrackUIElementToWorldPositionTest() {
        engine::GameObject* marker = runtime.CreateGameObject("Waypoint");
        hideNode = runtime.CreateGameObject("Arrow", nullptr, marker);
        tracker = marker->AddComponent<TrackUIElementToWorldPosition>();
    }

    engine::Vector3 MarkerPosition() const { return tracker->GetTransform().GetPosition(); }

    TrackUIElementToWorldPosition* tracker = nullptr;
    engine::GameObject* hideNode = nullptr;
};

TEST_F(TrackUIElementToWorldPositionTest, AFixedPositionIsProjected) {
    tracker->SetUp(WorldAt(-400, 300, 12));
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {-400, 300, 0}));
    tracker->Reset();
    // The camera moves instead of the point, which would shift the projection of any marker still
    // being followed.
    MainCamera().GetTransform().SetPosition({5, 0, 0});
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {-400, 300, 0})) << "reset: no longer moved";
}

TEST_F(TrackUIElementToWorldPositionTest, ALocalPositionFollowsItsParentEveryFrame) {
    engine::Transform& parent = MakeObject("Ship", {0, 0, 20});
    // The scale tells a full transform from a plain offset: local (1, 0, 0) becomes world (2, 0,
    // 20), the point projected below.
    parent.SetLocalScale({2, 2, 2});
    tracker->SetUp(&parent, {1, 0, 0});
    Step();
    const engine::Vector3 first = MainCamera().WorldToScreenPoint({2, 0, 20});
    EXPECT_TRUE(Near(MarkerPosition(), {first.x - 960.0f, 0, 0}));

    // The parent stands 2 units to the left of the wanted point, and the scaled local offset
    // brings the marker back onto it.
    parent.SetPosition(WorldAt(0, 250, 20) - engine::Vector3(2, 0, 0));
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {0, 250, 0}));

    // A fixed position set up again drops the parent.
    tracker->SetUp(WorldAt(10, 10, 5));
    // Moving the dropped parent would pull the marker away from (10, 10) if its transform were
    // still applied.
    parent.SetPosition({0, 0, 20});
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {10, 10, 0}));
}

TEST_F(TrackUIElementToWorldPositionTest, AGoneParentLeavesTheMarkerWhereItWas) {
    engine::Transform& parent = MakeObject("Crate", WorldAt(100, 0, 10));
    // The empty local position puts the point at the parent's own place, so the marker starts at
    // (100, 0).
    tracker->SetUp(&parent, {});
    Step();
    runtime.DestroyImmediate(&parent.GetGameObject());
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {100, 0, 0}));
}

TEST_F(TrackUIElementToWorldPositionTest, BehindTheCameraTheMarkerStillMovesWhileItsNodeHides) {
    tracker->SetHideIfBehind(true, hideNode);
    tracker->SetUp(WorldAt(50, 60, 10));
    Step();
    EXPECT_TRUE(hideNode->GetActiveSelf());

    // A new SetUp does not clear the hidden state; the next step works out the side again from the
    // new point.
    tracker->SetUp(WorldAt(-300, 80, -10));
    Step();
    EXPECT_TRUE(tracker->IsHidden());
    EXPECT_FALSE(hideNode->GetActiveSelf());
    // The marker goes to the new point although its node has just been hidden, so it is already in
    // place when the node shows again.
    EXPECT_TRUE(Near(MarkerPosition(), {-300, 80, 0}));

    tracker->SetUp(WorldAt(5, 5, 3));
    Step();
    EXPECT_FALSE(tracker->IsHidden());
    EXPECT_TRUE(hideNode->GetActiveSelf());
}

}  // namespace
