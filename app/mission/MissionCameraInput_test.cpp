// The ship's view moved by real input on the shipped mission: a right-button drag turns the view
// from outside (a plain right click leaves it be), and with a controller the right stick turns it,
// letting go stops it, and a tap of the side button takes the view outside and back.
#include <gtest/gtest.h>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "game/frontend/camera/ShipCameraController.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;

class MissionCameraInput : public HeadlessMissionFixture {
protected:
    MissionCameraInput() : HeadlessMissionFixture("veltranix-mission-camera-input") {}

    void Run() {
        while (!script.IsFinished()) runtime.Step(kFrame);
    }
    // Where the view looks from, seen from the ship (the ship itself is under way).
    engine::Vector3 CameraPosition() const {
        return ContextControl::Instance()->GetMainCamera()->GetTransform().GetPosition() -
               ship->GetTransform().GetPosition();
    }
    // The view's travel over `frames` frames with no input.
    float Drift(int frames) {
        const engine::Vector3 before = CameraPosition();
        runtime.StepFrames(frames, kFrame);
        return (CameraPosition() - before).Magnitude();
    }
};

TEST_F(MissionCameraInput, TheRightDragAndTheRightStickTurnTheOutsideViewAndTheSideButtonTogglesIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());  // the orbiting views of a ship in flight
    auto* view = runtime.FindObjectOfType<ShipCameraController>();
    ASSERT_NE(view, nullptr);

    // The controller's side button, tapped: outside.
    script.Button(GamepadButton::West, true).Wait(3).Button(GamepadButton::West, false).Wait(30);
    Run();
    ASSERT_TRUE(view->IsExterior());
    const float still = Drift(15);

    // A right click without movement leaves the view where it was.
    const engine::Vector2Int size = engine::Camera::GetScreenSize();
    script.MouseMove({size.x / 2.0f, size.y / 2.0f}).Wait(1).MouseButton(1, true).Wait(2).MouseButton(1, false).Wait(2);
    engine::Vector3 before = CameraPosition();
    Run();
    EXPECT_LT((CameraPosition() - before).Magnitude(), still + 0.5f);

    // Dragged with the right button held: the view swings round the ship.
    before = CameraPosition();
    script.MouseButton(1, true).Wait(1);
    for (int i = 0; i < 15; ++i) script.MouseMotion({12, 0}).Wait(1);
    script.MouseButton(1, false).Wait(1);
    Run();
    const float dragged = (CameraPosition() - before).Magnitude();
    EXPECT_GT(dragged, still + 0.5f);
    EXPECT_LT(Drift(15), still + 0.5f) << "letting go of the button stops the swing";

    // The right stick swings it too, and letting go stops it.
    before = CameraPosition();
    script.Axis(GamepadAxis::RightX, 1.0f).Wait(15).Axis(GamepadAxis::RightX, 0.0f).Wait(1);
    Run();
    EXPECT_GT((CameraPosition() - before).Magnitude(), still + 0.5f);
    EXPECT_LT(Drift(15), still + 0.5f) << "letting go of the stick stops the swing";

    // The side button tapped again: back inside.
    script.Button(GamepadButton::West, true).Wait(3).Button(GamepadButton::West, false).Wait(3);
    Run();
    EXPECT_FALSE(view->IsExterior());
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
