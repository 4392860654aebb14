/*
 * Exercises the simple object tracker frame by frame: following, losing its target, being reset or
 * disabled, and hiding while the target is behind the camera. Targets are placed with WorldAt, so
 * the interface point passed in is also the marker position to expect. The marker carries a child
 * node that stands for the part to hide, which keeps hiding apart from moving: the marker object
 * itself stays active and its position can still be read.
 */
#include "game/interface/tracking/TrackUIElementToWorldObject.h"

#include <gtest/gtest.h>

#include "game/interface/testing/TrackingTestWorld.h"

namespace {

using tracking_test::Near;

class TrackUIElementToWorldObjectTest : public tracking_test::TrackingTestWorld {
protected:
    TrackUIElementToWorldObjectTest() {
        engine::GameObject* marker = runtime.CreateGameObject("RepairPrompt");
        hideNode = runtime.CreateGameObject("Icon", nullptr, marker);
        tracker = marker->AddComponent<TrackUIElementToWorldObject>();
        target = &MakeObject("Item", WorldAt(300, -200, 10));
    }

    engine::Vector3 MarkerPosition() const { return tracker->GetTransform().GetPosition(); }

    TrackUIElementToWorldObject* tracker = nullptr;
    engine::GameObject* hideNode = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(TrackUIElementToWorldObjectTest, TheMarkerFollowsTheTargetsProjectionEveryFrame) {
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {0, 0, 0})) << "not set up: not moved";
    tracker->SetUp(target);
    // The target was placed for (300, -200) at depth 10 in the fixture, so one step after SetUp is
    // enough to bring the marker there.
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {300, -200, 0}));
    // Idle frames leave the marker in place; a move after them is still followed.
    Step(3);
    EXPECT_TRUE(Near(MarkerPosition(), {300, -200, 0}));
    // The depth changes along with the place, from 10 to 25, and the expected point still depends
    // on x and y alone.
    target->SetPosition(WorldAt(-700, 450, 25));
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {-700, 450, 0}));
    // Moved by someone else while its target sat still, it goes back over the target.
    tracker->GetTransform().SetPosition({5, 5, 0});
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {-700, 450, 0}));
    // So is a marker whose parent moved: its world place is kept, through a new local one.
    engine::Transform& holder = MakeObject("Holder", {10, 20, 0});
    tracker->GetTransform().SetParent(&holder);
    Step();
    holder.SetPosition({-30, 60, 0});
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {-700, 450, 0}));

    // The camera moving counts as much as the target moving.
    MainCamera().GetTransform().SetPosition(target->GetPosition() - engine::Vector3(0, 0, 25));
    // The camera now stands 25 units straight behind the target, so the target shows in the centre
    // although it has not moved.
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {0, 0, 0}));
}

TEST_F(TrackUIElementToWorldObjectTest, ADestroyedTargetEndsTheFollowingAndTheMarkerStays) {
    tracker->SetUp(target);
    Step();
    // The tracker is not told about the loss; it has to notice on its next tick, and it then
    // clears its own set-up state.
    runtime.DestroyImmediate(&target->GetGameObject());
    Step();
    EXPECT_FALSE(tracker->IsSetUp());
    EXPECT_TRUE(Near(MarkerPosition(), {300, -200, 0}));
}

TEST_F(TrackUIElementToWorldObjectTest, ResetOrDisablingStopsTheMoving) {
    tracker->SetUp(target);
    Step();
    tracker->Reset();
    // The target moves after the reset, because a target standing still could not tell a stopped
    // tracker from a following one.
    target->SetPosition(WorldAt(100, 100, 10));
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {300, -200, 0}));

    tracker->SetUp(target);
    // Set up again and disabled before any step, so the target's new place at (100, 100) has not
    // been taken over yet.
    tracker->SetEnabled(false);
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {300, -200, 0})) << "a disabled tracker leaves the tick set";
    // Enabling is enough to resume: the target given before the disabling is still held, and no
    // second SetUp is needed.
    tracker->SetEnabled(true);
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {100, 100, 0}));
}

TEST_F(TrackUIElementToWorldObjectTest, BehindTheCameraTheHideNodeGoesAndTheMarkerKeepsItsPlace) {
    tracker->SetHideIfBehind(true, hideNode);
    tracker->SetUp(target);
    Step();
    EXPECT_FALSE(tracker->IsHidden());
    EXPECT_TRUE(hideNode->GetActiveSelf());

    // The target projects to (100, 100) from behind. A tracker that went on moving would go there,
    // so the old (300, -200) shows that hiding also stops the moving, unlike in
    // TrackUIElementToWorldPosition.
    target->SetPosition(WorldAt(100, 100, -10));
    Step();
    EXPECT_TRUE(tracker->IsHidden());
    EXPECT_FALSE(hideNode->GetActiveSelf());
    EXPECT_TRUE(Near(MarkerPosition(), {300, -200, 0})) << "a hidden marker keeps its last position";

    // At the camera's own position the direction is zero: behind.
    target->SetPosition(MainCamera().GetTransform().GetPosition());
    Step();
    EXPECT_TRUE(tracker->IsHidden());

    // Half a unit in front of the camera already counts as in front, and the same tick that shows
    // the node again also moves the marker.
    target->SetPosition(WorldAt(-50, 20, 0.5f));
    Step();
    EXPECT_FALSE(tracker->IsHidden());
    EXPECT_TRUE(hideNode->GetActiveSelf());
    EXPECT_TRUE(Near(MarkerPosition(), {-50, 20, 0}));
}

TEST_F(TrackUIElementToWorldObjectTest, TheHideNodeIsTouchedOnlyWhenTheSideChanges) {
    tracker->SetHideIfBehind(true, hideNode);
    tracker->SetUp(target);
    target->SetPosition(WorldAt(0, 0, -10));
    Step();
    // An assertion that ends the test, since the steps below prove nothing unless the tracker has
    // hidden the node first.
    ASSERT_FALSE(hideNode->GetActiveSelf());
    hideNode->SetActive(true);  // someone else shows it
    Step();
    // The tracker compares the side with its own remembered state and not with the node's, so it
    // does not undo a change made from outside.
    EXPECT_TRUE(hideNode->GetActiveSelf()) << "still behind: the node is left alone";
}

TEST_F(TrackUIElementToWorldObjectTest, WithoutTheHiddenOptionAPointBehindIsProjectedAsItIs) {
    tracker->SetUp(target);
    // SetHideIfBehind is not called here, so the negative depth neither hides the node nor stops
    // the marker from going to the projected point.
    target->SetPosition(WorldAt(200, 100, -10));
    Step();
    EXPECT_TRUE(hideNode->GetActiveSelf());
    EXPECT_TRUE(Near(MarkerPosition(), {200, 100, 0}));
}

TEST_F(TrackUIElementToWorldObjectTest, OutsideAMissionNothingMoves) {
    hub.present = false;
    tracker->SetUp(target);
    Step();
    // A missing mission only skips the tick. Unlike a destroyed target, it does not end the
    // following.
    EXPECT_TRUE(tracker->IsSetUp());
    EXPECT_TRUE(Near(MarkerPosition(), {0, 0, 0}));
}

}  // namespace
