/*
 * Runs a CharacterAnimation against a real engine Animator and checks what arrives as parameters,
 * layer weights, playback speed and state events. The fixture builds a scene, a small state
 * machine and a character; a test then makes requests, steps the runtime and reads the animator
 * back. Most requests are only stored until the component's tick, so they must come before the
 * step that should show them. A request that has to last over several steps is repeated before
 * each one.
 */
#include "game/crew/appearance/CharacterAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "game/crew/hub/AbilitySlowdown.h"
#include "game/frame/core/UpdateList.h"

namespace {

engine::AnimatorStateData State(const std::string& name) {
    engine::AnimatorStateData s;
    s.m_name = name;
    return s;
}

// A layer starts at weight 0 unless told otherwise, so a weight of 1 seen later on such a layer
// was put there by the component.
engine::AnimatorLayerData Layer(const std::string& name, std::vector<engine::AnimatorStateData> states,
                                float weight = 0.0f) {
    engine::AnimatorLayerData l;
    l.m_name = name;
    l.m_weight = weight;
    l.m_states = std::move(states);
    return l;
}

// A character's machine: every parameter the component writes, the four held-item and strafe
// layers, and a base layer that walks while "IsMoving" is set.
class CharacterAnimationTest : public ::testing::Test {
protected:
    CharacterAnimationTest() {
        scene = runtime.CreateScene("S");
        runtime.SetActiveScene(scene);
        // CharacterAnimation is an UpdateList::ManualUpdateable; this object gives the scene the
        // list its tick runs from.
        runtime.CreateGameObject("Ticks", scene)->AddComponent<UpdateList>();
        using T = engine::AnimatorParameterType;
        // These names must match the strings given to the setters in CharacterAnimation.h letter
        // for letter, since the tests and the component meet only through the parameter name.
        for (const char* name : {"IsOnFire",
                                 "IsMoving",
                                 "ZeroG",
                                 "AtStation",
                                 "IsCollapsed",
                                 "MirrorTransition",
                                 "IsAttackingMelee",
                                 "IsAttackingRifle",
                                 "IsAttackingPistol",
                                 "IsHoldingHolsterItem",
                                 "IsRepairing",
                                 "IsRepairingFloor",
                                 "IsHealing",
                                 "IsUsingExtinguisher",
                                 "IsSitting",
                                 "IsChatting",
                                 "IsListening",
                                 "IsSniffing",
                                 "IsThrowingGrenade",
                                 "AtStationActive",
                                 "IsStaggered"})
            machine.GetParameters().push_back({name, T::Bool});
        // RepairSpeedMultiplier, like MemorialHologramIndex and Warp below, has no setter field in
        // the component: its methods write these straight to the animator.
        for (const char* name :
             {"Effort", "TurnAmount", "VelocityX", "VelocityZ", "MoveSpeed", "RepairSpeedMultiplier"})
            machine.GetParameters().push_back({name, T::Float});
        for (const char* name : {"CustomAnimation", "MemorialHologramIndex"})
            machine.GetParameters().push_back({name, T::Int});
        machine.GetParameters().push_back({"Warp", T::Trigger});

        engine::AnimatorStateData idle = State("Idle");
        engine::AnimatorTransitionData toWalk;
        toWalk.m_to = "Walk";
        // This condition and the one on the way back are opposites on the same bool, so one short
        // walking request gives a full round trip from Idle to Walk to Idle.
        toWalk.m_conditions = {{"IsMoving", engine::AnimatorConditionMode::If, 0.0f}};
        idle.m_transitions = {toWalk};
        engine::AnimatorStateData walk = State("Walk");
        engine::AnimatorTransitionData toIdle;
        toIdle.m_to = "Idle";
        toIdle.m_conditions = {{"IsMoving", engine::AnimatorConditionMode::IfNot, 0.0f}};
        walk.m_transitions = {toIdle};
        machine.GetLayers().push_back(Layer("Base", {idle, walk}, 1.0f));
        // Each of these layers has a single state named after the layer. Those states raise events
        // too, which is why the event test filters by state name.
        for (const char* layer : {"Strafe", "HoldRifle", "HoldExtinguisher", "HoldPistol"})
            machine.GetLayers().push_back(Layer(layer, {State(layer)}));

        character = runtime.CreateGameObject("Crew", scene);
        animator = character->AddComponent<engine::Animator>();
        animator->SetStateMachine(&machine);
        animation = character->AddComponent<CharacterAnimation>();
        animation->SetAnimator(animator);
    }

