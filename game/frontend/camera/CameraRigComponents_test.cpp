// The rig's small helpers: the update-timing switch by camera name, the field of view by
// interface size, the spinner's axes, the steady orbit, and camera shake following the option.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/CameraRigBodies.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/frame/persistence/SystemDataContainer.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/frontend/camera/AutoOrbitCamera.h"
#include "game/frontend/camera/AutoRotate.h"
#include "game/frontend/camera/CameraRigToggleNoiseEnabled.h"
#include "game/frontend/camera/CameraRigUpdateMethodSwitcher.h"
#include "game/frontend/camera/SetCameraFovForUiSize.h"

namespace {

// Adds virtual cameras one after another and checks which update step the brain uses for each
// name.
TEST(CameraRigComponents, OnlyTheTwoInteriorCamerasUpdateOnTheFixedStep) {
    engine::Runtime runtime;
    engine::GameObject* main = runtime.CreateGameObject("Main");
    auto* brain = main->AddComponent<engine::CameraBrain>();
    brain->m_camera = main->AddComponent<engine::Camera>();
    main->AddComponent<CameraRigUpdateMethodSwitcher>();
    // A step of no length, just so that the components have started before the first camera
    // appears.
    runtime.Step(0.0);  // started
    struct Case {
        const char* name;
        bool fixed;
    };
    // Orbit01 sits between two interior cameras to show that the switch also goes back, and the
    // third interior name shows that a similar name is not enough.
    for (const Case c : {Case{"Cam_Interior01_Camera", true}, Case{"Orbit01", false},
                         Case{"Cam_Interior02_Camera", true}, Case{"Cam_Interior03_Camera", false}}) {
        runtime.CreateGameObject(c.name)->AddComponent<engine::VirtualCamera>();
        // Earlier cameras stay in the scene, so each pass relies on the newest one becoming live
        // in this update.
        brain->ManualUpdate(0.0f);
        EXPECT_EQ(brain->IsUpdatingOnFixedStep(), c.fixed) << c.name;
    }
}

// Calls Apply directly with both sizes, so the saved option isn't needed; the second call shows
// that the wider view is undone.
TEST(CameraRigComponents, TheSmallInterfaceWidensTheView) {
    engine::Runtime runtime;
    engine::GameObject* o = runtime.CreateGameObject("Camera");
    auto* fov = o->AddComponent<SetCameraFovForUiSize>();
    fov->m_camera = o->AddComponent<engine::Camera>();
    fov->Apply(true);
    EXPECT_FLOAT_EQ(fov->m_camera.Get()->GetFieldOfView(), 62.0f);
    fov->Apply(false);
    EXPECT_FLOAT_EQ(fov->m_camera.Get()->GetFieldOfView(), 50.0f);
}

TEST(CameraRigComponents, TheSpinnerTurnsOnlyAboutItsAllowedAxes) {
    engine::Runtime runtime;
    auto* spin = runtime.CreateGameObject("Spinner")->AddComponent<AutoRotate>();
    spin->RotateOnX = false;
    spin->RotateOnZ = false;
    spin->Speed = 30.0f;
    // 30 degrees a second for 3 seconds is a quarter turn, which carries forward onto right. A
    // turn about x or z as well would miss it.
    spin->Turn(3.0f);
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(spin->GetTransform().GetRotation() * engine::Vector3::Forward,
                                                    engine::Vector3::Right, 1e-4f))
        << "90 degrees about up";
}

TEST(CameraRigComponents, TheAutoOrbitStartsFromItsAngleEachTimeAndTurnsSteadily) {
    engine::Runtime runtime;
    engine::GameObject* o = runtime.CreateGameObject("Hyperjump");
    // Kept inactive while the fields are set, so that activation below finds the camera and the
    // start angle in place.
    o->SetActive(false);
    auto* camera = o->AddComponent<engine::VirtualCamera>();
    auto* orbit = o->AddComponent<engine::CameraOrbitalBody>();
    auto* spin = o->AddComponent<AutoOrbitCamera>();
    spin->m_virtualCamera = camera;  // the body is found on the camera
    spin->m_startOrbitValue = 170.0f;
    o->SetActive(true);
    EXPECT_FLOAT_EQ(orbit->m_horizontalAxisValue, 170.0f);
    spin->Turn(0.5f);
    EXPECT_FLOAT_EQ(orbit->m_horizontalAxisValue, 175.0f) << "10 degrees a second";
    spin->Turn(1.0f);
    // 175 plus 10 is 185, which becomes 185 - 360 = -175.
    EXPECT_FLOAT_EQ(orbit->m_horizontalAxisValue, -175.0f) << "wrapped past the half turn";
    o->SetActive(false);
    // Switching the object off and on must discard the angle reached so far.
    o->SetActive(true);
    EXPECT_FLOAT_EQ(orbit->m_horizontalAxisValue, 170.0f) << "each view of the jump starts from the same place";
}

// Runs the noise toggle against real option data and flips the option twice, to see the gain go to
// 0 and come back.
TEST(CameraRigComponents, CameraShakeFollowsThePlayersOptionFromTheNextFrame) {
    PersistenceTestWorld world;
    world.MakeFolderFileSystem();
    world.runtime.BeginCreationBatch();
    engine::GameObject* system = world.runtime.CreateGameObject("SystemPrefab");
    auto* container = system->AddComponent<SystemDataContainer>();
    system->AddComponent<SaveTypeAccess>()->SetContainers(container, system->AddComponent<SaveDataContainer>());
    engine::GameObject* o = world.runtime.CreateGameObject("Orbit01");
    auto* camera = o->AddComponent<engine::VirtualCamera>();
    auto* noise = o->AddComponent<engine::CameraNoise>();
    o->AddComponent<CameraRigToggleNoiseEnabled>()->m_camera = camera;
    world.runtime.EndCreationBatch();
    // Lets the components start and the options become available; the assertions below end the
    // test if they have not.
    for (int i = 0; i < 3; ++i) world.runtime.Step(1.0 / 30);
    SystemData* options = container->GetData();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->AllowCameraShake());
    EXPECT_FLOAT_EQ(noise->m_amplitudeGain, 1.0f);

    options->ToggleCameraShake();
    // One step is enough, because the component compares the option with its own state in every
    // Update.
    world.runtime.Step(1.0 / 30);
    EXPECT_FLOAT_EQ(noise->m_amplitudeGain, 0.0f);
    // The gain must reach the result too: with 0 the noise offsets the camera by nothing.
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(noise->GetPositionOffset(), engine::Vector3::Zero));
    options->ToggleCameraShake();
    world.runtime.Step(1.0 / 30);
    EXPECT_FLOAT_EQ(noise->m_amplitudeGain, 1.0f);
}

}  // namespace
