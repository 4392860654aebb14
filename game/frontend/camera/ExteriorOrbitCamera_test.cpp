/*
 * Steps two ship cameras by hand with fixed time steps and compares angles, velocities and
 * positions with worked values. The first fixture circles an ExteriorOrbitCamera round a ship; its
 * tests cover the limits, coming to rest, the acceleration cap and taking over another view. The
 * second moves a cart along a track through SideDragShipCamera and checks the threshold, the
 * coasting and the track's end.
 */
#include "game/frontend/camera/ExteriorOrbitCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/frontend/camera/SideDragShipCamera.h"

namespace {

class ExteriorOrbitCameraTest : public ::testing::Test {
protected:
    ExteriorOrbitCameraTest() {
        ship = runtime.CreateGameObject("Ship");
        // The ship stands away from the origin, so an orbit that ignored m_playerShip would not
        // stay at the radius from it.
        ship->GetTransform().SetPosition({5, 0, 5});
        orbit = runtime.CreateGameObject("Orbit")->AddComponent<ExteriorOrbitCamera>();
        orbit->m_playerShip = ship;
        orbit->m_orbitRadius = 10.0f;
        orbit->m_maxPitch = 60.0f;
        orbit->m_sensitivityHorizontal = 1.0f;
        orbit->m_sensitivityVertical = 1.0f;
        orbit->m_damping = 5.0f;
    }
    engine::Vector3 Offset() const { return orbit->GetTransform().GetPosition() - ship->GetTransform().GetPosition(); }

    engine::Runtime runtime;
    engine::GameObject* ship = nullptr;
    ExteriorOrbitCamera* orbit = nullptr;
};

TEST_F(ExteriorOrbitCameraTest, PanTurnsItWithinItsLimitsAndWithoutInputItComesToRest) {
    constexpr float t = 1.0f / 30;
    for (const engine::Vector2 pan : {engine::Vector2{40, 0}, engine::Vector2{-40, 25}, engine::Vector2{15, -30}}) {
        orbit->OnPanInput(pan);
        // Ten seconds for each pan, carrying on from the angles and velocity the previous one
        // left.
        for (int i = 0; i < 300; ++i) {
            orbit->Step(t, 1.0f, false);
            ASSERT_GE(orbit->GetYaw(), -180.0f);
            ASSERT_LE(orbit->GetYaw(), 180.0f);
            ASSERT_LE(std::abs(orbit->GetPitch()), 60.0f);
            ASSERT_NEAR(Offset().Magnitude(), 10.0f, 1e-3f) << "on the sphere round the ship";
        }
    }
    EXPECT_GT(orbit->GetMoveVelocity().Magnitude(), 0.1f);
    orbit->OnPanInput({0, 0});
    float last = orbit->GetMoveVelocity().Magnitude();
    // Once the velocity is small enough to escape the cap, a step keeps 1/3 of it after the pull
    // towards zero input and 5/6 of that after damping, about 0.28 in all. Four seconds are
    // therefore ample.
    for (int i = 0; i < 120; ++i) {
        orbit->Step(t, 1.0f, false);
        EXPECT_LE(orbit->GetMoveVelocity().Magnitude(), last + 1e-6f);
        last = orbit->GetMoveVelocity().Magnitude();
    }
    EXPECT_LT(last, 1e-3f);
}

TEST_F(ExteriorOrbitCameraTest, TheAccelerationIsCappedAndInvertFlipsTheVerticalPan) {
    orbit->OnPanInput({0, 1000});
    orbit->Step(0.1f, 1.0f, false);
    // The uncapped value is 1000 * 10 + 1000 * 10 * 2 = 30000. Capped, it adds 2.5 * 0.1 = 0.25,
    // and damping 5 * 0.1 halves that to 0.125; the pitch has already moved by the full 0.25.
    EXPECT_NEAR(orbit->GetMoveVelocity().y, (2.5f * 0.1f) * (1 - 0.5f), 1e-4f) << "capped at 2.5, then damped";
    EXPECT_LT(orbit->GetPitch(), 0.0f) << "pan up lowers the pitch";
    orbit->SetAngles(0, 0);
    // A fresh camera starts without the velocity gained above, so the sign of its pitch comes from
    // the inverted pan alone. It has no ship and circles the origin.
    ExteriorOrbitCamera& other = *runtime.CreateGameObject("Other")->AddComponent<ExteriorOrbitCamera>();
    other.m_sensitivityVertical = 1.0f;
    other.OnPanInput({0, 1000});
    other.Step(0.1f, 1.0f, true);
    EXPECT_GT(other.GetPitch(), 0.0f);
}

TEST_F(ExteriorOrbitCameraTest, TakingOverTheViewKeepsLookingTheSameWayAndItFollowsTheShip) {
    engine::GameObject* eye = runtime.CreateGameObject("Main");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    // Normalised, this is about (0.44, -0.22, 0.87), so the pitch becomes about 12.6 degrees, well
    // inside the limit, and the direction can be kept exactly.
    const engine::Vector3 forward = engine::Vector3{1, -0.5f, 2}.Normalized();
    eye->GetTransform().SetRotation(engine::Quaternion::LookRotation(forward));
    orbit->InheritPosition();
    // From its place on the sphere it looks at the ship along the same direction.
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual((-Offset()).Normalized(), forward, 1e-4f));