    // One frame: the animation's tick runs in the frame tick set.
    void Tick(double dt = 1.0 / 30.0) { runtime.Step(dt); }
    float Weight(const std::string& layer) const { return animator->GetLayerWeight(animator->GetLayerIndex(layer)); }

    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    engine::AnimationStateMachine machine;
    engine::GameObject* character = nullptr;
    engine::Animator* animator = nullptr;
    CharacterAnimation* animation = nullptr;
};

// Pairs a bool parameter with the call that should raise it, so that one test body covers them
// all.
struct OneFrameRequest {
    const char* parameter;
    std::function<void(CharacterAnimation&)> request;
};

// Each case gets its own fixture, with a new runtime and machine, so a request from one case can't
// leak into the next.
class OneFrameRequests : public CharacterAnimationTest, public ::testing::WithParamInterface<OneFrameRequest> {};

// The call only stores the request, so the parameter is still false before the first tick. That
// tick writes true, the second finds no new request and writes false, and the third shows that the
// value stays down.
TEST_P(OneFrameRequests, ARequestMadeOnceIsTrueForExactlyOneTick) {
    const OneFrameRequest& c = GetParam();
    c.request(*animation);
    EXPECT_FALSE(animator->GetBool(c.parameter)) << "written before the tick";
    Tick();
    EXPECT_TRUE(animator->GetBool(c.parameter));
    Tick();
    EXPECT_FALSE(animator->GetBool(c.parameter));
    Tick();
    EXPECT_FALSE(animator->GetBool(c.parameter));
}

// The parameter name doubles as the test name, so the entries must be unique and made of letters
// and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    EveryBoolean, OneFrameRequests,
    ::testing::Values(
        OneFrameRequest{"IsOnFire", [](CharacterAnimation& a) { a.SetOnFire(); }},
        OneFrameRequest{"ZeroG", [](CharacterAnimation& a) { a.SetZeroGravity(); }},
        OneFrameRequest{"AtStation", [](CharacterAnimation& a) { a.SetAtStation(); }},
        OneFrameRequest{"IsCollapsed", [](CharacterAnimation& a) { a.SetCollapsed(); }},
        OneFrameRequest{"MirrorTransition", [](CharacterAnimation& a) { a.SetFlipped(); }},
        OneFrameRequest{"IsAttackingMelee", [](CharacterAnimation& a) { a.SetAttackingMelee(); }},
        OneFrameRequest{"IsAttackingRifle", [](CharacterAnimation& a) { a.SetFiring(); }},
        OneFrameRequest{"IsAttackingPistol", [](CharacterAnimation& a) { a.SetFiringHolster(); }},
        OneFrameRequest{"IsThrowingGrenade", [](CharacterAnimation& a) { a.SetThrowingGrenade(); }},
        OneFrameRequest{"IsRepairing", [](CharacterAnimation& a) { a.SetIsRepairing(); }},
        OneFrameRequest{"IsRepairingFloor", [](CharacterAnimation& a) { a.SetIsRepairingFloor(); }},
        OneFrameRequest{"IsHealing", [](CharacterAnimation& a) { a.SetIsHealing(); }},
        OneFrameRequest{"IsUsingExtinguisher", [](CharacterAnimation& a) { a.SetIsUsingFireExtinguisher(); }},
        OneFrameRequest{"IsSitting", [](CharacterAnimation& a) { a.SetIsSitting(); }},
        OneFrameRequest{"IsChatting", [](CharacterAnimation& a) { a.SetIsChatting(); }},
        OneFrameRequest{"IsListening", [](CharacterAnimation& a) { a.SetIsListening(); }},
        OneFrameRequest{"IsSniffing", [](CharacterAnimation& a) { a.SetIsSniffing(); }},
        OneFrameRequest{"AtStationActive", [](CharacterAnimation& a) { a.SetAtStationSittingActive(); }},
        OneFrameRequest{"IsStaggered", [](CharacterAnimation& a) { a.SetStaggered(); }},
        OneFrameRequest{"IsHoldingHolsterItem", [](CharacterAnimation& a) { a.SetIsHoldingHolsterItem(); }},
        OneFrameRequest{"IsMoving", [](CharacterAnimation& a) { a.SetWalking(1.0f); }}),
    [](const ::testing::TestParamInfo<OneFrameRequest>& info) { return std::string(info.param.parameter); });

