#include "game/frame/activation/AnimatorLayerWeightSetter.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/frame/activation/AnimatorBoolSetter.h"

namespace {

class AnimatorSetterTest : public ::testing::Test {
protected:
    AnimatorSetterTest() {
        machine.GetParameters().push_back({"IsCollapsed", engine::AnimatorParameterType::Bool});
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
    collapsed.Update(animator);
    EXPECT_FALSE(animator->GetBool("IsCollapsed"));
}

TEST_F(AnimatorSetterTest, ALayerTheMachineLacksIsIgnoredButItsRequestStillLastsOneFrame) {
    AnimatorLayerWeightSetter missing("NoSuchLayer", true, 0.5f);
    missing.SetValue(true);
    missing.Update(animator, 0.1f);
    EXPECT_FALSE(missing.GetValue());
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);

    AnimatorLayerWeightSetter hold("Hold", true, 0.0f);
    hold.SetValue(true);
    hold.Update(animator, 0.1f);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    hold.Update(animator, 0.1f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
}

}  // namespace
