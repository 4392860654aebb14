// The rig's small helpers: the update-timing switch by camera name, the field of view by
// interface size, and the spinner's axes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "game/frontend/camera/AutoRotate.h"
#include "game/frontend/camera/CameraRigUpdateMethodSwitcher.h"
#include "game/frontend/camera/SetCameraFovForUiSize.h"

namespace {

TEST(CameraRigComponents, OnlyTheTwoInteriorCamerasUpdateOnTheFixedStep) {
    engine::Runtime runtime;
    engine::GameObject* main = runtime.CreateGameObject("Main");
    auto* brain = main->AddComponent<engine::CameraBrain>();
    brain->m_camera = main->AddComponent<engine::Camera>();
    main->AddComponent<CameraRigUpdateMethodSwitcher>();
    runtime.Step(0.0);  // started
    struct Case {
        const char* name;
        bool fixed;
    };
    for (const Case c : {Case{"Cam_Interior01_Camera", true}, Case{"Orbit01", false},
                         Case{"Cam_Interior02_Camera", true}, Case{"Cam_Interior03_Camera", false}}) {
        runtime.CreateGameObject(c.name)->AddComponent<engine::VirtualCamera>();
        brain->ManualUpdate(0.0f);
        EXPECT_EQ(brain->IsUpdatingOnFixedStep(), c.fixed) << c.name;
    }
}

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
    spin->Turn(3.0f);
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(spin->GetTransform().GetRotation() * engine::Vector3::Forward,
                                                    engine::Vector3::Right, 1e-4f))
        << "90 degrees about up";
}

}  // namespace
