/*
 * Checks the bool, smoothed float and layer weight setters against a real Animator with a small
 * state machine built in memory. Each test sets a wish, calls Update once per pretended frame and
 * reads the result back from the animator. Some tests change the animator directly in between,
 * which shows whether an update wrote again or stayed silent.
 */
#include "game/frame/activation/AnimatorLayerWeightSetter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/frame/activation/AnimatorBoolSetter.h"
#include "game/frame/activation/AnimatorFloatSetterSmoothing.h"

namespace {

class AnimatorSetterTest : public ::testing::Test {
protected:
    // Both layers start at weight 0, so a weight of 1 can only come from a setter. Base has index
    // 0 and Hold index 1, the index the tests read.
    AnimatorSetterTest() {
        machine.GetParameters().push_back({"IsCollapsed", engine::AnimatorParameterType::Bool});
        machine.GetParameters().push_back({"Speed", engine::AnimatorParameterType::Float});
        for (const char* name : {"Base", "Hold"}) {
            engine::AnimatorLayerData layer;
            layer.m_name = name;
            layer.m_weight = 0.0f;
            layer.m_states.push_back({});
            layer.m_states.back().m_name = name;
            machine.GetLayers().push_back(layer);
        }
        animator = runtime.CreateGameObject("Rig", runtime.CreateScene("S"))->AddComponent<engine::Animator>();
        animator->SetStateMachine(&machine);
    }
    engine::Runtime runtime;
    engine::AnimationStateMachine machine;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorSetterTest, AResetBoolIsWrittenAgainEvenWhenItIsFalse) {
    AnimatorBoolSetter collapsed("IsCollapsed", true);
    collapsed.m_currentValue = true;
    collapsed.Update(animator);
    ASSERT_TRUE(animator->GetBool("IsCollapsed"));
    // The requests stop while the owner is away; after its reset the machine must not keep the
    // old value just because false is also what a reset remembers.
    collapsed.Reset();
    // Wanted and remembered value are both false here, so only the write forced by Reset can lower
    // the parameter.
    collapsed.Update(animator);
    EXPECT_FALSE(animator->GetBool("IsCollapsed"));
}

TEST_F(AnimatorSetterTest, ALayerTheMachineLacksIsIgnoredButItsRequestStillLastsOneFrame) {
    AnimatorLayerWeightSetter missing("NoSuchLayer", true, 0.5f);
    missing.SetValue(true);
    missing.Update(animator, 0.1f);
    EXPECT_FALSE(missing.GetValue());
    // Hold must be untouched: the unknown name may not end up writing to another layer.
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);

    // With an off delay of 0 the request alone keeps the layer on, so the second update, with the
    // request gone, already switches it off.
    AnimatorLayerWeightSetter hold("Hold", true, 0.0f);
    hold.SetValue(true);
    hold.Update(animator, 0.1f);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    hold.Update(animator, 0.1f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
}

TEST_F(AnimatorSetterTest, AResetAfterFrameBoolIsRaisedOnlyWhileRequested) {
    AnimatorBoolSetter repairing("IsCollapsed", true);
    repairing.m_currentValue = true;
    repairing.Update(animator);
    EXPECT_TRUE(animator->GetBool("IsCollapsed"));
    EXPECT_FALSE(repairing.m_currentValue) << "the request lasts one update";
    // Nobody asks again: the next update lowers it, and the one after writes nothing.
    repairing.Update(animator);
    EXPECT_FALSE(animator->GetBool("IsCollapsed"));
    animator->SetBool("IsCollapsed", true);  // set behind its back
    // Wanted and remembered value are both false by now, so the update skips the write and the
    // true set from outside stays.
    repairing.Update(animator);
    EXPECT_TRUE(animator->GetBool("IsCollapsed")) << "written only on change";
}

TEST_F(AnimatorSetterTest, ABoolForSeveralAnimatorsReachesEachOnTheSameChange) {
    engine::Animator* other = runtime.CreateGameObject("Hat")->AddComponent<engine::Animator>();
    other->SetStateMachine(&machine);
    // The null in the middle must be skipped without keeping the value from the animator after it.
    const std::vector<engine::Animator*> rig{animator, nullptr, other};
    AnimatorBoolSetter collapsed("IsCollapsed", false);
    collapsed.SetValue(true);
    collapsed.Update(rig);
    EXPECT_TRUE(animator->GetBool("IsCollapsed"));
    EXPECT_TRUE(other->GetBool("IsCollapsed"));
    other->SetBool("IsCollapsed", false);
    collapsed.Update(rig);
    EXPECT_FALSE(other->GetBool("IsCollapsed")) << "unchanged: not written again";
    EXPECT_TRUE(collapsed.GetCurrentValue()) << "kept without reset-after-frame";
}

TEST_F(AnimatorSetterTest, ASmoothedFloatEasesTowardsItsTargetSnapsAndFallsBackWhenNotAsked) {
    AnimatorFloatSetterSmoothing speed("Speed");
    speed.m_targetValue = 1.0f;
    speed.Update(animator, 1.0f / 30.0f);
    // The fraction is 2 x 1/30 = 1/15, and the gap is 1, so the first step lands on 1/15.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f / 15.0f);
    int frames = 1;
    // The target is set anew in each round because every update clears it. The limit of 200 ends
    // the loop if the value never arrives.
    while (animator->GetFloat("Speed") != 1.0f && frames < 200) {
        speed.m_targetValue = 1.0f;
        speed.Update(animator, 1.0f / 30.0f);
        ++frames;
    }
    EXPECT_EQ(animator->GetFloat("Speed"), 1.0f) << "snapped within 0.05";
    // Each update leaves 14/15 of the gap, which falls below 0.05 after about 44 updates; more
    // than 30 shows that the value eased rather than jumped.
    EXPECT_GT(frames, 30);
    // Not asked for a frame: it eases back toward 0.
    speed.Update(animator, 1.0f / 30.0f);
    // The target is 0 now, so the step goes down by 1/15 of the full distance from 1.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f - 1.0f / 15.0f);
}

TEST_F(AnimatorSetterTest, ALayerRequestedOnceStaysOnForItsOffDelay) {
    AnimatorLayerWeightSetter rifle("Hold", true, 0.5f);
    rifle.SetValue(true);
    rifle.Update(animator, 0.125f);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f) << "at once";
    float passed = 0.125f;
    while (passed < 0.5f) {
        rifle.Update(animator, 0.125f);
        passed += 0.125f;
        EXPECT_EQ(animator->GetLayerWeight(1), 1.0f) << passed;
    }
    // 0.5 s have passed since the request: the first update after that switches it off.
    rifle.Update(animator, 0.125f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
}

}  // namespace
