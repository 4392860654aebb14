// The attack instructions against a real state machine (triggers in, state events and keyframe
// events out), the attack components behind the keyframes, and the rifle's choice of weapon.
#include <gtest/gtest.h>

#include "engine/model/AnimationClip.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/audio/AudioLayer.h"
#include "engine/render/LineRenderer.h"
#include "game/crew/combat/CharacterPhasePistolAttack.h"
#include "game/crew/equipment/CrewEquipmentHolsterItemPhasePistol.h"
#include "game/crew/combat/CharacterHackBeamAttack.h"
#include "game/crew/combat/CharacterInstructionDoGrenadeThrow.h"
#include "game/crew/combat/CharacterInstructionDoMeleeAttack.h"
#include "game/crew/combat/CharacterInstructionDoPhasePistolAttack.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/frame/core/ReusedInstruction.h"
#include "game/crew/combat/CharacterMeleeAttack.h"
#include "game/crew/combat/CharacterRifleAttack.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/crew/combat/OnBoardProjectile.h"
#include "game/crew/combat/OnBoardProjectileLauncher.h"
#include "game/crew/combat/OnBoardProjectileType.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/systems/ShipSystems.h"

using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;
using Team = OnBoardTarget::TargetTeam;

namespace {

// Test double that keeps direct hits and pass-through damage apart. Counting the splash calls as
// well as adding up their amounts lets a test tell one hit of 12 from two hits of 6.
class RecordingReceiver : public DamageReceiver {
public:
    void DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) override {
        ++direct;
        lastHit = hit;
        lastInfo = info;
    }
    void DoPassThroughDamage(const DamageInformation& info, float amount) override {
        ++splash;
        splashAmount += amount;
        lastInfo = info;
    }
    int direct = 0;
    int splash = 0;
    float splashAmount = 0.0f;
    DamageHitInfo lastHit;
    DamageInformation lastInfo;
};

// A transition with conditions keeps the default exit time of -1 and is taken when they hold. One
// with no conditions and an exit time of 1.0 is taken when the clip has played through, which is
// how both attacks get back to Idle.
engine::AnimatorTransitionData To(const std::string& to, std::vector<engine::AnimatorConditionData> when,
                                  float exitTime = -1.0f) {
    engine::AnimatorTransitionData t;
    t.m_to = to;
    t.m_conditions = std::move(when);
    t.m_exitTime = exitTime;
    return t;
}

engine::AnimatorStateData State(const std::string& name, const std::string& clip,
                                std::vector<engine::AnimatorTransitionData> transitions) {
    engine::AnimatorStateData s;
    s.m_name = name;
    s.m_clip = clip;
    s.m_transitions = std::move(transitions);
    return s;
}

// A fighter whose animator plays the punch (keys at 0 and 0.3 of 0.5 s) and the rifle shot (key at
// 0.2 of 0.4 s) when the character animation asks for them, and returns to idle when they end.
class AttackTest : public ::testing::Test {
protected:
    // Builds the whole machine by hand: clips with their keyframe events, then the two Bool
    // parameters, then one layer whose Idle state leads to each attack. The parameter names must
    // match the ones that the character animation writes, or no attack state would be entered.
    AttackTest() : crew(w.Make("Crew", {0, 0, 0}, Team::PlayerTeam)) {
        idle.SetName("Idle");
        idle.SetLength(1.0f);
        idle.SetLooping(true);
        punch.SetName("Punch");
        punch.SetLength(0.5f);
        punch.AddEvent(Key(0.0f, "MeleeAttackStart"));
        punch.AddEvent(Key(0.3f, "MeleeAttackHit"));
        shot.SetName("Shot");
        shot.SetLength(0.4f);
        shot.AddEvent(Key(0.2f, "DoRifleAttackFire"));
        // States refer to their clips by name, so every clip named in the layer below has to be
        // added here.
        for (engine::AnimationClip* clip : {&idle, &punch, &shot}) machine.AddClip(clip);
        machine.GetParameters() = {{"IsAttackingMelee", engine::AnimatorParameterType::Bool},
                                   {"IsAttackingRifle", engine::AnimatorParameterType::Bool}};
        engine::AnimatorLayerData base;
        base.m_name = "Base";
        base.m_defaultState = "Idle";
        // The attack instructions match state names, not clip names. "Melee01" and "FireRifle" are
        // names they listen for, while "Punch" and "Shot" only choose what is played, so renaming
        // a state here would leave its attack waiting for good.
        base.m_states = {
            State("Idle", "Idle", {To("Melee01", {{"IsAttackingMelee"}}), To("FireRifle", {{"IsAttackingRifle"}})}),
            State("Melee01", "Punch", {To("Idle", {}, 1.0f)}), State("FireRifle", "Shot", {To("Idle", {}, 1.0f)})};
        machine.GetLayers() = {base};
        animator = crew.object->AddComponent<engine::Animator>();
        animator->SetStateMachine(&machine);
        crew.animation->SetAnimator(animator);
        crew.animation->SetEnabled(false);  // ticked by hand below
        crew.animation->SetEnabled(true);
    }