TEST_F(CharacterAnimationTest, AParameterIsWrittenOnlyWhenTheRequestChanges) {
    animation->SetIsRepairing();
    Tick();
    ASSERT_TRUE(animator->GetBool("IsRepairing"));
    // Changed behind the component's back: a repeated request is no change, so nothing is written.
    animator->SetBool("IsRepairing", false);
    animation->SetIsRepairing();
    Tick();
    // A write would have put true back, so false here means that the component compared the
    // request with its own last value and not with the animator's.
    EXPECT_FALSE(animator->GetBool("IsRepairing"));
}

// The layer's setter has an off delay of 0.5 s, and the requesting frame counts towards it: 4 x
// 0.125 = 0.5, so frames 1 to 4 show the layer and the fifth does not. A step of 0.125 is exact in
// binary, so rounding can't move that boundary by a frame.
TEST_F(CharacterAnimationTest, HoldPistolHoldsItsLayerForHalfASecondOfFrameTime) {
    animation->SetIsHoldingHolsterItem();
    // Four frames of 0.125 s make the half second.
    for (int frame = 1; frame <= 4; ++frame) {
        Tick(0.125);
        EXPECT_EQ(Weight("HoldPistol"), 1.0f) << "frame " << frame;
    }
    // The same request also raises this bool, whose setter has no delay. It dropped on the second
    // frame, while the layer is still at full weight on the fourth.
    EXPECT_FALSE(animator->GetBool("IsHoldingHolsterItem"));
    Tick(0.125);
    EXPECT_EQ(Weight("HoldPistol"), 0.0f);
}

TEST_F(CharacterAnimationTest, ThePistolWinsOverTheExtinguisherWhicheverIsAskedFirst) {
    animation->SetIsHoldingExtinguisher();
    animation->SetIsHoldingHolsterItem();
    Tick();
    EXPECT_EQ(Weight("HoldPistol"), 1.0f);
    EXPECT_EQ(Weight("HoldExtinguisher"), 0.0f);

    // The pistol's off delay runs out first (the frame that takes it past zero still shows it),
    // then the other order.
    for (int i = 0; i < 3; ++i) Tick(0.25);
    // The total passes half a second at 1/30 + 0.25 + 0.25 = 0.533, and that frame still shows the
    // layer, so the third long tick is the one that clears it. If the layer were still up, the
    // next check could pass on the old request alone.
    ASSERT_EQ(Weight("HoldPistol"), 0.0f);
    animation->SetIsHoldingHolsterItem();
    animation->SetIsHoldingExtinguisher();
    Tick();
    EXPECT_EQ(Weight("HoldPistol"), 1.0f);
    EXPECT_EQ(Weight("HoldExtinguisher"), 0.0f);

    // Alone, the extinguisher shows (once the pistol's delay is over) for its one frame.
    for (int i = 0; i < 3; ++i) Tick(0.25);
    animation->SetIsHoldingExtinguisher();
    Tick();
    EXPECT_EQ(Weight("HoldExtinguisher"), 1.0f);
    // The extinguisher's layer has an off delay of 0, so one tick without a request is enough
    // here, unlike for the pistol.
    Tick();
    EXPECT_EQ(Weight("HoldExtinguisher"), 0.0f);
}

