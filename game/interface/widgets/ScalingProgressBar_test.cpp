/*
 * Checks how a value becomes a node scale: on the chosen axis, clamped or not, and written only
 * when the value differs from the last one. Bars come from MakeBar with a known starting scale, so
 * the tests can see both what was written and what was left alone.
 */
#include "game/interface/widgets/ScalingProgressBar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

class ScalingProgressBarTest : public ::testing::Test {
protected:
    // The starting scale differs on every axis, so a write to the wrong one shows up in a
    // comparison of the whole vector.
    ScalingProgressBar* MakeBar(bool yAxis, float maxScale, bool clamp) {
        engine::GameObject* o = runtime.CreateGameObject("Bar");
        o->GetTransform().SetLocalScale({2, 3, 4});
        auto* bar = o->AddComponent<ScalingProgressBar>();
        bar->SetAxis(yAxis);
        bar->SetMaxScale(maxScale);
        bar->SetClamp(clamp);
        return bar;
    }
    engine::Runtime runtime;
};

TEST_F(ScalingProgressBarTest, ScalesOneAxisByTheValueClampedWhenAsked) {
    struct Case {
        bool yAxis, clamp;
        float value, expected;
    };
    // The maximum scale is 2 throughout. Clamped, 1.5 becomes 1 and shows 2, and -0.5 shows 0;
    // unclamped, they show 3 and -1.
    for (const Case c : {Case{false, true, 0.5f, 1.0f}, Case{false, true, 1.5f, 2.0f}, Case{false, true, -0.5f, 0.0f},
                         Case{false, false, 1.5f, 3.0f}, Case{false, false, -0.5f, -1.0f},
                         Case{true, true, 0.25f, 0.5f}, Case{true, false, 1.5f, 3.0f}}) {
        // Every case gets a new bar, so a value kept from an earlier case cannot cause this one to
        // be skipped.
        ScalingProgressBar* bar = MakeBar(c.yAxis, 2.0f, c.clamp);
        bar->SetValue(c.value);
        const engine::Vector3 scale = bar->GetTransform().GetLocalScale();
        const engine::Vector3 expected =
            c.yAxis ? engine::Vector3(2, c.expected, 4) : engine::Vector3(c.expected, 3, 4);
        EXPECT_EQ(scale, expected) << "value " << c.value << (c.yAxis ? " on y" : " on x")
                                   << (c.clamp ? " clamped" : " unclamped");
        // The value kept is the one given, not the clamped one.
        EXPECT_EQ(bar->GetCurrentValue(), c.value);
    }
}

TEST_F(ScalingProgressBarTest, TheSameValueAgainLeavesTheTransformAlone) {
    ScalingProgressBar* bar = MakeBar(false, 1.0f, true);
    bar->SetValue(1.5f);
    EXPECT_EQ(bar->GetTransform().GetLocalScale().x, 1.0f);
    // Something else moved the node since: an unchanged value must not write it back.
    bar->GetTransform().SetLocalScale({7, 3, 4});
    bar->SetValue(1.5f);
    EXPECT_EQ(bar->GetTransform().GetLocalScale().x, 7.0f);
    // A different value that clamps to the same scale still applies.
    bar->SetValue(2.0f);
    // Both 1.5 and 2.0 show as 1, yet the 7 is overwritten because the values given are compared,
    // not the shown ones.
    EXPECT_EQ(bar->GetTransform().GetLocalScale().x, 1.0f);
}

TEST_F(ScalingProgressBarTest, TheFirstValueAlwaysAppliesAndNaNShowsEmpty) {
    ScalingProgressBar* bar = MakeBar(false, 1.0f, true);
    // No value has been applied before, so this one goes through and its clamped 1 replaces the
    // starting x scale of 2.
    bar->SetValue(2.0f);
    EXPECT_EQ(bar->GetTransform().GetLocalScale().x, 1.0f);
    // NaN is turned into 0 before the comparison; 0 differs from the 2 kept, so the bar is written
    // as empty.
    bar->SetValue(std::nanf(""));
    EXPECT_EQ(bar->GetTransform().GetLocalScale().x, 0.0f);
    EXPECT_FALSE(std::isnan(bar->GetTransform().GetLocalScale().x));
}

}  // namespace
