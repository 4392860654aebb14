#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/model/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

AnimationChannel Linear(const std::string& bone, AnimationPath path, std::vector<float> times,
                        std::vector<Vector4> values) {
    AnimationChannel c;
    c.m_bone = bone;
    c.m_path = path;
    c.m_times = std::move(times);
    c.m_values = std::move(values);
    return c;
}

AnimatorTransitionData To(const std::string& to, float duration, std::vector<AnimatorConditionData> conditions,
                          float exitTime = -1.0f) {
    AnimatorTransitionData t;
    t.m_to = to;
    t.m_duration = duration;
    t.m_conditions = std::move(conditions);
    t.m_exitTime = exitTime;
    return t;
}

AnimatorStateData StateOf(const std::string& name, const std::string& clip = {}) {
    AnimatorStateData s;
    s.m_name = name;
    s.m_clip = clip;
    return s;
}

AnimationEvent Key(float time, const std::string& function) {
    AnimationEvent e;
    e.m_time = time;
    e.m_function = function;
    return e;
}

AnimatorConditionData When(const std::string& parameter, AnimatorConditionMode mode = AnimatorConditionMode::If,
                           float threshold = 0.0f) {
    return {parameter, mode, threshold};
}

// A crew-like rig (Hips, Arm_L, Arm_R) with idle, walk, punch and a rifle-holding layer.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        Scene* scene = runtime.CreateScene("S");
        character = runtime.CreateGameObject("Crew", scene);
        hips = &runtime.CreateGameObject("Hips", scene, character)->GetTransform();
        armL = &runtime.CreateGameObject("Arm_L", scene, hips->TryGetGameObject())->GetTransform();
        armR = &runtime.CreateGameObject("Arm_R", scene, hips->TryGetGameObject())->GetTransform();
        armL->SetLocalPosition({-0.3f, 0, 0});
        armR->SetLocalPosition({0.3f, 0, 0});

        idle.SetName("Idle");
        idle.SetLength(1.0f);
        idle.SetLooping(true);
        idle.AddChannel(Linear("Hips", AnimationPath::Translation, {0, 1}, {{0, 0, 0, 0}, {0, 0, 0, 0}}));
        walk.SetName("Walk");
        walk.SetLength(1.0f);
        walk.SetLooping(true);
        walk.AddChannel(Linear("Hips", AnimationPath::Translation, {0, 1}, {{0, 0, 0, 0}, {0, 1, 0, 0}}));
        walk.AddEvent(Key(0.25f, "Footstep"));
        walk.AddEvent(Key(0.75f, "Footstep"));
        punch.SetName("Punch");
        punch.SetLength(0.5f);
        punch.AddChannel(Linear("Arm_L", AnimationPath::Translation, {0, 0.5f}, {{-0.3f, 0, 0, 0}, {-0.3f, 0, 1, 0}}));
        punch.AddEvent(Key(0.0f, "MeleeAttackStart"));
        punch.AddEvent(Key(0.3f, "MeleeAttackHit"));
        hold.SetName("HoldRifle");
        hold.SetLength(1.0f);
        hold.SetLooping(true);
        const Quaternion up = Quaternion::Euler(90, 0, 0);
        hold.AddChannel(Linear("Arm_R", AnimationPath::Rotation, {0}, {{up.x, up.y, up.z, up.w}}));
        hold.AddChannel(Linear("Hips", AnimationPath::Translation, {0}, {{0, 5, 0, 0}}));
        for (AnimationClip* clip : {&idle, &walk, &punch, &hold}) machine.AddClip(clip);

        machine.SetName("TestMachine");
        machine.GetParameters() = {{"IsMoving", AnimatorParameterType::Bool},
                                   {"Punch", AnimatorParameterType::Trigger},
                                   {"MirrorTransition", AnimatorParameterType::Bool},
                                   {"MoveSpeed", AnimatorParameterType::Float, 1.0f},
                                   {"CustomAnimation", AnimatorParameterType::Int}};
        AnimatorLayerData base;
        base.m_name = "Base";
        base.m_defaultState = "Idle";
        AnimatorStateData idleState = StateOf("Idle", "Idle");
        idleState.m_transitions = {To("Walk", 0.2f, {When("IsMoving")}),
                                   To("Custom", 0.0f, {When("CustomAnimation", AnimatorConditionMode::Equals, 2)})};
        AnimatorStateData walkState = StateOf("Walk", "Walk");
        walkState.m_speedParameter = "MoveSpeed";
        walkState.m_transitions = {To("Idle", 0.0f, {When("IsMoving", AnimatorConditionMode::IfNot)})};
        AnimatorStateData punchState = StateOf("Punch", "Punch");
        punchState.m_mirrorParameter = "MirrorTransition";
        punchState.m_transitions = {To("Idle", 0.1f, {}, 1.0f)};
        AnimatorStateData customState = StateOf("Custom", "");
        customState.m_notify = false;
        customState.m_transitions = {To("Idle", 0.0f, {When("CustomAnimation", AnimatorConditionMode::NotEqual, 2)})};
        base.m_states = {idleState, walkState, punchState, customState};
        base.m_anyStateTransitions = {To("Punch", 0.0f, {When("Punch")})};
        AnimatorLayerData rifle;
        rifle.m_name = "HoldRifle";
        rifle.m_weight = 0.0f;
        rifle.m_mask = {"Arm_R"};
        rifle.m_states = {StateOf("Hold", "HoldRifle")};
        machine.GetLayers() = {base, rifle};

        animator = character->AddComponent<Animator>();
        animator->SetStateMachine(&machine);
        animator->OnStateEnter.Subscribe([this](const AnimatorStateInfo& s) { Log("enter " + s.m_name); });
        animator->OnStateExit.Subscribe([this](const AnimatorStateInfo& s) { Log("exit " + s.m_name); });
    }

    void Log(const std::string& what) { events.push_back(std::to_string(frame) + " " + what); }
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            animator->Advance(dt);
        }
    }
    int Count(const std::string& function) {
        int count = 0;
        for (const std::string& e : keys) count += e.find(function) != std::string::npos;
        return count;
    }
    void Listen(const std::string& function) {
        animator->SubscribeEvent(
            function, [this](const AnimationEvent& e) { keys.push_back(std::to_string(frame) + " " + e.m_function); });
    }

    Runtime runtime;
    GameObject* character = nullptr;
    Transform *hips = nullptr, *armL = nullptr, *armR = nullptr;
    AnimationClip idle, walk, punch, hold;
    AnimationStateMachine machine;
    Animator* animator = nullptr;
    std::vector<std::string> events;  // state enter and exit
    std::vector<std::string> keys;    // keyframe events
    int frame = 0;
};

