/*
 * Drives the drag area with made-up hit positions and fixed 0.1 second steps, then compares the
 * model's yaw and the coasting speed with values worked out by hand.
 */
#include "game/interface/scrolling/RotateCharacterDragArea.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

// Turns 2 degrees per unit of drag, at most 10 degrees a frame; a quarter of each frame's turn
// goes into the coasting speed, which loses half of itself per second.
class RotateCharacterDragAreaTest : public ::testing::Test {
protected:
    RotateCharacterDragAreaTest() {
        model = runtime.CreateGameObject("Model");
        area = runtime.CreateGameObject("DragArea")->AddComponent<RotateCharacterDragArea>();
        area->SetUp(&model->GetTransform(), 2.0f, 0.25f, 0.5f, 10.0f);
    }
    float Yaw() const { return model->GetTransform().GetLocalEulerAngles().y; }
    static UISelectable::InteractionData At(float x) { return UISelectable::InteractionData(engine::Vector3(x, 0, 0)); }

    engine::Runtime runtime;
    engine::GameObject* model = nullptr;
    RotateCharacterDragArea* area = nullptr;
};

TEST_F(RotateCharacterDragAreaTest, ADragTurnsTheModelDirectlyButNeverFasterThanTheMaximumPerFrame) {
    area->PressDown(At(0));
    area->Drag(At(2));
    runtime.Step(0.1);
    EXPECT_NEAR(Yaw(), 4.0f, 1e-3);
    // The clamp cuts this jump to 10 degrees, taking the yaw from 4 to 14.
    area->Drag(At(1000));
    runtime.Step(0.1);
    EXPECT_NEAR(Yaw(), 14.0f, 1e-3);
    // The first drag of 4 degrees adds 1 to the speed and the clamped second one adds 2.5. Each
    // step then takes off 5 percent (0.5 times 0.1), giving 3.2775.
    EXPECT_NEAR(area->GetCurrentRotateSpeed(), (1.0f * 0.95f + 2.5f) * 0.95f, 1e-4);
}

TEST_F(RotateCharacterDragAreaTest, AfterLettingGoTheModelCoastsAndSlowsDown) {
    area->PressDown(At(0));
    area->Drag(At(5));
    area->Release();
    const float speed = area->GetCurrentRotateSpeed();
    // 5 units at 2 degrees each just reach the 10 degree limit, and a quarter of that becomes
    // speed.
    ASSERT_NEAR(speed, 2.5f, 1e-5);
    runtime.Step(0.1);
    EXPECT_NEAR(Yaw(), speed * 0.1f, 1e-3) << "the drag's own turn was dropped with the release";
    area->Drag(At(50));
    runtime.Step(0.1);
    // 0.25 degrees from the first step plus 0.2375 from the second, after 5 percent damping, make
    // 0.4875.
    EXPECT_NEAR(Yaw(), speed * 0.1f + speed * 0.95f * 0.1f, 1e-3) << "drags while up are ignored";
    EXPECT_TRUE(area->ExcludeFromDirectionalSearches());
}

}  // namespace