    static engine::AnimationEvent Key(float time, const std::string& function) {
        engine::AnimationEvent e;
        e.m_time = time;
        e.m_function = function;
        return e;
    }

    // One frame: the queue, then the animation's writes, then the machine.
    void Frame(float dt = 0.05f) {
        // The order matters. The instruction raises its request in DoUpdate, Tick passes the
        // requests on and clears them, and Advance lets the machine act on them. With Tick first,
        // a request would reach the machine one frame late. At the default step of 0.05 the punch
        // lasts about 10 frames and the shot about 8.
        crew.runner->DoUpdate();
        crew.animation->Tick();
        animator->Advance(dt);
    }
    // Returns how many frames it ran until the queue emptied, or -1 after the limit. A stuck
    // attack therefore fails the callers' "greater than" checks instead of hanging the test; 100
    // frames of 0.05 s allow 5 s, ten times the longest attack.
    int FramesUntilIdle(int limit = 100) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (crew.runner->IsIdle()) return i;
        }
        return -1;
    }
    RecordingReceiver* ReceiverAt(engine::Vector3 at, const std::string& name = "Receiver") {
        engine::GameObject* o = w.runtime.CreateGameObject(name, w.scene);
        o->GetTransform().SetPosition(at);
        // The box reaches 0.2 to each side of the given point, which decides who is within reach
        // of a punch.
        o->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        // Run after the position and size are set, so that physics queries find the box where it
        // now stands.
        engine::Physics::SyncTransforms();
        return o->AddComponent<RecordingReceiver>();
    }

    // A carried rifle whose launcher fires 8-damage shots from a pool; the crew member's rifle
    // attack is bound to the animator.
    PoolManager* ArmWithRifle() {
        PoolManager* pools = w.runtime.CreateGameObject("PoolManager", w.scene)->AddComponent<PoolManager>();
        shotTemplate = w.runtime.CreateGameObject("Shot", w.scene);
        shotTemplate->AddComponent<OnBoardProjectile>();
        // The template itself carries an OnBoardProjectile. Keeping it inactive stops it from
        // flying about and from being counted among the fired shots when a test searches the scene
        // by type.
        shotTemplate->SetActive(false);
        type.m_prefab = PoolTemplate(shotTemplate);
        type.m_damage = 8;
        engine::GameObject* gun = w.runtime.CreateGameObject("Rifle", w.scene);
        CarryableItem* item = gun->AddComponent<CarryableItem>();
        // The launcher sits on the same object as the carried item, since the rifle attack reaches
        // its weapon through what the controller says is carried.
        gun->AddComponent<OnBoardProjectileLauncher>()->m_projectileType = &type;
        crew.controller->SetCarriedItem(item);
        crew.object->AddComponent<CharacterRifleAttack>()->m_characterAvatar = crew.avatar;
        return pools;
    }

    // Has to stay declared before crew: members are initialised in declaration order, and crew's
    // initialiser calls w.Make.
    OnBoardCombatTestWorld w;
    Fighter& crew;
    // Owned by the fixture, because the launcher and the pistol details only keep its address.
    OnBoardProjectileType type;
    // Null until ArmWithRifle runs. Kept so that a test can ask the pool about this very template.
    engine::GameObject* shotTemplate = nullptr;
    engine::AnimationClip idle, punch, shot;
    engine::AnimationStateMachine machine;
    engine::Animator* animator = nullptr;
};

