/*
 * Checks the rig's geometry, smoothing and input on real game objects. The geometry tests set the
 * angles and place the nodes unsmoothed, so positions can be compared exactly with worked values;
 * the smoothing test steps the placement at 30 frames a second, and the input test goes through
 * Step. The expected numbers come from the component's default settings, so changing a default
 * means working them out again.
 */
#include "game/frontend/camera/TargetingCameraAdjust.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

class TargetingCameraAdjustTest : public ::testing::Test {
protected:
    TargetingCameraAdjustTest() {
        ship = runtime.CreateGameObject("Ship");
        ship->GetTransform().SetPosition({10, 0, 0});
        engine::GameObject* rig = runtime.CreateGameObject("Tagging");
        camera = rig->AddComponent<TargetingCameraAdjust>();
        camera->m_playerShip = ship;
        height = &runtime.CreateGameObject("Height", nullptr, rig)->GetTransform();
        orbit = &runtime.CreateGameObject("Orbit", nullptr, rig)->GetTransform();
        arm = &runtime.CreateGameObject("Arm", nullptr, rig)->GetTransform();
        // A child of the arm, so its local rotation is the tilt added to the arm's own.
        extra = &runtime.CreateGameObject("Extra", nullptr, &arm->GetGameObject())->GetTransform();
        camera->m_heightNode = height;
        camera->m_orbitNode = orbit;
        camera->m_cameraArm = arm;
        camera->m_cameraExtraPitchNodeArm = extra;
    }
    float HeightAboveShip() const { return height->GetPosition().y - ship->GetTransform().GetPosition().y; }
    // Measured from the height node, so the vertical offset drops out and only the ellipse radius
    // is left.
    float OrbitOffset() const { return (orbit->GetPosition() - height->GetPosition()).Magnitude(); }

    engine::Runtime runtime;
    engine::GameObject* ship = nullptr;
    TargetingCameraAdjust* camera = nullptr;
    engine::Transform *height = nullptr, *orbit = nullptr, *arm = nullptr, *extra = nullptr;
};

TEST_F(TargetingCameraAdjustTest, TheHeightNodeChangesSideAtAThresholdThatDependsOnLookingAlongOrAcross) {
    // Threshold -10 looking along the ship, -20 looking across it.
    struct Case {
        float yaw, pitch, side;
    };
    // Yaw 45 is halfway, so its threshold is -15: a pitch of exactly -15 still counts as above and
    // -16 is below. At 90 either way the threshold is -20, which -19 and -21 straddle.
    for (const Case c : {Case{0, -5, 1}, Case{0, -10, 1}, Case{0, -15, -1}, Case{180, -15, -1}, Case{90, -15, 1},
                         Case{-90, -19, 1}, Case{-90, -21, -1}, Case{45, -15, 1}, Case{45, -16, -1}}) {
        camera->SetAngles(c.yaw, c.pitch);
        camera->SetPosition(false);
        EXPECT_NEAR(HeightAboveShip(), 4.0f * c.side, 1e-4f) << c.yaw << " " << c.pitch;
    }
    // A ship pointing straight up keeps the node at the pitched offset.
    ship->GetTransform().SetRotation(engine::Quaternion::Euler(-90, 0, 0));
    // The nose is 0 degrees from up, so tau is 1 and the height is 4 + (2 - 4) * 1 = 2.
    camera->SetAngles(0, 0);
    camera->SetPosition(false);
    EXPECT_NEAR(HeightAboveShip(), 2.0f, 1e-4f);
}

TEST_F(TargetingCameraAdjustTest, TheHeightMoveIsQuickNearEitherEndAndSlowInTheMiddle) {
    camera->SetAngles(0, 0);
    camera->SetPosition(false);  // above
    camera->SetAngles(0, -12);   // just past the threshold: below
    // The node starts at the upper end, so epsilon is 1, and a pitch 2 past the threshold is
    // inside the dead zone of 5. The time is 0.8 + 1 * (0.2 - 0.8) = 0.2, taken before the node
    // moves.
    camera->SetPosition(true, 1.0f / 30);
    EXPECT_NEAR(camera->GetLastSmoothTime(), 0.2f, 1e-4f) << "at the end: the quick time";
    // At the ship's own position both ends are 4 away, so epsilon is 0.
    height->SetPosition(ship->GetTransform().GetPosition());
    camera->SetPosition(true, 1.0f / 30);
    EXPECT_NEAR(camera->GetLastSmoothTime(), 0.8f, 1e-4f) << "halfway: the slow time";
    // Far past the threshold it moves at the middle's pace wherever the node is.
    camera->SetAngles(0, -45);
    // 35 past the threshold is beyond the maximum of 20, so beta is 1 and epsilon no longer
    // counts.
    camera->SetPosition(true, 1.0f / 30);
    EXPECT_NEAR(camera->GetLastSmoothTime(), 0.8f, 1e-4f);
    // 120 steps make 4 seconds, five times the smoothing time, enough to settle.
    for (int i = 0; i < 120; ++i) camera->SetPosition(true, 1.0f / 30);
    EXPECT_NEAR(HeightAboveShip(), -4.0f, 1e-2f) << "it arrives below the ship";
}