    // Looking too steeply down, the pitch stops at the limit.
    eye->GetTransform().SetRotation(engine::Quaternion::LookRotation({0.05f, -1, 0.05f}));
    orbit->InheritPosition();
    // The view looks down by about 86 degrees, which the clamp cuts to 60.
    EXPECT_FLOAT_EQ(orbit->GetPitch(), 60.0f);

    ship->GetTransform().SetPosition({100, 20, -50});
    // No pan was given, yet Step still places the point, and that reads the ship's position
    // afresh.
    orbit->Step(1.0f / 30, 1.0f, false);
    EXPECT_NEAR(Offset().Magnitude(), 10.0f, 1e-3f) << "the orbit moves with the ship";
}

class SideDragShipCameraTest : public ::testing::Test {
protected:
    // The track starts at z = -10 and is 20 long, so the middle, pan 0.5, lies at z = 0. Switching
    // the object off and on enables the component again now that its fields are set.
    SideDragShipCameraTest() {
        cart = runtime.CreateGameObject("Cart");
        drag = runtime.CreateGameObject("Drag")->AddComponent<SideDragShipCamera>();
        drag->m_dollyCarts = {&cart->GetTransform()};
        drag->m_trackStart = {0, 5, -10};
        drag->m_dollyCartMax = 20.0f;
        drag->m_panApplyVelocityThreshold = 0.01f;
        drag->m_panVelocityDamp = 0.2f;
        drag->GetGameObject().SetActive(false);
        drag->GetGameObject().SetActive(true);
    }
    engine::Runtime runtime;
    engine::GameObject* cart = nullptr;
    SideDragShipCamera* drag = nullptr;
};

TEST_F(SideDragShipCameraTest, ASlowDragStaysPutAFastOneCoastsToRestWithinTheTrack) {
    constexpr float t = 1.0f / 30;
    const engine::Vector2 alongScreen{0, 7};  // the ship runs up the screen
    EXPECT_FLOAT_EQ(drag->GetPan(), 0.5f);
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(cart->GetTransform().GetLocalPosition(), {0, 5, 0}, 1e-5f));

    drag->OnPanInput({0, 0.5f});  // below the threshold
    for (int i = 0; i < 10; ++i) drag->Step(t, alongScreen, 1.0f, false);
    EXPECT_FLOAT_EQ(drag->GetPan(), 0.5f);

    drag->OnPanInput({50, -5});  // across the ship does nothing; down the screen pans forward
    drag->Step(t, alongScreen, 1.0f, false);
    const float moved = drag->GetPan();
    // The expected step is 5 * 0.3 / 30 = 0.05. The same factor gives 0.005 for the slow drag
    // above, and the threshold of 0.01 lies between the two.
    EXPECT_NEAR(moved, 0.5f + t * 5 * 0.3f, 1e-5f);
    drag->OnPanInput({0, 0});
    float step = moved - 0.5f;
    float at = moved;
    for (int i = 0; i < 5; ++i) {
        // The first coasting step repeats the full 0.05; after that a damp of 0.2 leaves 0.8 of it
        // each time. At that rate coasting adds 0.25 at most and ends near 0.8, short of the
        // track's end.
        drag->Step(t, alongScreen, 1.0f, false);
        EXPECT_NEAR(drag->GetPan() - at, step, 1e-5f) << "coasting, each step smaller";
        step *= 0.8f;
        at = drag->GetPan();
    }
    for (int i = 0; i < 200; ++i) drag->Step(t, alongScreen, 1.0f, false);
    EXPECT_LT(std::abs(drag->GetPanVelocity()), 1e-6f);

    drag->OnPanInput({0, -400});
    // Without inversion this drag would pan forward, as the one above did; inverted it runs back,
    // and it is strong enough to reach the start well within the 60 steps.
    for (int i = 0; i < 60; ++i) drag->Step(t, alongScreen, 1.0f, true);
    EXPECT_FLOAT_EQ(drag->GetPan(), 0.0f) << "inverted, and stopped at the track's end";
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(cart->GetTransform().GetLocalPosition(), {0, 5, -10}, 1e-5f));
}

}  // namespace
