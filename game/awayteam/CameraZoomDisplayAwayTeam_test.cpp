// The away camera's framing display, driven through the shipped state machines: a new framing moves
// the marker and focuses, the first framing (the selected members) is taken as already shown, and
// framings the away camera does not have change nothing.
#include "game/awayteam/CameraZoomDisplayAwayTeam.h"

#include <gtest/gtest.h>

#include <iterator>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

class AwayZoomDisplay : public ::testing::Test {
protected:
    AwayZoomDisplay() {
        runtime.SetContent(&content);
        runtime.CreateScene("S");
        engine::GameObject* o = runtime.CreateGameObject("Zoom");
        level = runtime.CreateGameObject("Levels", nullptr, o)->AddComponent<engine::Animator>();
        level->SetStateMachine(content.Load<engine::AnimationStateMachine>("animation/CameraZoomLevels.json"));
        focus = o->AddComponent<engine::Animator>();
        focus->SetStateMachine(content.Load<engine::AnimationStateMachine>("animation/CameraZoomFocus.json"));
        display = o->AddComponent<CameraZoomDisplayAwayTeam>();
        display->m_levelAnimator = level;
        display->m_focusAnimator = focus;
        display->m_timeBeforeDefocus = 2.0f;
        level->SetInteger("ZoomLevel", 7);  // a marker no framing writes, to see what is written
    }
    bool FocusOn() const { return focus->GetBool("FocusOn"); }

    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    engine::Animator* level = nullptr;
    engine::Animator* focus = nullptr;
    CameraZoomDisplayAwayTeam* display = nullptr;
};

TEST_F(AwayZoomDisplay, EachNewFramingMovesTheMarkerAndFocusesTheSameOrAnUnknownOneDoesNot) {
    struct Case {
        int32_t mode;
        int32_t marker;  // the animator's "ZoomLevel" after the step
        bool focused;
    };
    // Steps of 0.5 s: the delay of 2 s runs out four steps after the last focus.
    const Case cases[] = {
        {0, 7, false},                                       // the view starts on the selected members
        {CameraZoomDisplayAwayTeam::c_noFraming, 7, false},  // no away camera
        {1, 1, true},                                        // zoomed out to the whole team
        {1, 1, true},
        {1, 1, true},
        {1, 1, true},
        {1, 1, false},  // faded out after its delay
        {2, 2, true},   // out to the level
        {3, 2, true},   // no such framing: nothing changes
        {0, 0, true},   // back in on the selection
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        display->Step(0.5f, cases[i].mode);
        EXPECT_EQ(level->GetInteger("ZoomLevel"), cases[i].marker) << "step " << i;
        EXPECT_EQ(display->IsInFocus(), cases[i].focused) << "step " << i;
        EXPECT_EQ(FocusOn(), cases[i].focused) << "step " << i;
    }
}

TEST_F(AwayZoomDisplay, MovingTheCameraKeepsItInFocus) {
    display->Step(0.1f, 2);
    display->Step(1.5f, 2);
    display->OnCameraFocus();
    display->Step(1.5f, 2);
    EXPECT_TRUE(FocusOn()) << "the delay starts again at each camera move";
    display->Step(0.6f, 2);
    EXPECT_FALSE(FocusOn());
    display->OnCameraFocus();
    EXPECT_TRUE(FocusOn());
}

}  // namespace
