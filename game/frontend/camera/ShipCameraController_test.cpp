#include "game/frontend/camera/ShipCameraController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

using Mode = ShipCameraController::CameraMode;

class CountingCamera final : public ShipCamera {
public:
    void InheritPosition() override { ++inherited; }
    void OnPanInput(const engine::Vector2& motion) override { lastPan = motion; }
    int inherited = 0;
    engine::Vector2 lastPan;
};

class ShipCameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* rig = runtime.CreateGameObject("CameraRig");
        for (size_t i = 0; i < ShipCameraController::kModeCount; ++i) {
            cameras[i] = runtime.CreateGameObject("Camera", nullptr, rig)->AddComponent<CountingCamera>();
            controller->m_cameras[i] = cameras[i];
        }
    }
    int ActiveCount() const {
        int n = 0;
        for (CountingCamera* c : cameras) n += c->GetGameObject().GetActiveSelf();
        return n;
    }

    engine::Runtime runtime;
    ShipCameraController* controller = runtime.CreateGameObject("Ship")->AddComponent<ShipCameraController>();
    std::array<CountingCamera*, ShipCameraController::kModeCount> cameras{};
};

TEST_F(ShipCameraControllerTest, ExactlyTheModesCameraIsActiveAndOrbitsInheritAsTheyShould) {
    struct Step {
        Mode mode;
        bool exterior, interior, inherits;
    };
    const Step steps[] = {
        {Mode::Interior, false, true, false},        {Mode::Exterior01, true, false, false},
        {Mode::Exterior03, true, false, true},       {Mode::Exterior01, true, false, true},
        {Mode::ExteriorLanded, true, false, false},  {Mode::TaggingMode, false, false, true},
        {Mode::InteriorCloseUp, false, true, false}, {Mode::Wormhole, false, false, false},
        {Mode::Exterior04, true, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.mode));
        CountingCamera* camera = cameras[static_cast<size_t>(s.mode)];
        const int before = camera->inherited;
        controller->SetCameraMode(s.mode);
        EXPECT_EQ(ActiveCount(), 1);
        EXPECT_TRUE(camera->GetGameObject().GetActiveSelf());
        EXPECT_EQ(controller->GetCurrentCamera(), camera);
        EXPECT_EQ(controller->IsExterior(), s.exterior);
        EXPECT_EQ(controller->IsInterior(), s.interior);
        EXPECT_EQ(camera->inherited - before, s.inherits ? 1 : 0);
        EXPECT_EQ(controller->m_lastToggleMode, Mode::Exterior02);
    }
}

TEST_F(ShipCameraControllerTest, TheTutorialReadsThePanGatheredSinceItLastAskedOnce) {
    controller->SetCameraMode(Mode::Exterior02);
    controller->SetCameraInputAxis({0.5f, -0.25f});
    EXPECT_EQ(cameras[static_cast<size_t>(Mode::Exterior02)]->lastPan, (engine::Vector2{0.5f, -0.25f}));
    controller->SetCameraInputAxis({0.001f, 0.0f});  // too small to count as the player panning
    EXPECT_EQ(controller->GetCurrentMotion(), (engine::Vector2{0.001f, 0.0f}));
    EXPECT_EQ(controller->GetAndConsumeCachedMotion(), (engine::Vector2{0.5f, -0.25f}));
    EXPECT_EQ(controller->GetAndConsumeCachedMotion(), (engine::Vector2{0, 0}));
}

}  // namespace