TEST_F(AttackTest, APunchFinishesOnLeavingItsStateAndHitsEveryReceiverAtTheFist) {
    auto* melee = crew.object->AddComponent<CharacterMeleeAttack>();
    melee->m_owner = crew.avatar;
    melee->m_punchDamageBase = 12.0f;
    melee->m_damageTeamSource = DamageTeam::PlayerSource;
    // A child of the crew member, who stands at the origin, so the fist is at z = 0.8 in the world
    // too.
    engine::GameObject* fist = w.runtime.CreateGameObject("Fist", w.scene, crew.object);
    fist->GetTransform().SetLocalPosition({0, 0, 0.8f});
    melee->m_meleeAttackPosition = &fist->GetTransform();
    // Measured from the fist at z = 0.8: the boarder's box spans z 0.8 to 1.2 and touches it, the
    // friendly's starts 0.1 to the side, and the far one's starts at z = 4.8, well out of reach.
    RecordingReceiver* boarder = ReceiverAt({0, 0, 1.0f}, "Boarder");
    RecordingReceiver* friendly = ReceiverAt({0.3f, 0, 0.8f}, "Friendly");
    RecordingReceiver* far = ReceiverAt({0, 0, 5.0f}, "Far");

    int completions = 0;
    crew.runner->QueueAction(std::make_shared<CharacterInstructionDoMeleeAttack>(
                                 crew.avatar, [&] { ++completions; }, false),
                             false);
    // One frame is enough to enter the punch state, but the hit key lies at 0.3 s, so the
    // instruction is running and nobody has been hurt yet.
    Frame();
    EXPECT_EQ(animator->GetCurrentStateName(), "Melee01");
    EXPECT_FALSE(crew.runner->IsIdle());
    EXPECT_EQ(boarder->splash, 0);

    const int frames = FramesUntilIdle();
    EXPECT_GT(frames, 5);  // the whole 0.5 s clip, not the first tick
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(boarder->splash, 1);
    EXPECT_EQ(friendly->splash, 1);  // whoever stands there
    EXPECT_EQ(far->splash, 0);
    // Together with the count of one, this shows that the base damage arrived whole and in a
    // single call.
    EXPECT_FLOAT_EQ(boarder->splashAmount, 12.0f);
    EXPECT_EQ(boarder->lastInfo.m_damageTeam, DamageTeam::PlayerSource);
    EXPECT_EQ(boarder->lastInfo.m_effectHintType, EffectHintType::PunchEffect);
    EXPECT_EQ(boarder->lastInfo.m_fromCharacter, crew.avatar);
    // Finishing tells the field-of-view finders the character attacked.
    EXPECT_LT(crew.controller->GetTimeSinceLastAttackedOnBoardTarget(), 0.1f);
}

TEST_F(AttackTest, ARifleAttackWithoutACarriedWeaponPlaysButFiresNothing) {
    auto* rifle = crew.object->AddComponent<CharacterRifleAttack>();
    rifle->m_characterAvatar = crew.avatar;
    int fired = 0;
    // A second listener on the same keyframe, independent of the attack component, so the test can
    // tell "the key never came" from "the key came and nothing was fired".
    animator->SubscribeEvent("DoRifleAttackFire", [&](const engine::AnimationEvent&) { ++fired; });
    crew.runner->QueueAction(std::make_shared<CharacterInstructionDoRifleAttack>(crew.avatar, nullptr), false);
    EXPECT_GT(FramesUntilIdle(), 3);
    EXPECT_EQ(fired, 1);  // the keyframe came and the component had nothing to fire
    EXPECT_EQ(rifle->DoRifleAttackFire(), nullptr);
}

TEST_F(AttackTest, ARifleAttackFiresTheCarriedWeaponsLauncher) {
    PoolManager* pools = ArmWithRifle();
    crew.runner->QueueAction(std::make_shared<CharacterInstructionDoRifleAttack>(crew.avatar, nullptr), false);
    EXPECT_GT(FramesUntilIdle(), 3);
    // Shows that the shot was taken from the pool for this template, and that one keyframe made
    // one projectile.
    EXPECT_EQ(pools->GetAllCount(PoolTemplate(shotTemplate)), 1);
    std::vector<OnBoardProjectile*> shots;
    w.runtime.FindObjectsOfType(shots);
    // An assertion rather than an expectation, since the lines below read shots[0] and must not
    // run on an empty list.
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->m_team, Team::PlayerTeam);
    EXPECT_FLOAT_EQ(shots[0]->GetDamage(), 8.0f);
    EXPECT_EQ(shots[0]->m_fromCharacter, crew.avatar);
}

