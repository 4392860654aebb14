/*
 * Drives FreeLookCamera by hand with fixed steps of 1/30 second and checks speed, field of view,
 * turning and visibility. The fixture makes acceleration practically instant and removes damping,
 * so a single Step shows the chosen speed undiluted. Each test queues input first and then steps,
 * as Step consumes whatever was queued.
 */
#include "game/frontend/camera/FreeLookCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/VirtualCamera.h"

namespace {

class FreeLookCameraTest : public ::testing::Test {
protected:
    FreeLookCameraTest() {
        engine::GameObject* o = runtime.CreateGameObject("FreeLook");
        // Kept inactive while the fields are filled in.
        o->SetActive(false);
        look = o->AddComponent<FreeLookCamera>();
        camera = runtime.CreateGameObject("FreeLookCamera")->AddComponent<engine::VirtualCamera>();
        look->m_virtualCamera = camera;
        look->m_maxVelocity = 1.0f;
        look->m_maxBoostVelocity = 3.0f;
        look->m_slowVelocity = 0.2f;
        look->m_acceleration = 1000.0f;  // reaches the target speed in one frame
        // Step damps after moving, so without this the velocity read by Speed would be less than
        // the distance just covered.
        look->m_velocityDamping = 0.0f;
        o->SetActive(true);
        // Comes after activation, because Awake hides the virtual camera's object and this call
        // shows it again.
        look->SetEnabled(true);
    }
    // The distance covered in one frame of this input.
    float Speed() {
        look->Step(1.0f / 30);
        return look->GetVelocity().Magnitude();
    }

    engine::Runtime runtime;
    FreeLookCamera* look = nullptr;
    engine::VirtualCamera* camera = nullptr;
};

TEST_F(FreeLookCameraTest, OppositeKeysCancelDiagonalsAreNoFasterAndAltWinsOverShift) {
    look->AddToMoveDeltaLocal({0, 0, 1});
    look->AddToMoveDeltaLocal({0, 0, -1});
    EXPECT_FLOAT_EQ(Speed(), 0.0f);

    look->AddToMoveDeltaLocal({0, 0, 5});
    EXPECT_NEAR(Speed(), 1.0f, 1e-5f) << "one key: the top speed, however hard it is pressed";
    look->AddToMoveDeltaLocal({0, 0, 1});
    look->AddToMoveDeltaLocal({1, 0, 0});
    // The three directions sum to (1, 1, 1), about 1.73 long, which Step normalizes back to one.
    look->AddToMoveDelta({0, 1, 0});
    EXPECT_NEAR(Speed(), 1.0f, 1e-5f) << "three at once: no faster";

    struct Case {
        bool boost, slow;
        float speed;
    };
    // The last case sets both: SetSlow(true) clears the boost set just before it, leaving 0.2.
    for (const Case c : {Case{true, false, 3.0f}, Case{false, true, 0.2f}, Case{true, true, 0.2f}}) {
        look->SetBoosting(c.boost);
        look->SetSlow(c.slow);
        look->AddToMoveDelta({1, 0, 0});
        EXPECT_NEAR(Speed(), c.speed, 1e-5f) << c.boost << c.slow;
    }
    // The camera moved by what it covered, a distance per frame.
    EXPECT_GT(camera->GetTransform().GetPosition().Magnitude(), 2.0f);
}

TEST_F(FreeLookCameraTest, TheFieldOfViewDriftsOnAfterTheKeyIsLetGoUntilItsVelocityDampsAway) {
    look->m_fovIncrementAccel = 60.0f;
    look->m_fovIncrementDamp = 3.0f;
    EXPECT_FLOAT_EQ(look->GetFieldOfView(), 60.0f);
    // Each step adds -2 to the velocity (60 / 30), reaching -30 after 15 steps, while the view
    // narrows from 60 to about 52.
    for (int i = 0; i < 15; ++i) {
        look->IncrementFieldOfView();
        look->Step(1.0f / 30);
    }
    const float released = look->GetFieldOfView();
    EXPECT_LT(released, 60.0f) << "incrementing narrows the view";
    look->Step(1.0f / 30);
    EXPECT_LT(look->GetFieldOfView(), released) << "still drifting after the key";
    // The first step after release takes off one degree, and each later one 0.9 times the step
    // before, so the view settles ten degrees on, near 42.
    for (int i = 0; i < 300; ++i) look->Step(1.0f / 30);
    const float settled = look->GetFieldOfView();
    look->Step(1.0f / 30);
    EXPECT_NEAR(look->GetFieldOfView(), settled, 1e-4f);
    look->SetDefaultFieldOfView();
    EXPECT_FLOAT_EQ(look->GetFieldOfView(), 60.0f);
}

TEST_F(FreeLookCameraTest, LookInputTurnsTheCameraAndDisablingHidesIt) {
    look->m_lookSensitivity = 1.0f;
    // At a sensitivity of 1 this is a yaw of 90 degrees, turning forward to right.
    look->AddToLookDelta({90, 0});
    look->Step(1.0f / 30);
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(camera->GetTransform().GetRotation() * engine::Vector3::Forward,
                                                    engine::Vector3::Right, 1e-4f));
    EXPECT_TRUE(camera->GetGameObject().IsActiveInHierarchy());
    look->SetEnabled(false);
    EXPECT_FALSE(camera->GetGameObject().IsActiveInHierarchy());
}

}  // namespace