// The first tick is the control: a rifle request alone raises the layer, so the later 0 can't be a
// lost request. SetIsRepairingFloor only sets its own flag, which means that the rifle gives way
// during the tick and not in the call.
TEST_F(CharacterAnimationTest, RepairingTakesTheRifleLayerAway) {
    animation->SetIsHoldingRifle();
    Tick();
    EXPECT_EQ(Weight("HoldRifle"), 1.0f);
    animation->SetIsHoldingRifle();
    animation->SetIsRepairingFloor();
    Tick();
    EXPECT_EQ(Weight("HoldRifle"), 0.0f);
    EXPECT_TRUE(animator->GetBool("IsRepairingFloor"));
}

// MoveSpeed, VelocityX and VelocityZ are built with false as their second argument and keep their
// last value; IsMoving and the Strafe layer are built with true and fall back after a tick without
// a request. The two velocities differ in size and sign, so swapping x and z would show.
TEST_F(CharacterAnimationTest, SpeedAndStrafeVelocityStayWhenWalkingStops) {
    animation->SetWalking(2.0f);
    animation->SetStrafing({0.5f, 0.0f, -0.25f});
    Tick();
    EXPECT_TRUE(animator->GetBool("IsMoving"));
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 2.4f);  // the walk speed bias of 1.2
    EXPECT_EQ(Weight("Strafe"), 1.0f);
    Tick();
    EXPECT_FALSE(animator->GetBool("IsMoving"));
    EXPECT_EQ(Weight("Strafe"), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 2.4f);
    EXPECT_FLOAT_EQ(animator->GetFloat("VelocityX"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("VelocityZ"), -0.25f);
}

// The value stays below 0.95 for 43 ticks and is exactly 1 on the 44th, so the last step is a jump
// and the exact comparison can succeed. The count holds for steps of 1/30 s, about 1.47 s in all.
TEST_F(CharacterAnimationTest, TheTurnAmountSnapsToItsTargetOnTheFortyFourthTickAndEasesBackAsLong) {
    int reached = 0;
    // The limit of 60 makes a value that never arrives fail as a count of 0 instead of looping for
    // good. The target is set again before each tick because it doesn't outlast one.
    for (int tick = 1; tick <= 60 && !reached; ++tick) {
        animation->SetTurnAmount(1.0f);
        Tick(1.0 / 30.0);
        if (animator->GetFloat("TurnAmount") == 1.0f)
            reached = tick;
        else
            EXPECT_LT(animator->GetFloat("TurnAmount"), 0.95f);
    }
    EXPECT_EQ(reached, 44);
    int back = 0;
    for (int tick = 1; tick <= 60 && !back; ++tick) {
        // With nothing requested the target is 0 again, so the way back needs no call.
        Tick(1.0 / 30.0);
        if (animator->GetFloat("TurnAmount") == 0.0f) back = tick;
    }
    EXPECT_EQ(back, 44);
}