TEST_F(AttackTest, APistolShotFiresThePistolsProjectileForThePlayerTeamWithItsSound) {
    // Never handed to the pistol, yet it records the sound the pistol posts, so it has to exist
    // before the first shot.
    engine::AudioLayer audio;
    ArmWithRifle();  // for the pool and the shot template; the rifle plays no part
    CrewEquipmentHolsterItemPhasePistol details;
    details.m_projectileType = &type;
    auto* pistol = crew.object->AddComponent<CharacterPhasePistolAttack>();
    pistol->m_characterAvatar = crew.avatar;
    // Without pistol details the call returns null and posts no sound either, so a dry trigger
    // stays silent.
    EXPECT_EQ(pistol->DoPistolAttackFire(), nullptr);  // nothing holstered
    EXPECT_TRUE(audio.GetPostedEventNames().empty());

    pistol->m_phasePistolDetails = &details;
    // Called once the details are assigned and before the shot, so that the pistol fires with
    // them.
    pistol->ResolveDetails();
    OnBoardProjectile* shotFired = pistol->DoPistolAttackFire();
    ASSERT_NE(shotFired, nullptr);
    EXPECT_EQ(shotFired->m_team, Team::PlayerTeam);
    // The test assigns no sound anywhere, so the expected event name is a default. The list has
    // one entry because the earlier failed attempt added none.
    EXPECT_EQ(audio.GetPostedEventNames(), (std::vector<std::string>{"ONBOARD_PHASEPISTOL_SMALL01"}));
}

bool s_awayTeamOut = false;
// A free function reading a file-level flag, so that its address can be given to SetQuery while
// the test switches the answer.
bool AwayTeamOut() { return s_awayTeamOut; }

TEST_F(AttackTest, AShotInZeroGravityPushesTheShooterBackButNeverAwayFromTheShip) {
    ArmWithRifle();
    engine::GameObject* shipObject = w.runtime.CreateGameObject("Ship", w.scene);
    auto* ship = shipObject->AddComponent<ShipSystems>();
    auto* gravity = shipObject->AddComponent<ShipGravityGenerator>();
    gravity->m_hadGravity = false;
    ship->m_gravityGenerator = gravity;
    // Static state that outlives this test's world, which is why it is set back to null at the
    // end.
    PositionConverter::SetShipSystems(ship);
    CharacterRifleAttack* rifle = crew.object->GetComponent<CharacterRifleAttack>();
    rifle->m_zeroGKickStrength = 2.0f;

    ASSERT_NE(rifle->DoRifleAttackFire(), nullptr);
    // The shooter faces along +z and the kick strength is 2, so the push back gives a z velocity
    // of -2.
    EXPECT_NEAR(crew.avatar->GetMovementController()->GetNonWalkVelocity().z, -2.0f, 1e-5f);

    s_awayTeamOut = true;
    // SetQuery hands back the query it replaces, which is restored below so that later tests see
    // the usual answer.
    const AwayTeamModeState::Query previous = AwayTeamModeState::SetQuery(&AwayTeamOut);
    ASSERT_NE(rifle->DoRifleAttackFire(), nullptr);
    // Still -2: the second shot is fired, but with the away team out it adds no kick. Had it
    // pushed again, the velocity would be -4.
    EXPECT_NEAR(crew.avatar->GetMovementController()->GetNonWalkVelocity().z, -2.0f, 1e-5f);
    AwayTeamModeState::SetQuery(previous);
    s_awayTeamOut = false;
    PositionConverter::SetShipSystems(nullptr);
}

