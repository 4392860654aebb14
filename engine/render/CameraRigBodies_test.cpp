/*
 * Tests the orbit and the noise by their effect on the real camera: a test changes a part, runs
 * the brain once, then reads the main camera's transform. Only the axis wrapping is checked on the
 * part itself. ManualUpdate is given 0 seconds throughout, so a pose comes from the parts' current
 * state and not from time passing.
 */
#include "engine/render/CameraRigBodies.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

namespace engine {
namespace {

// The main camera with its brain, a ship to follow, and a virtual camera that carries the orbital
// body. The pointers are borrowed from objects made in the runtime member.
class CameraRigBodiesTest : public ::testing::Test {
protected:
    CameraRigBodiesTest() {
        GameObject* main = runtime.CreateGameObject("Main");
        camera = main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
        brain->m_camera = camera;
        ship = &runtime.CreateGameObject("Ship")->GetTransform();
        ship->SetPosition({100, 0, 50});
        GameObject* o = runtime.CreateGameObject("Orbit");
        // Far from every orbit position, so a pose taken from this transform can't be mistaken for
        // one from the orbit.
        o->GetTransform().SetPosition({-7, -7, -7});
        virtualCamera = o->AddComponent<VirtualCamera>();
        orbit = o->AddComponent<CameraOrbitalBody>();
        orbit->m_followTarget = ship;
        orbit->m_followOffset = {0, 10, -40};
    }
    Vector3 Eye() const { return camera->GetTransform().GetPosition(); }
    Vector3 Forward() const { return camera->GetTransform().GetRotation() * Vector3::Forward; }

    Runtime runtime;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    Transform* ship = nullptr;
    VirtualCamera* virtualCamera = nullptr;
    CameraOrbitalBody* orbit = nullptr;
};

TEST_F(CameraRigBodiesTest, TheOrbitalBodyCirclesTheFollowedObjectAndLooksAtIt) {
    struct Case {
        float degrees;
        Vector3 eye;
    };
    // The offset turns about the ship at {100, 0, 50}: at 90 degrees {0, 10, -40} becomes {-40,
    // 10, 0}, which puts the eye at {60, 10, 50}.
    for (const Case& c :
         {Case{0, {100, 10, 10}}, Case{90, {60, 10, 50}}, Case{180, {100, 10, 90}}, Case{-90, {140, 10, 50}}}) {
        orbit->SetHorizontalAxisValue(c.degrees);
        brain->ManualUpdate(0.0f);
        EXPECT_TRUE(Vector3::ApproximatelyEqual(Eye(), c.eye, 1e-3f)) << c.degrees << " degrees";
        const Vector3 toShip = (ship->GetPosition() - Eye()).Normalized();
        // A dot product above 0.9999 allows under one degree of aiming error.
        EXPECT_GT(Vector3::Dot(Forward(), toShip), 0.9999f) << c.degrees << " degrees";
    }
    ship->SetPosition({0, 0, 0});
    orbit->SetHorizontalAxisValue(0);
    brain->ManualUpdate(0.0f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Eye(), {0, 10, -40}, 1e-3f)) << "it follows the ship";
}

TEST_F(CameraRigBodiesTest, TheAxisValueWrapsIntoHalfTurnsAndIgnoresNonNumbers) {
    orbit->SetHorizontalAxisValue(190);
    EXPECT_NEAR(orbit->m_horizontalAxisValue, -170, 1e-4f);
    // Two whole turns and -5 degrees, so the remainder needs no further wrap.
    orbit->SetHorizontalAxisValue(-725);
    EXPECT_NEAR(orbit->m_horizontalAxisValue, -5, 1e-4f);
    orbit->SetHorizontalAxisValue(std::nanf(""));
    EXPECT_NEAR(orbit->m_horizontalAxisValue, -5, 1e-4f);
}

TEST_F(CameraRigBodiesTest, WithNothingToFollowOrDisabledTheTransformPlacesTheCamera) {
    orbit->m_followTarget = nullptr;
    brain->ManualUpdate(0.0f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Eye(), {-7, -7, -7}, 1e-4f));
    // The target is put back so that disabling alone has to explain the second result.
    orbit->m_followTarget = ship;
    orbit->SetEnabled(false);
    brain->ManualUpdate(0.0f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Eye(), {-7, -7, -7}, 1e-4f));
}

TEST_F(CameraRigBodiesTest, NoiseShakesThePoseSmoothlyAndAGainOfZeroStillsIt) {
    auto* noise = virtualCamera->GetGameObject().AddComponent<CameraNoise>();
    noise->m_positionAmplitude = {1, 1, 0};
    // The unshaken eye at 0 degrees: the ship's {100, 0, 50} plus {0, 10, -40}.
    const Vector3 rest{100, 10, 10};
    float largest = 0.0f;
    float largestStep = 0.0f;
    Vector3 last = rest;
    for (int frame = 0; frame < 120; ++frame) {
        noise->Advance(1.0f / 60);
        brain->ManualUpdate(0.0f);
        largest = std::max(largest, (Eye() - rest).Magnitude());
        // Frame 0 is skipped because last still holds the rest pose, not a shaken one.
        if (frame > 0) largestStep = std::max(largestStep, (Eye() - last).Magnitude());
        last = Eye();
        // Two axes of amplitude 1 reach at most the square root of 2, about 1.41, together.
        EXPECT_LE((Eye() - rest).Magnitude(), 1.5f) << "within its amplitude, frame " << frame;
    }
    EXPECT_GT(largest, 0.05f) << "it shakes";
    EXPECT_LT(largestStep, 0.3f) << "without jumps from frame to frame";

    noise->m_amplitudeGain = 0.0f;
    // The clock still moves here, so the stillness must come from the gain.
    noise->Advance(0.3f);
    brain->ManualUpdate(0.0f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Eye(), rest, 1e-4f));
    EXPECT_GT(Vector3::Dot(Forward(), (ship->GetPosition() - rest).Normalized()), 0.99999f);
}

}  // namespace
}  // namespace engine