TEST_F(AnimatorTest, WalksThroughStatesWithEnterAndExitInTheRightFrames) {
    EXPECT_EQ(animator->GetBoneCount(), 3u);
    Step(0.1f);  // frame 1: the default state starts
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");

    animator->SetBool("IsMoving", true);
    Step(0.1f);  // frame 2: the cross-fade to Walk starts
    EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
    EXPECT_TRUE(animator->IsInTransition());
    Step(0.1f);  // frame 3: 0.2 s faded, Idle is left
    EXPECT_FALSE(animator->IsInTransition());
    Step(0.1f);  // frame 4
    animator->SetBool("IsMoving", false);

    animator->SetTrigger("Punch");
    Step(0.1f);  // frame 5: from any state, at once
    EXPECT_EQ(animator->GetCurrentStateName(), "Punch");
    EXPECT_FALSE(animator->GetBool("Punch")) << "a transition uses up its trigger";
    Step(0.1f, 4);  // frames 6-9: 0.5 s, the clip's end
    EXPECT_EQ(animator->GetCurrentStateName(), "Punch");
    Step(0.1f);  // frame 10: exit time reached, back to Idle over 0.1 s (this frame's step)
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_FALSE(animator->IsInTransition());
    Step(0.1f);  // frame 11

    animator->SetInteger("CustomAnimation", 2);
    Step(0.1f);  // frame 12: Custom carries no callback
    EXPECT_EQ(animator->GetCurrentStateName(), "Custom");
    animator->SetInteger("CustomAnimation", 0);
    Step(0.1f);  // frame 13

    const std::vector<std::string> expected{"1 enter Idle", "1 enter Hold",  "2 enter Walk",  "3 exit Idle",
                                            "5 exit Walk",  "5 enter Punch", "10 enter Idle", "10 exit Punch",
                                            "12 exit Idle", "13 enter Idle"};
    EXPECT_EQ(events, expected);
}