// The same values are requested before and after the break. If the setters still remembered them,
// they would see no change and write nothing, and the cleared parameters would stay cleared.
TEST_F(CharacterAnimationTest, AfterADisableTheNextTickWritesEveryRequestAgain) {
    animation->SetMemorialHologramIndex(3);
    animation->SetIsSitting();
    animation->SetEffort(0.5f);
    Tick();
    ASSERT_TRUE(animator->GetBool("IsSitting"));
    // The machine forgets while the character is away (as a reset machine would).
    animation->SetEnabled(false);
    animator->SetBool("IsSitting", false);
    animator->SetFloat("Effort", 0.0f);
    animator->SetInteger("MemorialHologramIndex", 0);
    animation->SetEnabled(true);
    // Checked before any tick: the index is kept in the component and written again on enabling,
    // without a new request.
    EXPECT_EQ(animator->GetInteger("MemorialHologramIndex"), 3);
    animation->SetIsSitting();
    animation->SetEffort(0.5f);
    Tick();
    EXPECT_TRUE(animator->GetBool("IsSitting"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Effort"), 0.5f);
}

// SetCollapsed still stores its flag on a disabled component; what must not happen is a tick that
// writes it.
TEST_F(CharacterAnimationTest, ADisabledComponentRequestsNothingOfTheMachine) {
    animation->SetEnabled(false);
    animation->SetCollapsed();
    Tick();
    EXPECT_FALSE(animator->GetBool("IsCollapsed"));
}

TEST_F(CharacterAnimationTest, TheHolsterEffectFollowsItsRequestsOnlyWhenTheCharacterDrivesIt) {
    auto* effect = runtime.CreateGameObject("Holster", scene, character)->AddComponent<engine::ParticleSystem>();
    // Emission is switched off by hand so that a later true can only come from the component.
    effect->SetEmissionEnabled(false);
    animation->m_holsterParticleSystem = effect;
    animation->EnableHolsterParticleSystem();
    Tick();
    EXPECT_FALSE(effect->IsEmissionEnabled()) << "not this character's effect to drive";

    // From here the flag is on and the effect follows the requests: on at the first, still on at
    // the second, off at the first tick without one.
    animation->m_doHolsterParticles = true;
    animation->EnableHolsterParticleSystem();
    Tick();
    EXPECT_TRUE(effect->IsEmissionEnabled());
    animation->EnableHolsterParticleSystem();
    Tick();
    EXPECT_TRUE(effect->IsEmissionEnabled());
    Tick();
    EXPECT_FALSE(effect->IsEmissionEnabled()) << "stops on the first tick after the last request";
}

TEST_F(CharacterAnimationTest, StateEnterAndExitReachTheSubscribersWithTheStateName) {
    // The room its lists are given at set-up holds no listener of its own.
    EXPECT_TRUE(animation->OnEnterState.Empty());
    EXPECT_TRUE(animation->OnExitState.Empty());
    std::vector<std::string> seen;
    animation->OnEnterState.Subscribe([&](const engine::AnimatorStateInfo& s) { seen.push_back("enter " + s.m_name); });
    animation->OnExitState.Subscribe([&](const engine::AnimatorStateInfo& s) { seen.push_back("exit " + s.m_name); });
    Tick();  // the default states enter
    seen.clear();
    animation->SetWalking(1.0f);
    Tick();  // written
    Tick();  // the machine takes the transition
    Tick();  // and walks back to idle once the request is gone
    const std::vector<std::string> base{"exit Idle", "enter Walk", "exit Walk", "enter Idle"};
    std::vector<std::string> ofBase;
    for (const std::string& line : seen)
        if (line.find("Idle") != std::string::npos || line.find("Walk") != std::string::npos) ofBase.push_back(line);
    // Four entries and four different expected names mean that each event came exactly once. The
    // order is left open.
    EXPECT_EQ(ofBase.size(), 4u);
    for (const std::string& expected : base)
        EXPECT_NE(std::find(ofBase.begin(), ofBase.end(), expected), ofBase.end()) << expected;
}

// The component keeps a bare pointer, so the record has to live through the last Tick. The same
// key, here nullptr, sets and removes the slowdown, which takes the speed from 0.4 back to 1.
TEST_F(CharacterAnimationTest, TheSlowdownSetsThePlaybackSpeed) {
    AbilitySlowdown slowdown;
    animation->SetAbilitySlowdown(&slowdown);
    slowdown.SetSpeedModifier(nullptr, 0.4f);
    Tick();
    EXPECT_FLOAT_EQ(animator->GetSpeed(), 0.4f);
    slowdown.RemoveSlowdown(nullptr);
    Tick();
    EXPECT_FLOAT_EQ(animator->GetSpeed(), 1.0f);
}

TEST_F(CharacterAnimationTest, ImmediateWritesNeedNoTick) {
    animation->SetRepairSpeedMultiplier(1.5f);
    animation->BattlestationWarp();
    animation->SetCustomAnimation(2);
    EXPECT_FLOAT_EQ(animator->GetFloat("RepairSpeedMultiplier"), 1.5f);
    // Unlike the repair speed, the custom animation index waits for the tick, shows for one tick
    // and then returns to 0.
    EXPECT_EQ(animator->GetInteger("CustomAnimation"), 0);
    Tick();
    EXPECT_EQ(animator->GetInteger("CustomAnimation"), 2);
    Tick();
    EXPECT_EQ(animator->GetInteger("CustomAnimation"), 0);
}

}  // namespace
