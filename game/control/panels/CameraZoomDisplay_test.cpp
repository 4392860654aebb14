// The camera zoom display's focus and level, driven through the shipped state machines.
#include "game/control/panels/CameraZoomDisplay.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

// Two animators, one for the level and one for focus, are wired to the display by hand, and the
// tests call Step directly with chosen times, so no clock or camera takes part.
class CameraZoomDisplayTest : public ::testing::Test {
protected:
    CameraZoomDisplayTest() {
        runtime.SetContent(&content);
        runtime.CreateScene("S");
        engine::GameObject* o = runtime.CreateGameObject("Zoom");
        level = runtime.CreateGameObject("Levels", nullptr, o)->AddComponent<engine::Animator>();
        level->SetStateMachine(content.Load<engine::AnimationStateMachine>("animation/CameraZoomLevels.json"));
        focus = o->AddComponent<engine::Animator>();
        focus->SetStateMachine(content.Load<engine::AnimationStateMachine>("animation/CameraZoomFocus.json"));
        display = o->AddComponent<CameraZoomDisplay>();
        display->m_levelAnimator = level;
        display->m_focusAnimator = focus;
        display->m_timeBeforeDefocus = 2.0f;
    }
    bool FocusOn() const { return focus->GetBool("FocusOn"); }

    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    engine::Animator* level = nullptr;
    engine::Animator* focus = nullptr;
    CameraZoomDisplay* display = nullptr;
};

TEST_F(CameraZoomDisplayTest, ANewLevelFocusesAndTheSameLevelOrNoneDoesNot) {
    display->Step(0.1f, -1);
    EXPECT_FALSE(display->IsInFocus()) << "a camera without a zoom level shows nothing";
    EXPECT_FALSE(FocusOn());
    // The timer is cleared after this step's 0.1 s, so the full 2 s delay still lies ahead.
    display->Step(0.1f, 1);
    EXPECT_EQ(level->GetInteger("ZoomLevel"), 1);
    EXPECT_TRUE(FocusOn());
    display->Step(1.0f, 1);
    // 1.0 + 1.01 = 2.01 s, just past the delay of 2.
    display->Step(1.01f, 1);
    EXPECT_FALSE(display->IsInFocus()) << "out of focus once the delay has run";
    EXPECT_FALSE(FocusOn());
    display->Step(0.1f, 1);
    EXPECT_FALSE(FocusOn()) << "the same level again does not animate";
    // The level animator keeps 1, since -1 returns before anything is written.
    display->Step(0.1f, -1);
    EXPECT_EQ(level->GetInteger("ZoomLevel"), 1);
    display->Step(0.1f, 4);
    EXPECT_EQ(level->GetInteger("ZoomLevel"), 4);
    EXPECT_TRUE(FocusOn());
}

TEST_F(CameraZoomDisplayTest, MovingTheCameraKeepsItInFocus) {
    display->Step(0.1f, 2);
    display->Step(1.5f, 2);
    // Without this the two steps of 1.5 s would add up to 3 s and end the focus.
    display->OnCameraFocus();
    display->Step(1.5f, 2);
    EXPECT_TRUE(display->IsInFocus()) << "the delay starts again at each camera move";
    EXPECT_TRUE(FocusOn());
    // 1.5 + 0.6 = 2.1 s since the last camera move, so this step ends the focus.
    display->Step(0.6f, 2);
    EXPECT_FALSE(FocusOn());
    display->OnCameraFocus();
    EXPECT_TRUE(FocusOn()) << "a move brings it back into focus";
}

}  // namespace
