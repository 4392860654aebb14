/*
 * Checks how a rig start places the tracking node and the ship, in a flight world with one rig and
 * one two-second clip. The parameterised test runs the four combinations of the reposition and
 * warp flags through start, settling and end. Two further tests cover a start during playback and
 * a clip index that is out of range.
 */
#include "game/flight/anims/PlayerShipTrackingAnimation.h"

#include <gtest/gtest.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/model/AnimationClip.h"
#include "game/flight/testing/FlightTestWorld.h"

namespace {

using engine::Vector3;
using flight_test::FlightWorld;

// A rig authored at (0, 0, 300) whose tracking node runs from (0, 10, 0) to (0, 10, 50) in 2 s,
// with the ship at the origin.
class TrackingRigTest : public ::testing::Test {
protected:
    // Builds the rig complete, so that each test changes only the flag or index it is about.
    TrackingRigTest() {
        clip.SetName("Rise");
        clip.SetLength(2.0f);
        engine::AnimationChannel channel;
        // The same name as the child object created below, which is the node the clip moves.
        channel.m_bone = "ShipTrackingNode";
        channel.m_times = {0.0f, 2.0f};
        channel.m_values = {{0, 10, 0, 0}, {0, 10, 50, 0}};
        clip.AddChannel(channel);
        engine::GameObject* object = world.runtime.CreateGameObject("Rig");
        // Far from the ship at the origin, so a rig that was moved to the ship can be told from
        // one that was not.
        object->GetTransform().SetPosition({0, 0, 300});
        player = object->AddComponent<engine::ClipPlayer>();
        node = &world.runtime.CreateGameObject("ShipTrackingNode", nullptr, object)->GetTransform();
        rig = object->AddComponent<PlayerShipTrackingAnimation>();
        rig->m_animationClips = {&clip};
        rig->m_animation = player;
        rig->m_shipTrackingNode = node;
        // The rig's own root is what gets moved; the tracking node is its child and goes along.
        rig->m_nodeToMoveToShipPosition = &object->GetTransform();
        rig->SetPlayerShip(world.ship);
    }

    FlightWorld world;
    engine::AnimationClip clip;
    engine::ClipPlayer* player = nullptr;
    engine::Transform* node = nullptr;
    PlayerShipTrackingAnimation* rig = nullptr;
};

struct RigCase {
    const char* name;
    bool reposition;
    bool warp;
    Vector3 nodeAtStart;  // where the tracking node's first pose is
    Vector3 shipAtStart;
};

class TrackingRigCaseTest : public TrackingRigTest, public ::testing::WithParamInterface<RigCase> {};

TEST_P(TrackingRigCaseTest, StartsFromTheFirstPoseAndHandsTheShipToTheNode) {
    rig->m_repositionAnimRig = GetParam().reposition;
    rig->m_forceShipWarpToStart = GetParam().warp;
    // The check is on the difference, so samples taken before the start do not count.
    const int samples = player->GetSampleCount();
    rig->StartAnim(0);
    EXPECT_EQ(player->GetSampleCount(), samples + 1) << "posed in the same frame";
    EXPECT_TRUE(rig->IsActive());
    EXPECT_TRUE(Vector3::ApproximatelyEqual(node->GetPosition(), GetParam().nodeAtStart, 1e-3f));
    EXPECT_TRUE(Vector3::ApproximatelyEqual(world.Position(), GetParam().shipAtStart, 1e-3f));
    EXPECT_EQ(world.Ship().GetParent(), node);
    EXPECT_TRUE(world.model->IsInParentedMode());
    // The motion model brings the ship onto the node however it started.
    world.Step(30 * 4);
    // Cases without a warp start with the ship away from the node, so this shows that parented
    // mode closes the gap by itself.
    EXPECT_LT(Vector3::Distance(world.Position(), node->GetPosition()), 1.0f);
    rig->EndAnim();
    EXPECT_EQ(world.Ship().GetParent(), nullptr);
    EXPECT_FALSE(world.model->IsInParentedMode());
}

// The node's first pose is 10 above the rig: (0, 10, 0) with the rig moved to the ship, (0, 10,
// 300) where it was authored. A warped ship starts on the node, one not warped is still at the
// origin.
INSTANTIATE_TEST_SUITE_P(PlayerShipTrackingAnimation, TrackingRigCaseTest,
                         ::testing::Values(RigCase{"MovedToTheShipAndWarped", true, true, {0, 10, 0}, {0, 10, 0}},
                                           RigCase{"WhereAuthoredAndWarped", false, true, {0, 10, 300}, {0, 10, 300}},
                                           RigCase{"MovedToTheShipNotWarped", true, false, {0, 10, 0}, {0, 0, 0}},
                                           RigCase{"WhereAuthoredNotWarped", false, false, {0, 10, 300}, {0, 0, 0}}),
                         [](const ::testing::TestParamInfo<RigCase>& info) { return std::string(info.param.name); });

TEST_F(TrackingRigTest, StartingAgainWhilePlayingRestartsFromTheFirstPose) {
    rig->m_repositionAnimRig = false;
    rig->StartAnim(0);
    for (int i = 0; i < 30; ++i) player->Update();
    // The node covers 50 units in 2 s, so z above 20 means that more than 0.8 s has played and a
    // restart will show.
    ASSERT_GT(node->GetLocalPosition().z, 20.0f);
    rig->StartAnim(0);
    EXPECT_FLOAT_EQ(player->GetTime(), 0.0f);
    EXPECT_NEAR(node->GetLocalPosition().z, 0.0f, 1e-4f);
    EXPECT_EQ(world.Ship().GetParent(), node);
    // Counted from the restart: 61 updates have to take the clip past its full 2 s.
    for (int i = 0; i < 61; ++i) player->Update();
    EXPECT_FALSE(rig->IsActive()) << "a clip that ends stops playing";
}

TEST_F(TrackingRigTest, ARigMissingItsClipLeavesTheShipAloneAndSaysSo) {
    engine::LogCapture log;
    // The rig has one clip, so only index 0 is valid; Start returns before it touches the player
    // or the ship.
    rig->StartAnim(3);
    EXPECT_FALSE(rig->IsActive());
    EXPECT_EQ(world.Ship().GetParent(), nullptr);
    EXPECT_FALSE(log.GetLines().empty());
}

}  // namespace