// Without a machine: the state events by hand.
TEST(AttackInstructions, ARifleBlendingBetweenFiringStatesRunsUntilTheLastIsLeft) {
    OnBoardCombatTestWorld w;
    Fighter& crew = w.Make("Crew", {0, 0, 0}, Team::PlayerTeam);
    int completions = 0;
    // The test keeps its own reference, so it can still read the attack's fields after the runner
    // has let it go.
    auto attack = std::make_shared<CharacterInstructionDoRifleAttack>(crew.avatar, [&] { ++completions; });
    crew.runner->QueueAction(attack, false);
    auto state = [](const char* name) {
        engine::AnimatorStateInfo s;
        s.m_name = name;
        return s;
    };
    for (int i = 0; i < 10; ++i) crew.runner->DoUpdate();  // never entered: keeps asking, never ends
    EXPECT_TRUE(crew.animation->m_isFiring.m_currentValue);
    EXPECT_FALSE(crew.runner->IsIdle());

    // A cleared queue keeps it.
    crew.runner->QueueAction(std::make_shared<CharacterInstructionBase>(crew.avatar), true);
    // The second firing state is entered before the first is left, as in a blend. An attack that
    // ended at the first exit would stop in the middle of the firing.
    crew.animation->SetEnterState(state("FireRifle"));
    crew.animation->SetEnterState(state("HoldRifleFire"));
    crew.animation->SetExitState(state("FireRifle"));
    crew.runner->DoUpdate();
    // For the rifle m_isDone behaves as a count of firing states entered and not yet left, not as
    // a finished flag: two entered less one left gives 1, and the attack runs on until it is 0.
    EXPECT_EQ(attack->m_isDone, 1);
    crew.animation->SetExitState(state("Walk"));  // not one of its states
    crew.animation->SetExitState(state("HoldRifleFire"));
    crew.runner->DoUpdate();
    // The callback runs at each exit from a firing state, not once per attack: FireRifle gives 1,
    // Walk is ignored and HoldRifleFire gives 2.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(attack->m_isDone, 0);
    crew.runner->DoUpdate();  // the queued instruction after it finishes too
    EXPECT_TRUE(crew.runner->IsIdle());
    // Unsubscribed: later states reach nothing.
    crew.animation->SetExitState(state("FireRifle"));
    // A handler still attached would have raised this to 3.
    EXPECT_EQ(completions, 2);
}

TEST(AttackInstructions, APistolAttackHoldsThePoseAndFinishesOnItsOwnStates) {
    OnBoardCombatTestWorld w;
    Fighter& crew = w.Make("Crew", {0, 0, 0}, Team::PlayerTeam);
    auto attack = std::make_shared<CharacterInstructionDoPhasePistolAttack>(crew.avatar, nullptr);
    crew.runner->QueueAction(attack, false);
    crew.runner->DoUpdate();
    // A single update must raise both requests, the shot and the pose that holds the item.
    EXPECT_TRUE(crew.animation->m_isFiringHolster.m_currentValue);
    EXPECT_TRUE(crew.animation->m_isHoldingHolsterItemBool.m_currentValue);
    engine::AnimatorStateInfo s;
    s.m_name = "HolsterItemFireZeroG";
    // Entering and leaving both happen between two updates, and the next update must still notice
    // that the attack is over.
    crew.animation->SetEnterState(s);
    crew.animation->SetExitState(s);
    crew.runner->DoUpdate();
    EXPECT_TRUE(crew.runner->IsIdle());
}

TEST(AttackInstructions, AMirroredPunchAsksForTheFlippedPoseEveryTick) {
    OnBoardCombatTestWorld w;
    Fighter& crew = w.Make("Crew", {0, 0, 0}, Team::PlayerTeam);
    crew.runner->QueueAction(std::make_shared<CharacterInstructionDoMeleeAttack>(crew.avatar, nullptr, true), false);
    crew.runner->DoUpdate();
    EXPECT_TRUE(crew.animation->m_isFlippedAnimator.m_currentValue);
    EXPECT_TRUE(crew.animation->m_isAttackingMelee.m_currentValue);
    engine::AnimatorStateInfo s;
    s.m_name = "Melee01";
    // Entering the state marks the punch as started, which ends the trigger but not the request
    // for the mirrored pose.
    crew.animation->SetEnterState(s);
    crew.animation->Tick();  // clears the frame's requests
    crew.runner->DoUpdate();
    EXPECT_FALSE(crew.animation->m_isAttackingMelee.m_currentValue);  // started: no more trigger
    EXPECT_TRUE(crew.animation->m_isFlippedAnimator.m_currentValue);
}

