// The camera zoom display on the shipped mission: it comes into focus with the interior camera's
// level, fades out of focus after its delay, and Z to the outside view moves its marker to the
// exterior camera's level and brings it back.
#include <gtest/gtest.h>

#include "app/HeadlessMissionFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "game/control/panels/CameraZoomDisplay.h"
#include "game/frontend/camera/ShipCameraController.h"

namespace {

class MissionCameraZoomDisplay : public HeadlessMissionFixture {
protected:
    MissionCameraZoomDisplay() : HeadlessMissionFixture("veltranix-mission-zoomdisplay") {}
};

TEST_F(MissionCameraZoomDisplay, FollowsTheShipCameraAndFadesOutOfFocus) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* display = runtime.FindObjectOfType<CameraZoomDisplay>();
    ASSERT_NE(display, nullptr);
    auto* view = runtime.FindObjectOfType<ShipCameraController>();
    ASSERT_NE(view, nullptr);
    engine::Animator* level = display->m_levelAnimator.Get();
    engine::Animator* focus = display->m_focusAnimator.Get();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(focus, nullptr);
    const engine::Transform* frame = display->GetGameObject().GetTransform().Find("Frame");
    const engine::Transform* marker = display->GetGameObject().GetTransform().Find("Frame/Levels/Marker");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(marker, nullptr);

    // The display has long since shown the interior camera's level and faded out.
    const int interior = view->GetCurrentCamera()->GetZoomLevelIndex();
    ASSERT_NE(interior, -1);
    EXPECT_EQ(level->GetInteger("ZoomLevel"), interior);
    EXPECT_FALSE(display->IsInFocus());
    EXPECT_FALSE(focus->GetBool("FocusOn"));
    EXPECT_LT(frame->GetLocalScale().x, 0.1f) << "out of focus it is shrunk away";

    ASSERT_NO_FATAL_FAILURE(TakeOff());
    script.Key(engine::KeyCode::Z, true).Wait(1).Key(engine::KeyCode::Z, false).Wait(1);
    while (!script.IsFinished()) runtime.Step(kFrame);
    ASSERT_TRUE(view->IsExterior());
    const int exterior = view->GetCurrentCamera()->GetZoomLevelIndex();
    ASSERT_NE(exterior, interior);
    Seconds(0.5f);
    EXPECT_EQ(level->GetInteger("ZoomLevel"), exterior);
    EXPECT_TRUE(display->IsInFocus());
    EXPECT_TRUE(focus->GetBool("FocusOn"));
    EXPECT_NEAR(frame->GetLocalScale().x, 1.0f, 1e-3f);
    const engine::Transform* pip =
        display->GetGameObject().GetTransform().Find("Frame/Levels/Pip" + std::to_string(exterior));
    ASSERT_NE(pip, nullptr);
    EXPECT_NEAR(marker->GetLocalPosition().y, pip->GetLocalPosition().y, 1e-3f) << "the marker sits on the level";

    Seconds(display->m_timeBeforeDefocus + 1.0f);
    EXPECT_FALSE(display->IsInFocus());
    EXPECT_FALSE(focus->GetBool("FocusOn"));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
