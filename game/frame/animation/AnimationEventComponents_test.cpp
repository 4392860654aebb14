/*
 * Drives a real animator through a two-state machine and checks what the state and event
 * components do in response. Play moves between the states by name, and its effects are read
 * straight after the call. A component has to go through a runtime step before it hears of state
 * changes, since it subscribes in Start.
 */
#include "game/frame/animation/AnimationEventComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/core/Runtime.h"
#include "engine/math/SharedRandom.h"

namespace {

// A rig whose animator has the states Walk and Idle and the two parameters, IdleSpeed and
// IdleIndex, that the randomiser writes by default.
class AnimatorStatesTest : public ::testing::Test {
protected:
    AnimatorStatesTest() {
        machine.GetParameters().push_back({"IdleSpeed", engine::AnimatorParameterType::Float});
        machine.GetParameters().push_back({"IdleIndex", engine::AnimatorParameterType::Int});
        engine::AnimatorLayerData layer;
        layer.m_name = "Base";
        for (const char* name : {"Walk", "Idle"}) {
            layer.m_states.push_back({});
            layer.m_states.back().m_name = name;
        }
        machine.GetLayers().push_back(layer);
        rig = runtime.CreateGameObject("Rig", runtime.CreateScene("S"));
        animator = rig->AddComponent<engine::Animator>();
        animator->SetStateMachine(&machine);
    }
    engine::Runtime runtime;
    engine::AnimationStateMachine machine;
    engine::GameObject* rig = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorStatesTest, AStatesEnterAndExitReachTheHandlerOnlyWhenThereIsOne) {
    auto* eye = rig->AddComponent<AnimatorStateEvent>();
    eye->m_stateName = "Idle";
    runtime.Step(0.1);  // starts
    animator->Play("Idle");
    animator->Play("Walk");  // without a handler: nothing, and nothing breaks

    // Added after the state event has started, which works because the handler is looked up at
    // each state change.
    auto* handler = rig->AddComponent<AnimatorStateHandler>();
    std::vector<std::string> seen;
    handler->OnEnterState.Subscribe([&](const engine::AnimatorStateInfo& i) { seen.push_back("enter " + i.m_name); });
    handler->OnExitState.Subscribe([&](const engine::AnimatorStateInfo& i) { seen.push_back("exit " + i.m_name); });
    animator->Play("Idle");
    animator->Play("Walk");
    // Entering and leaving Walk also reaches the subscription, but the name filter drops it, so
    // two entries remain.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Idle", "exit Idle"})) << "its own state only";
}

TEST_F(AnimatorStatesTest, EnteringTheIdleStatePicksASpeedAndAPoseInRange) {
    auto* idle = rig->AddComponent<IdleAnimationRandomiser>();
    idle->m_stateName = "Idle";
    idle->m_idleAnimationCount = 3;
    runtime.Step(0.1);
    // A fixed seed makes the 60 draws the same on every run, so the check that each pose comes up
    // can't fail by chance now and then.
    engine::SharedRandom::InitState(7);
    std::vector<int> poses(3, 0);
    for (int i = 0; i < 60; ++i) {
        // Leaving Idle first makes the next Play a fresh entry, and each entry draws a new speed
        // and pose.
        animator->Play("Walk");
        animator->Play("Idle");
        const float speed = animator->GetFloat("IdleSpeed");
        EXPECT_GE(speed, 0.9f);
        EXPECT_LE(speed, 1.1f);
        const int pose = animator->GetInteger("IdleIndex");
        ASSERT_GE(pose, 0);
        ASSERT_LT(pose, 3);
        ++poses[static_cast<size_t>(pose)];
    }
    for (int count : poses) EXPECT_GT(count, 0) << "every pose comes up";
}

TEST_F(AnimatorStatesTest, AnimationEventsShowAndHideTheListedObjects) {
    engine::GameObject* part = runtime.CreateGameObject("Part");
    auto* show = rig->AddComponent<ActivateObjectsWithAnimEvent>();
    show->m_objects.emplace_back(part);
    // Calls the methods directly, so neither a clip with events nor a step of the runtime is
    // needed.
    show->DeactivateObjects();
    EXPECT_FALSE(part->IsActiveInHierarchy());
    show->ActivateObjects();
    EXPECT_TRUE(part->IsActiveInHierarchy());
}

}  // namespace