// Event records are reused from step to step: each must carry only its own state's details,
// whatever a record queued earlier (a mirrored state, a longer name, a keyframe) left in it. A
// name past the small-string size reads the same from a record made with room for it.
TEST_F(AnimatorTest, ReusedEventRecordsCarryOnlyTheirOwnState) {
    struct Seen {
        std::string what;
        int32_t layer;
        float length;
        bool mirrored;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    auto record = [&](const char* what) {
        return [&seen, what](const AnimatorStateInfo& s) {
            seen.push_back({std::string(what) + " " + s.m_name, s.m_layer, s.m_length, s.m_mirrored});
        };
    };
    animator->OnStateEnter.Subscribe(record("enter"));
    animator->OnStateExit.Subscribe(record("exit"));
    Listen("MeleeAttackStart");  // keyframes take records between the states' ones

    for (const std::string punchName : {"Punch", "PunchThrownFromAnyStateWithTheLeftHand"}) {
        SCOPED_TRACE(punchName);
        AnimatorLayerData& base = machine.GetLayers()[0];
        base.m_states[2].m_name = punchName;
        base.m_anyStateTransitions[0].m_to = punchName;
        animator->SetStateMachine(&machine);  // from the default states again
        seen.clear();
        keys.clear();

        Step(0.1f);
        for (bool mirror : {true, false}) {  // the second punch takes the first one's record
            animator->SetBool("MirrorTransition", mirror);
            animator->SetTrigger("Punch");
            Step(0.1f);
            animator->SetBool("MirrorTransition", false);
            Step(0.1f, 6);  // past the punch's end and back to Idle
        }

        const Seen enterIdle{"enter Idle", 0, 1.0f, false}, exitIdle{"exit Idle", 0, 1.0f, false};
        const Seen enterMirrored{"enter " + punchName, 0, 0.5f, true}, exitMirrored{"exit " + punchName, 0, 0.5f, true};
        const Seen enterPunch{"enter " + punchName, 0, 0.5f, false}, exitPunch{"exit " + punchName, 0, 0.5f, false};
        const std::vector<Seen> expected{enterIdle, {"enter Hold", 1, 1.0f, false},
                                         exitIdle,  enterMirrored,
                                         enterIdle, exitMirrored,
                                         exitIdle,  enterPunch,
                                         enterIdle, exitPunch};
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(Count("MeleeAttackStart"), 2);
    }
}

TEST_F(AnimatorTest, PosesTheBonesAndBlendsCrossFades) {
    Step(0.1f);
    animator->SetBool("IsMoving", true);
    Step(0.1f);  // Walk at 0.1 s, faded in by half (0.1 of 0.2): y = 0.1 * 0.5
    EXPECT_NEAR(hips->GetLocalPosition().y, 0.05f, 1e-5f);
    Step(0.1f);  // fully Walk, at 0.2 s
    EXPECT_NEAR(hips->GetLocalPosition().y, 0.2f, 1e-5f);
    // Bones the clips leave alone keep their rest pose.
    EXPECT_FLOAT_EQ(armR->GetLocalPosition().x, 0.3f);
}

// A pose that holds is not evaluated again, yet it stays written and gives way to any change: a
// bone moved by other code, a layer weight with no time passing, a condition met after idle steps.
TEST_F(AnimatorTest, AHeldPoseStaysWrittenAndGivesWayToAnyChange) {
    animator->SetInteger("CustomAnimation", 2);
    Step(0.1f);  // Custom has no clip: the rest pose
    ASSERT_EQ(animator->GetCurrentStateName(), "Custom");
    Step(0.1f, 5);
    hips->SetLocalPosition({0, 7, 0});
    Step(0.1f);
    EXPECT_EQ(hips->GetLocalPosition(), Vector3(0, 0, 0)) << "a bone moved by hand is posed again";

    animator->SetLayerWeight("HoldRifle", 1.0f);
    Step(0.0f);
    EXPECT_NEAR(Quaternion::Angle(armR->GetLocalRotation(), Quaternion::Identity), 90.0f, 0.01f);
    animator->SetLayerWeight("HoldRifle", 0.0f);
    Step(0.0f);
    EXPECT_EQ(armR->GetLocalRotation(), Quaternion::Identity);

    for (int i = 0; i < 5; ++i) {
        animator->SetInteger("CustomAnimation", 2);  // the same value again
        Step(0.1f);
    }
    EXPECT_EQ(animator->GetCurrentStateName(), "Custom");
    animator->SetInteger("CustomAnimation", 0);
    Step(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    Step(0.1f, 4);
    animator->SetBool("IsMoving", true);
    Step(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
    Step(0.1f);
    EXPECT_GT(hips->GetLocalPosition().y, 0.0f) << "the walk moves the hips again";
}

TEST_F(AnimatorTest, PlaybackSpeedAndASpeedParameterScaleTime) {
    animator->SetBool("IsMoving", true);
    Step(0.0f);
    animator->SetSpeed(0.5f);
    animator->SetFloat("MoveSpeed", 3.0f);
    Step(0.2f, 2);  // 0.4 s at half speed = 0.2 s of animator time, x3 in the walk = 0.6
    EXPECT_NEAR(animator->GetCurrentStateInfo().m_normalizedTime, 0.6f, 1e-5f);
    EXPECT_NEAR(hips->GetLocalPosition().y, 0.6f, 1e-5f);

    // The component advances on scaled game time; a paused game holds the pose.
    runtime.StepFrames(1, 0.1);
    EXPECT_NEAR(animator->GetCurrentStateInfo().m_normalizedTime, 0.75f, 1e-5f);
    Time::SetTimeScale(0.0);
    runtime.StepFrames(3, 0.1);
    EXPECT_NEAR(animator->GetCurrentStateInfo().m_normalizedTime, 0.75f, 1e-5f);
    Time::SetTimeScale(1.0);
}

// However the time is cut into steps, two passes of the walk give exactly four footsteps.
class AnimatorEventSteps : public AnimatorTest, public ::testing::WithParamInterface<float> {};

TEST_P(AnimatorEventSteps, KeyframeEventsFireOncePerPass) {
    Listen("Footstep");
    animator->SetBool("IsMoving", true);
    Step(0.0f);
    const float step = GetParam();
    for (float t = 0.0f; t < 2.0f - 1e-4f; t += step) Step(step);
    EXPECT_EQ(Count("Footstep"), 4);
}

INSTANTIATE_TEST_SUITE_P(Steps, AnimatorEventSteps, ::testing::Values(0.01f, 0.1f, 0.25f, 0.4f, 1.0f, 2.0f));

TEST_F(AnimatorTest, ANonLoopingClipFiresItsEventsOnceEvenWhenAStepJumpsOverThem) {
    Listen("MeleeAttackStart");
    Listen("MeleeAttackHit");
    Step(0.1f);
    animator->SetTrigger("Punch");
    Step(0.2f);   // the punch starts: its first moment counts; 0.2 s in
    Step(0.25f);  // jumps over the hit at 0.3
    Step(0.25f);  // at the end, held
    Step(0.0f);
    EXPECT_EQ(keys, (std::vector<std::string>{"2 MeleeAttackStart", "3 MeleeAttackHit"}));
}

TEST_F(AnimatorTest, LayerWeightsFoundByNameWithAMaskAndAMissingLayerIgnored) {
    Step(0.1f);
    EXPECT_TRUE(Quaternion::ApproximatelyEqual(armR->GetLocalRotation(), Quaternion::Identity));
    animator->SetLayerWeight("HoldRifle", 1.0f);
    animator->SetLayerWeight("NoSuchLayer", 1.0f);
    Step(0.1f);
    EXPECT_NEAR(Quaternion::Angle(armR->GetLocalRotation(), Quaternion::Identity), 90.0f, 0.01f);
    EXPECT_FLOAT_EQ(hips->GetLocalPosition().y, 0.0f) << "the layer's mask keeps it off the hips";
    animator->SetLayerWeight(animator->GetLayerIndex("HoldRifle"), 0.5f);
    Step(0.1f);
    EXPECT_NEAR(Quaternion::Angle(armR->GetLocalRotation(), Quaternion::Identity), 45.0f, 0.01f);
    EXPECT_EQ(animator->GetLayerIndex("NoSuchLayer"), -1);
    animator->SetLayerWeight(0, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f) << "the base layer always counts fully";
}

// A full layer without a mask takes every bone it moves, over what the layers below posed, and
// leaves the others as they posed them.
TEST_F(AnimatorTest, AFullLayerWithoutAMaskTakesTheBonesItMovesOverTheLayersBelow) {
    machine.GetLayers()[1].m_mask.clear();
    animator->SetStateMachine(&machine);
    animator->SetLayerWeight("HoldRifle", 1.0f);
    animator->SetTrigger("Punch");
    Step(0.25f);
    ASSERT_EQ(animator->GetCurrentStateName(), "Punch");
    EXPECT_FLOAT_EQ(hips->GetLocalPosition().y, 5.0f) << "the upper layer's hips";
    EXPECT_NEAR(Quaternion::Angle(armR->GetLocalRotation(), Quaternion::Identity), 90.0f, 0.01f);
    EXPECT_NEAR(armL->GetLocalPosition().z, 0.5f, 1e-5f) << "the punch below still moves the left arm";
    animator->SetLayerWeight("HoldRifle", 0.5f);
    Step(0.0f);
    EXPECT_NEAR(hips->GetLocalPosition().y, 2.5f, 1e-5f);
}

TEST_F(AnimatorTest, AMirroredTransitionMovesTheOtherSide) {
    Step(0.1f);
    animator->SetBool("MirrorTransition", true);
    animator->SetTrigger("Punch");
    Step(0.25f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().m_mirrored);
    EXPECT_NEAR(armR->GetLocalPosition().z, 0.5f, 1e-5f);
    EXPECT_NEAR(armR->GetLocalPosition().x, 0.3f, 1e-5f) << "reflected across the character's own x = 0";
    EXPECT_FLOAT_EQ(armL->GetLocalPosition().z, 0.0f);

    // The flag is read on entry: clearing it later does not flip a punch under way.
    animator->SetBool("MirrorTransition", false);
    Step(0.1f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().m_mirrored);
    Step(0.5f, 2);
    animator->SetTrigger("Punch");
    Step(0.25f);
    EXPECT_FALSE(animator->GetCurrentStateInfo().m_mirrored);
    EXPECT_NEAR(armL->GetLocalPosition().z, 0.5f, 1e-5f);
}

// Partners are found for every bone a clip moves, even one whose partner no clip moves; each side
// of several pairs finds its own partner.
TEST_F(AnimatorTest, AMirroredTransitionMovesPartnersThatNoClipMoves) {
    Transform* handL =
        &runtime.CreateGameObject("Hand_L", character->GetScene(), armL->TryGetGameObject())->GetTransform();
    Transform* handR =
        &runtime.CreateGameObject("Hand_R", character->GetScene(), armR->TryGetGameObject())->GetTransform();
    Transform* footL =
        &runtime.CreateGameObject("FootLeft", character->GetScene(), hips->TryGetGameObject())->GetTransform();
    Transform* footR =
        &runtime.CreateGameObject("FootRight", character->GetScene(), hips->TryGetGameObject())->GetTransform();
    punch.AddChannel(Linear("Hand_L", AnimationPath::Translation, {0, 0.5f}, {{0, 0, 0, 0}, {0, 0, 2, 0}}));
    punch.AddChannel(Linear("FootLeft", AnimationPath::Translation, {0, 0.5f}, {{0, 0, 0, 0}, {0, 3, 0, 0}}));
    Step(0.1f);
    animator->SetBool("MirrorTransition", true);
    animator->SetTrigger("Punch");
    Step(0.25f);
    ASSERT_TRUE(animator->GetCurrentStateInfo().m_mirrored);
    EXPECT_NEAR(handR->GetLocalPosition().z, 1.0f, 1e-5f);
    EXPECT_NEAR(footR->GetLocalPosition().y, 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(handL->GetLocalPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(footL->GetLocalPosition().y, 0.0f);
}

TEST_F(AnimatorTest, UnknownNamesAreIgnoredAndPlayJumps) {
    animator->SetBool("NoSuchParameter", true);
    animator->SetFloat("IsMoving", 1.0f);  // wrong type
    EXPECT_FALSE(animator->GetBool("IsMoving"));
    EXPECT_FALSE(animator->HasParameter("NoSuchParameter"));
    EXPECT_FALSE(animator->Play("NoSuchState"));
    animator->SetBool("IsMoving", true);
    EXPECT_TRUE(animator->Play("Walk", 0, 0.5f));
    EXPECT_EQ(events, std::vector<std::string>{"0 enter Walk"});
    Step(0.0f);
    EXPECT_NEAR(hips->GetLocalPosition().y, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, AHandlerMayDestroyTheCharacter) {
    animator->SubscribeEvent("Footstep", [this](const AnimationEvent&) { runtime.DestroyImmediate(character); });
    animator->SetBool("IsMoving", true);
    Step(0.0f);
    animator->Advance(1.0f);  // two footsteps due; the first ends the character
    SUCCEED();
}

TEST_F(AnimatorTest, ABoneDestroyedOrAddedLaterIsHandledByRebinding) {
    animator->SetBool("IsMoving", true);
    animator->SetLayerWeight("HoldRifle", 1.0f);
    Step(0.5f);
    runtime.DestroyImmediate(armR->TryGetGameObject());
    Step(0.1f);  // the pose of a bone that is gone is dropped
    Transform* newArm = &runtime.CreateGameObject("Arm_R", nullptr, hips->TryGetGameObject())->GetTransform();
    animator->Rebind();
    EXPECT_EQ(animator->GetCurrentStateName(), "Walk") << "rebinding keeps playback";
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    Step(0.1f);
    EXPECT_NEAR(Quaternion::Angle(newArm->GetLocalRotation(), Quaternion::Identity), 90.0f, 0.01f);
}

TEST_F(AnimatorTest, BonesMadeAfterTheAnimatorAreFoundOnItsFirstStep) {
    // As content builds a character: the object and its components first, the children after.
    GameObject* late = runtime.CreateGameObject("Late");
    auto* lateAnimator = late->AddComponent<Animator>();
    lateAnimator->SetStateMachine(&machine);
    Transform* lateHips = &runtime.CreateGameObject("Hips", nullptr, late)->GetTransform();
    lateAnimator->Play("Walk", 0, 0.5f);
    lateAnimator->SetBool("IsMoving", true);
    lateAnimator->Advance(0.0f);
    EXPECT_NEAR(lateHips->GetLocalPosition().y, 0.5f, 1e-5f);
}

// Once a step changes nothing (a clipless state, a clip held at its end), later steps only write
// the held pose again; each thing that can move the pose must wake it at once.
TEST_F(AnimatorTest, ASettledAnimatorWakesOnEveryChangeThatCanMoveThePose) {
    // The punch holds its end until the character moves; the rifle layer's clip holds its end too.
    machine.GetLayers()[0].m_states[2].m_transitions = {To("Walk", 0.0f, {When("IsMoving")}, 1.0f)};
    hold.SetLooping(false);
    animator->SetStateMachine(&machine);
    auto settleIn = [&](const char* state) {
        Step(0.1f, 12);
        ASSERT_EQ(animator->GetCurrentStateName(), state);
    };

    animator->SetInteger("CustomAnimation", 2);
    Step(0.1f, 5);  // the body holds still at once; the rifle layer's clip, out of sight, still runs
    EXPECT_NEAR(animator->GetCurrentStateInfo(1).m_normalizedTime, 0.5f, 1e-5f);

    settleIn("Custom");
    animator->SetInteger("CustomAnimation", 0);  // a parameter
    Step(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");

    animator->SetInteger("CustomAnimation", 2);
    settleIn("Custom");
    animator->SetTrigger("Punch");  // a trigger
    Step(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Punch");

    settleIn("Punch");
    EXPECT_NEAR(armL->GetLocalPosition().z, 1.0f, 1e-5f);
    animator->SetSpeed(-1.0f);  // time running back moves the clip again
    Step(0.1f);
    EXPECT_NEAR(armL->GetLocalPosition().z, 0.8f, 1e-5f);
    animator->SetSpeed(1.0f);
    settleIn("Punch");
    animator->SetLayerWeight("HoldRifle", 1.0f);  // a layer weight
    Step(0.1f);
    EXPECT_NEAR(Quaternion::Angle(armR->GetLocalRotation(), Quaternion::Identity), 90.0f, 0.01f);

    settleIn("Punch");
    animator->SetBool("IsMoving", true);  // the exit-timed transition now holds
    Step(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Walk");

    animator->SetBool("IsMoving", false);
    animator->SetInteger("CustomAnimation", 2);
    Step(0.1f);
    settleIn("Custom");
    ASSERT_TRUE(animator->Play("Punch", 0, 0.5f));  // a state change
    Step(0.0f);
    EXPECT_NEAR(armL->GetLocalPosition().z, 0.5f, 1e-5f);

    settleIn("Punch");
    Transform* handL = &runtime.CreateGameObject("Hand_L", nullptr, armL->TryGetGameObject())->GetTransform();
    punch.AddChannel(Linear("Hand_L", AnimationPath::Translation, {0, 0.5f}, {{0, 0, 0, 0}, {0, 0, 2, 0}}));
    animator->Rebind();  // new bones
    Step(0.1f);
    EXPECT_NEAR(handL->GetLocalPosition().z, 2.0f, 1e-5f);
}

// A kept id reaches the parameter of its name, with the same type checks, in any machine; ids of
// names whose hashes clash still reach their own parameters.
TEST_F(AnimatorTest, AParameterIdReadsAndWritesTheParameterOfItsName) {
    ASSERT_EQ(AnimatorParameterId::Hash("PtAZo"), AnimatorParameterId::Hash("PLcna"));
    machine.GetParameters().push_back({"PtAZo", AnimatorParameterType::Float});
    machine.GetParameters().push_back({"PLcna", AnimatorParameterType::Float});
    animator->SetStateMachine(&machine);
    const AnimatorParameterId moving("IsMoving"), punchId("Punch"), speed("MoveSpeed"), custom("CustomAnimation"),
        first("PtAZo"), second("PLcna"), unknown("NoSuchParameter");

    animator->SetBool(moving, true);
    EXPECT_TRUE(animator->GetBool("IsMoving"));
    animator->SetBool("IsMoving", false);
    EXPECT_FALSE(animator->GetBool(moving));
    animator->SetTrigger(punchId);
    EXPECT_TRUE(animator->GetBool("Punch"));
    EXPECT_TRUE(animator->GetBool(punchId));
    animator->SetFloat(speed, 2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 2.5f);
    animator->SetInteger("CustomAnimation", 3);
    EXPECT_EQ(animator->GetInteger(custom), 3);
    animator->SetFloat(first, 1.0f);
    animator->SetFloat(second, 2.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("PtAZo"), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat(second), 2.0f);

    animator->SetFloat(moving, 1.0f);  // wrong type
    animator->SetInteger(speed, 7);
    animator->SetFloat(unknown, 1.0f);
    EXPECT_FALSE(animator->GetBool(moving));
    EXPECT_FLOAT_EQ(animator->GetFloat(speed), 2.5f);
    EXPECT_EQ(animator->GetFloat(unknown), 0.0f);

    // Another machine lists its parameters in another order, and has only one of the clashing names.
    AnimationStateMachine other;
    other.GetParameters() = {{"MoveSpeed", AnimatorParameterType::Float, 1.0f},
                             {"PtAZo", AnimatorParameterType::Float},
                             {"IsMoving", AnimatorParameterType::Bool}};
    Animator* otherAnimator = runtime.CreateGameObject("Other")->AddComponent<Animator>();
    otherAnimator->SetStateMachine(&other);
    otherAnimator->SetBool(moving, true);
    otherAnimator->SetFloat(speed, 4.0f);
    otherAnimator->SetFloat(second, 5.0f);
    EXPECT_TRUE(otherAnimator->GetBool("IsMoving"));
    EXPECT_FLOAT_EQ(otherAnimator->GetFloat("MoveSpeed"), 4.0f);
    EXPECT_EQ(otherAnimator->GetFloat(first), 0.0f) << "a name it lacks does not reach the one sharing its hash";
    EXPECT_EQ(otherAnimator->GetFloat(second), 0.0f);
    EXPECT_FALSE(otherAnimator->GetBool(punchId));
}

// Characters of one machine look their bones up by one table of names, made once, yet each poses
// its own bones, and one missing a bone poses the rest; a clip that gained a channel since the
// table was made has it made again.
TEST_F(AnimatorTest, AnimatorsOfOneMachineShareTheBoneNamesAndPoseTheirOwnBones) {
    GameObject* twin = runtime.CreateGameObject("Twin", character->GetScene());
    Transform* twinHips = &runtime.CreateGameObject("Hips", nullptr, twin)->GetTransform();
    Transform* twinArmL = &runtime.CreateGameObject("Arm_L", nullptr, twinHips->TryGetGameObject())->GetTransform();
    auto* twinAnimator = twin->AddComponent<Animator>();
    twinAnimator->SetStateMachine(&machine);

    EXPECT_EQ(animator->GetBoneCount(), 3u);
    const auto table = machine.GetBoneTable();
    ASSERT_TRUE(table);
    EXPECT_EQ(twinAnimator->GetBoneCount(), 2u) << "the twin has no right arm";
    EXPECT_EQ(machine.GetBoneTable(), table) << "the second character uses the first one's table";
    twinAnimator->Play("Idle");
    Step(0.1f);
    EXPECT_EQ(machine.GetBoneTable(), table) << "playing reads the machine without dropping its table";

    animator->SetBool("IsMoving", true);
    twinAnimator->SetTrigger("Punch");
    twinAnimator->SetBool("MirrorTransition", true);  // no partner here: the left arm itself
    for (int i = 0; i < 3; ++i) {
        Step(0.1f);
        twinAnimator->Advance(0.1f);
    }
    EXPECT_GT(hips->GetLocalPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(armL->GetLocalPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(twinHips->GetLocalPosition().y, 0.0f);
    EXPECT_NEAR(twinArmL->GetLocalPosition().z, 0.6f, 1e-5f);
    EXPECT_NEAR(twinArmL->GetLocalPosition().x, 0.3f, 1e-5f) << "mirrored onto itself";

    Transform* handL = &runtime.CreateGameObject("Hand_L", nullptr, twinArmL->TryGetGameObject())->GetTransform();
    punch.AddChannel(Linear("Hand_L", AnimationPath::Translation, {0, 0.5f}, {{0, 0, 0, 0}, {0, 0, 2, 0}}));
    twinAnimator->Rebind();
    EXPECT_NE(machine.GetBoneTable(), table);
    EXPECT_EQ(twinAnimator->GetBoneCount(), 3u);
    twinAnimator->SetBool("MirrorTransition", false);
    twinAnimator->Play("Punch", 0, 0.5f);
    twinAnimator->Advance(0.0f);
    EXPECT_NEAR(handL->GetLocalPosition().z, 1.0f, 1e-5f);
    Step(0.1f);  // the first character keeps the table it was bound with
    EXPECT_GT(hips->GetLocalPosition().y, 0.0f);

    machine.GetLayers();
    EXPECT_FALSE(machine.GetBoneTable()) << "reaching the layers for change drops the table";
}

// A clip deleted and another made in its place (same address, as many channels) must not be taken
// for the one the shared table was made from.
TEST_F(AnimatorTest, AClipMadeWhereAnotherWasIsBoundAfresh) {
    EXPECT_EQ(animator->GetBoneCount(), 3u);
    ASSERT_TRUE(machine.GetBoneTable());
    std::destroy_at(&punch);
    std::construct_at(&punch);
    punch.SetName("Punch");
    punch.SetLength(0.5f);
    punch.AddChannel(Linear("Arm_R", AnimationPath::Translation, {0, 0.5f}, {{0, 0, 0, 0}, {0, 0, 2, 0}}));

    GameObject* twin = runtime.CreateGameObject("Twin", character->GetScene());
    Transform* twinHips = &runtime.CreateGameObject("Hips", nullptr, twin)->GetTransform();
    Transform* twinArmL = &runtime.CreateGameObject("Arm_L", nullptr, twinHips->TryGetGameObject())->GetTransform();
    Transform* twinArmR = &runtime.CreateGameObject("Arm_R", nullptr, twinHips->TryGetGameObject())->GetTransform();
    twinArmL->SetLocalPosition({-0.3f, 0, 0});
    auto* twinAnimator = twin->AddComponent<Animator>();
    twinAnimator->SetStateMachine(&machine);
    twinAnimator->Play("Punch", 0, 0.5f);
    twinAnimator->Advance(0.0f);
    EXPECT_NEAR(twinArmR->GetLocalPosition().z, 1.0f, 1e-5f) << "the new clip moves the right arm";
    EXPECT_FLOAT_EQ(twinArmL->GetLocalPosition().x, -0.3f) << "and leaves the left one at rest";
    EXPECT_FLOAT_EQ(twinArmL->GetLocalPosition().z, 0.0f);
}

TEST(AnimationStateMachineTest, ValidateNamesEveryFault) {
    AnimationStateMachine machine;
    machine.GetParameters() = {{"IsOpen", AnimatorParameterType::Bool},
                               {"IsOpen", AnimatorParameterType::Bool},
                               {"Speed", AnimatorParameterType::Float}};
    AnimatorLayerData layer;
    layer.m_name = "Base";
    layer.m_defaultState = "Nowhere";
    AnimatorStateData open = StateOf("Open", "MissingClip");
    open.m_speedParameter = "IsOpen";
    open.m_transitions = {To("Closed", 0.1f, {When("Speed")}), To("Gone", 0.1f, {When("Unknown")}),
                          To("Open", 0.0f, {})};
    layer.m_states = {open, StateOf("Closed"), StateOf("Closed")};
    machine.GetLayers() = {layer};
    const std::vector<std::string> expected{
        "parameter \"IsOpen\" twice",
        "layer \"Base\": state \"Closed\" twice",
        "layer \"Base\": no default state \"Nowhere\"",
        "layer \"Base\", state \"Open\": no clip \"MissingClip\"",
        "layer \"Base\", state \"Open\": no float parameter \"IsOpen\"",
        "layer \"Base\", state \"Open\" -> \"Closed\": condition on \"Speed\" does not suit its type",
        "layer \"Base\", state \"Open\" -> \"Gone\": no such state",
        "layer \"Base\", state \"Open\" -> \"Gone\": no parameter \"Unknown\"",
        "layer \"Base\", state \"Open\" -> \"Open\": neither conditions nor an exit time"};
    EXPECT_EQ(machine.Validate(), expected);
}

}  // namespace
}  // namespace engine
