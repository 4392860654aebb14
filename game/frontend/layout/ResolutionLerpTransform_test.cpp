/*
 * Checks which two authored settings an aspect ratio falls between and the position that results,
 * for both the refreshing component and the one-off setter. The fixture's layout object drives a
 * separate panel whose x runs from 0 at 4:3 to 100 at 21.5:9, so with the fixed pair the
 * interpolated x is 100 times t. The aspect ratio is a debug value where only the arithmetic
 * matters, and comes from the static Screen where insets or timing do.
 */
#include "game/frontend/layout/ResolutionLerpTransform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "game/frontend/layout/ResolutionTransformSetter.h"

namespace {

using engine::Screen;
using Settings = ResolutionLerpTransform::TransformSettings;

// Scale and rotation keep their defaults, so a wrong bracket or t shows up in x alone.
Settings At(float aspect, float x) {
    Settings s;
    s.aspectRatio = aspect;
    s.position = {x, 0, 0};
    return s;
}

class ResolutionLerpTransformTest : public ::testing::Test {
protected:
    ResolutionLerpTransformTest() {
        target = runtime.CreateGameObject("Panel");
        lerp = runtime.CreateGameObject("Layout")->AddComponent<ResolutionLerpTransform>();
        lerp->targetTransform = &target->GetTransform();
        lerp->settings4_3 = At(4.0f / 3.0f, 0.0f);
        lerp->settings21_5_9 = At(21.5f / 9.0f, 100.0f);
    }
    // Screen is static and outlives the fixture, so a size or safe area set by one test would
    // otherwise carry into the next.
    ~ResolutionLerpTransformTest() override { Screen::ResetToHeadless(); }

    engine::Runtime runtime;
    engine::GameObject* target = nullptr;
    ResolutionLerpTransform* lerp = nullptr;
};

// The fixed pair runs from 4:3 to 21.5:9; a list brackets the screen between adjacent entries, or
// takes its first (narrower) or last (wider) entry's values; one entry is no list at all.
TEST_F(ResolutionLerpTransformTest, TheScreenIsBracketedBetweenTheAuthoredSettings) {
    struct Case {
        const char* what;
        std::vector<Settings> list;
        float aspect, t, x;
    };
    const std::vector<Settings> three{At(1.33f, 10.0f), At(1.78f, 20.0f), At(2.39f, 40.0f)};
    // At 16:9 the fixed pair gives t = (1.7778 - 1.3333) / 1.0556 = 8/19; at 1.5 the list gives
    // (1.5 - 1.33) / 0.45 = 17/45, so x = 10 + 3.78. The 2.5 case would reach t = 1.105 without a
    // clamp. The list of one holds x = -5, a value the fixed pair cannot produce, to show if that
    // entry were used.
    for (const Case& c : {
             Case{"16:9 fixed", {}, 16.0f / 9.0f, 8.0f / 19.0f, 800.0f / 19.0f},
             Case{"4:3 fixed", {}, 4.0f / 3.0f, 0.0f, 0.0f},
             Case{"2.5 fixed", {}, 2.5f, 1.0f, 100.0f},
             Case{"list at 1.5", three, 1.5f, 17.0f / 45.0f, 10.0f + 10.0f * 17.0f / 45.0f},
             Case{"list at 2.0", three, 2.0f, 0.22f / 0.61f, 20.0f + 20.0f * 0.22f / 0.61f},
             Case{"narrower than the list", three, 1.0f, 0.0f, 10.0f},
             Case{"wider than the list", three, 3.0f, 1.0f, 40.0f},
             Case{"a list of one", {At(1.6f, -5.0f)}, 16.0f / 9.0f, 8.0f / 19.0f, 800.0f / 19.0f},
         }) {
        lerp->shouldUseResolutionList = !c.list.empty();
        lerp->resolutionList = c.list;
        lerp->shouldDebugAspectRatio = true;
        lerp->debugAspectRatio = c.aspect;
        lerp->UpdateResolutionLerp();
        EXPECT_NEAR(lerp->GetLastT(), c.t, 1e-5f) << c.what;
        EXPECT_NEAR(target->GetTransform().GetLocalPosition().x, c.x, 1e-3f) << c.what;
    }
}

// A left inset moves side-anchored targets clear of it after the interpolation.
TEST_F(ResolutionLerpTransformTest, ALeftInsetShiftsSideAnchoredTargets) {
    Screen::SetDeviceSize(2400, 1080);
    // The safe area starts at 88 and is 2312 wide, so it ends at the screen's right edge of 2400
    // and the inset is on the left only.
    Screen::SetDeviceSafeArea(engine::Rect(88, 0, 2312, 1080));
    struct Case {
        ResolutionLerpTransform::AnchorPosition anchor;
        float shift;
    };
    const float t = (2400.0f / 1080.0f - 4.0f / 3.0f) / 1.0555555f;
    for (const Case c : {Case{ResolutionLerpTransform::AnchorPosition::Right, -88.0f},
                         Case{ResolutionLerpTransform::AnchorPosition::Left, 88.0f},
                         Case{ResolutionLerpTransform::AnchorPosition::Default, 0.0f}}) {
        // One target serves all three anchors, so each refresh must start again from the
        // interpolated x, about 84.2 here. If shifts piled up, Left after Right would end at no
        // shift instead of +88.
        lerp->anchor = c.anchor;
        lerp->UpdateResolutionLerp();
        EXPECT_NEAR(target->GetTransform().GetPosition().x, 100.0f * t + c.shift, 1e-3f) << static_cast<int>(c.anchor);
    }
}

// It refreshes at start and then every 0.1 s of real time, catching a resized screen.
TEST_F(ResolutionLerpTransformTest, ItRefreshesEveryIntervalOfRealTime) {
    Screen::SetDeviceSize(1600, 1200);
    runtime.Step(0.02);
    EXPECT_NEAR(target->GetTransform().GetLocalPosition().x, 0.0f, 1e-4f);
    // 2150 by 900 is exactly 21.5:9, so the next refresh takes x to 100; one step of 0.05 s is too
    // short to reach it, three more are enough.
    Screen::SetDeviceSize(2150, 900);
    runtime.Step(0.05);
    EXPECT_NEAR(target->GetTransform().GetLocalPosition().x, 0.0f, 1e-4f) << "not yet";
    runtime.StepFrames(3, 0.05);
    EXPECT_NEAR(target->GetTransform().GetLocalPosition().x, 100.0f, 1e-3f);
}

// The one-off setter applies a single entry as it is, interpolates two or more, and the collider
// variant sizes its box.
TEST_F(ResolutionLerpTransformTest, TheSetterAppliesOneEntryOrInterpolates) {
    engine::GameObject* button = runtime.CreateGameObject("Button");
    auto* setter = button->AddComponent<ResolutionTransformSetter>();
    setter->useDebugAspectRatio = true;
    setter->debugAspectRatio = 1.5f;
    // The entry is applied although its 1.6 differs from the debug 1.5, whereas
    // ResolutionLerpTransform passes over a list of one.
    setter->m_resolutionList = {At(1.6f, -5.0f)};
    setter->UpdateTransform();
    EXPECT_FLOAT_EQ(button->GetTransform().GetLocalPosition().x, -5.0f);
    setter->m_resolutionList = {At(1.33f, 10.0f), At(1.78f, 20.0f), At(2.39f, 40.0f)};
    setter->UpdateTransform();
    EXPECT_NEAR(button->GetTransform().GetLocalPosition().x, 10.0f + 10.0f * 17.0f / 45.0f, 1e-4f);
}

}  // namespace