TEST_F(TargetingCameraAdjustTest, TheOrbitNodeLiesOnTheEllipseScaledByThePitch) {
    struct Case {
        float yaw, pitch, offset;
    };
    // Front semi-axis 10 along the ship, side 6 across it; max arm angle 60.
    for (const Case c :
         {Case{0, 30, 5}, Case{180, -30, 5}, Case{90, 30, 3}, Case{-90, 60, 6}, Case{0, 0, 0}, Case{0, 75, 10}}) {
        // Pitch 30 is half of 60, so it gives half the semi-axis: 5 along, 3 across. Pitch 75 is
        // held at the full 10.
        camera->SetAngles(c.yaw, c.pitch);
        camera->SetPosition(false);
        EXPECT_NEAR(OrbitOffset(), c.offset, 1e-3f) << c.yaw << " " << c.pitch;
    }
}

TEST_F(TargetingCameraAdjustTest, BeyondTheArmLimitOnlyTheExtraPitchNodeTurns) {
    // Exactly at the limit the extra-pitch branch runs, but the remainder is 0, so nothing tilts.
    camera->SetAngles(30, 60);
    camera->SetPosition(false);
    const engine::Vector3 orbitAt = orbit->GetPosition();
    EXPECT_NEAR(engine::Quaternion::Angle(extra->GetLocalRotation(), engine::Quaternion{}), 0.0f, 1e-3f);
    camera->SetAngles(30, 70);
    camera->SetPosition(false);
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(orbit->GetPosition(), orbitAt, 1e-3f))
        << "the orbit stays at the limit";
    // 70 leaves 10 past the limit of 60; 10/20 of the 20 extra degrees is 10.
    EXPECT_NEAR(engine::Quaternion::Angle(extra->GetLocalRotation(), engine::Quaternion{}), 10.0f, 1e-2f);
    // The arm looks at the orbit node from the arm's length away.
    EXPECT_NEAR((orbit->GetPosition() - arm->GetPosition()).Magnitude(), 30.0f, 1e-3f);
}

TEST_F(TargetingCameraAdjustTest, PanTurnsItWithinItsLimitsAndTiltOnlyAimsWithGyroAimOn) {
    TargetingCameraAdjust::Options options;
    camera->OnAccelerometerInput({1, 1});
    camera->Step(1.0f / 30, options);
    EXPECT_EQ(camera->GetYaw(), 0.0f);
    EXPECT_EQ(camera->GetPitch(), 0.0f) << "tilting does nothing with gyro aim off";
    options.gyroAim = true;
    camera->Step(1.0f / 30, options);
    // One step at sensitivity 1 adds 1 * 5 to the yaw and 1 * 4 to the pitch.
    EXPECT_NEAR(camera->GetYaw(), 5.0f, 1e-4f);
    EXPECT_NEAR(camera->GetPitch(), 4.0f, 1e-4f);

    camera->OnAccelerometerInput({0, 0});
    camera->OnPanInput({0, 1000});
    // A pan of 1000 becomes 100, then 300 degrees after the threefold amplification, so the first
    // step already hits the limit.
    for (int i = 0; i < 50; ++i) camera->Step(1.0f / 30, options);
    EXPECT_FLOAT_EQ(camera->GetPitch(), 80.0f) << "arm angle plus extra pitch";
    camera->OnPanInput({1000, 0});
    for (int i = 0; i < 50; ++i) {
        // Each step turns 300 degrees, so one wrap must bring it back: 170 + 300 - 360 = 110.
        camera->Step(1.0f / 30, options);
        ASSERT_LE(std::abs(camera->GetYaw()), 180.0f);
    }
    // Let go: it coasts on, slowing.
    camera->OnPanInput({0, 0});
    const float before = camera->GetYaw();
    // The stored velocity of 100 still turns it 300 degrees in this step, then drops to 80 for the
    // next.
    camera->Step(1.0f / 30, options);
    EXPECT_NE(camera->GetYaw(), before);
}

}  // namespace
