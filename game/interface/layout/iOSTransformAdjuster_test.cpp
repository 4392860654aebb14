/*
 * One parameterised test places a target at x 100, runs the adjuster for a frame and checks the x
 * it ends at. The y and z values are compared too, so a shift on another axis would fail.
 */
#include "game/interface/layout/iOSTransformAdjuster.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace {

struct InsetCase {
    const char* name;
    iOSTransformAdjuster::AnchorPosition anchor;
    float leftInset;
    float expectedX;
};

class IOSTransformAdjusterTest : public ::testing::TestWithParam<InsetCase> {
protected:
    engine::Runtime runtime;
};

TEST_P(IOSTransformAdjusterTest, TheTargetMovesClearOfTheLeftInsetTowardsTheMiddle) {
    const InsetCase& c = GetParam();
    engine::Screen::SetDeviceSize(2436, 1125);
    // The inset is taken off both sides: 44 leaves a width of 2436 - 88 = 2348. It has to be set
    // before the adjuster awakes, because Awake reads it.
    engine::Screen::SetDeviceSafeArea({c.leftInset, 0.0f, 2436.0f - 2.0f * c.leftInset, 1125.0f});
    engine::GameObject* target = runtime.CreateGameObject("Target");
    target->GetTransform().SetPosition({100, 20, 5});
    engine::GameObject* o = runtime.CreateGameObject("Adjuster");
    // The object is inactive while the component gets its target and anchor, so activation happens
    // with both in place.
    o->SetActive(false);
    o->AddComponent<iOSTransformAdjuster>()->SetTarget(&target->GetTransform(), c.anchor);
    o->SetActive(true);
    runtime.Step(1.0 / 30);
    EXPECT_EQ(target->GetTransform().GetPosition(), engine::Vector3(c.expectedX, 20, 5));
}

// The margin of 10 joins the inset of 44, giving 100 + 54 = 154 and 100 - 54 = 46. With no inset
// the margin is not applied either, so x stays 100 instead of becoming 110.
INSTANTIATE_TEST_SUITE_P(
    Anchors, IOSTransformAdjusterTest,
    ::testing::Values(InsetCase{"LeftAnchor", iOSTransformAdjuster::AnchorPosition::Left, 44, 154},
                      InsetCase{"RightAnchor", iOSTransformAdjuster::AnchorPosition::Right, 44, 46},
                      InsetCase{"DefaultAnchor", iOSTransformAdjuster::AnchorPosition::Default, 44, 100},
                      InsetCase{"NoInset", iOSTransformAdjuster::AnchorPosition::Left, 0, 100}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