// The attackers queue one punch object over and over: each use must start as a new one would,
// not started, not done, its own side, and deaf to the state events until it is begun again.
TEST(AttackInstructions, AReusedPunchStartsAsANewOne) {
    OnBoardCombatTestWorld w;
    Fighter& crew = w.Make("Crew", {0, 0, 0}, Team::PlayerTeam);
    ReusedInstruction<CharacterInstructionDoMeleeAttack> punches;
    engine::AnimatorStateInfo s;
    s.m_name = "Melee01";

    std::shared_ptr<CharacterInstructionDoMeleeAttack> first = punches.Make(crew.avatar, nullptr, true);
    crew.runner->QueueAction(first, false);
    crew.runner->DoUpdate();
    crew.animation->SetEnterState(s);
    crew.animation->SetExitState(s);
    crew.runner->DoUpdate();
    ASSERT_TRUE(crew.runner->IsIdle());
    // Finishing does not clear the started flag, so the reuse has to, as the checks on the second
    // punch show.
    ASSERT_TRUE(first->HasStarted());
    // A raw pointer, to compare addresses later without holding a reference that would keep the
    // punch in use.
    CharacterInstructionDoMeleeAttack* storage = first.get();
    first.reset();
    crew.runner->QueueAction(std::make_shared<CharacterInstructionBase>(crew.avatar), false);
    crew.runner->DoUpdate();  // the runner moves on and lets the punch go
    // Clears the requests left by the mirrored first punch; otherwise the checks at the end could
    // read its flags instead of the second one's.
    crew.animation->Tick();

    std::shared_ptr<CharacterInstructionDoMeleeAttack> second = punches.Make(crew.avatar, nullptr, false);
    EXPECT_EQ(second.get(), storage);
    EXPECT_FALSE(second->HasStarted());
    EXPECT_FALSE(second->m_isDone);
    EXPECT_FALSE(second->m_mirrorPunch);
    // Subscribing happens in DoBegin, which the runner has not called for this use, and finishing
    // the first use removed the old handlers.
    crew.animation->SetEnterState(s);  // not begun yet: nothing listens
    crew.animation->SetExitState(s);
    EXPECT_FALSE(second->HasStarted());
    EXPECT_FALSE(second->m_isDone);

    crew.runner->QueueAction(second, false);
    crew.runner->DoUpdate();
    EXPECT_TRUE(crew.animation->m_isAttackingMelee.m_currentValue);
    EXPECT_FALSE(crew.animation->m_isFlippedAnimator.m_currentValue);
    EXPECT_FALSE(crew.runner->IsIdle());
}

TEST(CharacterHackBeamAttack, DrawsFromItsOriginToTheTargetWhileHacking) {
    OnBoardCombatTestWorld w;
    Fighter& boarder = w.Make("Boarder", {0, 0, 0}, Team::EnemyTeam);
    auto* beamAttack = boarder.object->AddComponent<CharacterHackBeamAttack>();
    engine::GameObject* beamObject = w.runtime.CreateGameObject("Beam", w.scene, boarder.object);
    beamAttack->m_hackBeam = beamObject->AddComponent<engine::LineRenderer>();
    // Starts hidden, so the active check below can only pass if StartHacking switched the beam on.
    beamObject->SetActive(false);
    engine::GameObject* system = w.runtime.CreateGameObject("Oxygen", w.scene);
    system->GetTransform().SetPosition({3, 1, 0});

    beamAttack->StartHacking(&system->GetTransform());
    // StartHacking only shows the beam and stores the target; the end points are written in
    // Update.
    beamAttack->Update();
    EXPECT_TRUE(beamObject->GetActiveSelf());
    EXPECT_EQ(beamAttack->m_hackBeam->GetPosition(1), (engine::Vector3{3, 1, 0}));
    // No beam origin is set, so the line starts from the boarder's own position.
    EXPECT_EQ(beamAttack->m_hackBeam->GetPosition(0), (engine::Vector3{0, 0, 0}));
    beamAttack->StopHacking();
    EXPECT_FALSE(beamObject->GetActiveSelf());
    EXPECT_EQ(beamAttack->GetCurrentTarget(), nullptr);
}

}  // namespace
