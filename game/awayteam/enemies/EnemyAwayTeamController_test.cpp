// Away enemies on a flat floor: their choices, the Juggernaut's roar and stun, the bomb bot, the
// alarm answer and the patrol paths' offsets. Positions are world positions; with no ship the
// ship's frame is the world's.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/awayteam/AwayTeamAlarm.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/enemies/AwayTeamPatrolPath.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamAttack.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamBombBotSelfDestruct.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamJuggernautAttack.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamPatrol.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamRespondToAlarm.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamStunned.h"
#include "game/awayteam/enemies/EnemyAwayTeamController.h"
#include "game/awayteam/enemies/EnemyAwayTeamControllerJuggernaut.h"
#include "game/combat/damage/DamageableStandard.h"
#include "game/crew/combat/CharacterInstructionDoMeleeAttack.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/crew/health/CharacterInstructionDeadAndDestroy.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/ship/navigation/NavMeshArea.h"

using engine::Vector3;
using onboard_test::Fighter;
using Team = OnBoardTarget::TargetTeam;
using Choice = CharacterInstructionEnemyAwayTeamAttack::Choice;

namespace {

// Stands in for anything that can be hurt and adds up what reaches it. A direct hit counts with
// the maximum damage of its information, a pass-through hit with the amount handed over, so a test
// can tell whether a blast reached this spot and roughly how hard.
class RecordingReceiver : public DamageReceiver {
public:
    void DoDirectDamage(const DamageHitInfo&, const DamageInformation& info) override { taken += info.m_maxDamage; }
    void DoPassThroughDamage(const DamageInformation&, float amount) override { taken += amount; }
    float taken = 0.0f;
};

// Builds fighters on one shared away floor and steps them by hand, so each test decides when a
// brain chooses and when a queue runs. The world is a member and so exists before the constructor
// body asks it for the floor.
class AwayEnemy : public ::testing::Test {
protected:
    AwayEnemy() { area = w.AwayFloor(); }

    // Makes a fighter of the enemy team with a finder that looks for the player team and a
    // controller of the wanted class. Tests hold the returned reference while making more
    // fighters, so Make has to hand out fighters that stay where they are.
    template <class Controller = EnemyAwayTeamController>
    Fighter& Enemy(const std::string& name, Vector3 at) {
        Fighter& f = w.Make(name, at, Team::EnemyTeam);
        f.avatar->GetMovementController()->SetNavMeshArea(area);
        auto* finder = f.object->AddComponent<OnBoardTargetFinderFieldOfView>();
        finder->m_avatar = f.avatar;
        finder->m_searchForTeam = Team::PlayerTeam;
        // Walls are what blocks the finder's sight; the test with the wall depends on this mask.
        finder->m_visibilityLayer = onboard_test::c_wallMask;
        auto* controller = f.object->AddComponent<Controller>();
        controller->m_avatar = f.avatar;
        controller->m_targetFinder = finder;
        // Started by hand, after the avatar and the finder are in place. Flags such as m_isBombBot
        // and the patrol path are set by the tests afterwards, which works because they count when
        // a behaviour is chosen, in the first tick.
        controller->Start();
        return f;
    }
    // Gets neither a finder nor a controller here: crew serve as targets and stay where a test
    // puts them.
    Fighter& Crew(const std::string& name, Vector3 at) {
        Fighter& f = w.Make(name, at, Team::PlayerTeam);
        f.avatar->GetMovementController()->SetNavMeshArea(area);
        return f;
    }
    // Asks for the base class, yet must also find a Juggernaut's controller, because Frame ticks
    // both kinds through it.
    static EnemyAwayTeamController* ControllerOf(Fighter& f) {
        return f.object->GetComponent<EnemyAwayTeamController>();
    }
    // One frame of the enemy: its brain, then its queue.
    void Frame(Fighter& f, float dt = 0.1f) {
        // The runner's update takes no time step, so the frame time has to be set before it runs.
        // With the brain ticked first, a behaviour chosen in this frame also gets its first run in
        // it.
        w.runtime.GetTime().deltaTime = dt;  // what the queue's instructions read
        ControllerOf(f)->Tick(dt);
        f.runner->DoUpdate();
    }
    // Null when the queue is empty and also when another kind of instruction is in front, so a
    // null result means "not this one now" and not "nothing queued". The pointer does not keep the
    // instruction alive.
    template <class T>
    static T* Current(Fighter& f) {
        return dynamic_cast<T*>(f.runner->GetCurrentInstruction());
    }
    // The path learns its nodes only as children of its object, so they are made and parented
    // before Awake is called. Their order in the list is the index order the tests expect; an
    // empty list gives a path without nodes.
    AwayTeamPatrolPath* Path(const std::vector<Vector3>& nodes) {
        engine::GameObject* o = w.runtime.CreateGameObject("Patrol", w.scene);
        for (const Vector3& p : nodes) {
            engine::GameObject* node = w.runtime.CreateGameObject("Node", w.scene);
            node->GetTransform().SetParent(&o->GetTransform(), false);
            node->GetTransform().SetPosition(p);
        }
        auto* path = o->AddComponent<AwayTeamPatrolPath>();
        path->Awake();
        return path;
    }

    onboard_test::OnBoardCombatTestWorld w;
    NavMeshArea* area = nullptr;
};

// (distance to the target, what the enemy does, whether it fires)
class AwayEnemyRange : public AwayEnemy, public ::testing::WithParamInterface<std::tuple<float, Choice, bool>> {};

// One distance from each band: at 4 the target is too close, at 6 it is in firing range, at 9 it
// is too far. Nothing stands between the two, so distance alone decides.
TEST_P(AwayEnemyRange, StandsAndFiresInTheMiddleBacksOffWhenCloseAndAdvancesWhenFar) {
    const auto [distance, choice, fires] = GetParam();
    Fighter& enemy = Enemy("Guard", {0, 0, 0});
    Fighter& crew = Crew("Pilot", {0, 0, distance});
    Frame(enemy);
    auto* attack = Current<CharacterInstructionEnemyAwayTeamAttack>(enemy);
    // A shot is queued in front of the attack that asked for it, so in this case Current cannot
    // reach the attack and the checks on its choice and goal below do not apply.
    if (fires) {
        EXPECT_NE(Current<CharacterInstructionDoRifleAttack>(enemy), nullptr) << "a shot in front of the attack";
        return;
    }
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->GetLastChoice(), choice);
    EXPECT_TRUE(ControllerOf(enemy)->GetTargetFinder()->IsAlert()) << "alert while attacking";
    // The crew member stands straight ahead on z, so backing off from 4 gives the goal (0, 0, -1),
    // while advancing from 9 aims at the target's own position.
    const Vector3 goal = attack->m_cachedPath.m_target;
    if (choice == Choice::BackOff)
        EXPECT_LT(Vector3::Distance(goal, {0, 0, -1}), 0.01f) << "one unit straight away";
    else
        EXPECT_LT(Vector3::Distance(goal, crew.target->GetShipLocalPosition()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Distances, AwayEnemyRange,
                         ::testing::Values(std::make_tuple(6.0f, Choice::Stand, true),
                                           std::make_tuple(4.0f, Choice::BackOff, false),
                                           std::make_tuple(9.0f, Choice::Advance, false)));

TEST_F(AwayEnemy, AnEnemyBehindAWallAdvancesAndTheAttackEndsWhenItsTargetIsDown) {
    Fighter& enemy = Enemy("Guard", {0, 0, 0});
    Fighter& crew = Crew("Pilot", {0, 0, 6.5f});
    // Only the brain is ticked: the attack is queued but has not begun, which lets the test begin
    // it and run it by hand around the raising of the wall.
    ControllerOf(enemy)->Tick(0.1f);
    auto* attack = Current<CharacterInstructionEnemyAwayTeamAttack>(enemy);
    ASSERT_NE(attack, nullptr);
    attack->DoBegin();  // alert from here on: it keeps the target behind the wall
    // Stands at z = 3, between the enemy at 0 and the target at 6.5. It goes up only after the
    // attack was chosen, since the choice needs a target in sight.
    w.Wall({0, 0.5f, 3}, {4, 3, 0.2f});
    attack->Run(0.1f);
    EXPECT_EQ(attack->GetLastChoice(), Choice::Advance) << "in the middle distance but out of sight";
    crew.health->InstantIncapacitate(true);
    // Drops the first attack, so the attack pointer must not be used from here on. A fresh one is
    // queued by hand, without the brain, to show that the instruction itself ends on a target that
    // is down and leaves the finder no longer alert.
    enemy.runner->CancelAll();
    enemy.runner->QueueAction(
        std::make_shared<CharacterInstructionEnemyAwayTeamAttack>(enemy.avatar, ControllerOf(enemy)), true);
    enemy.runner->DoUpdate();
    EXPECT_EQ(Current<CharacterInstructionEnemyAwayTeamAttack>(enemy), nullptr);
    EXPECT_FALSE(ControllerOf(enemy)->GetTargetFinder()->IsAlert());
}

TEST_F(AwayEnemy, WithoutATargetItPatrolsAndBlownIntoSpaceItDiesAtOnceLeavingItsBurst) {
    Fighter& enemy = Enemy("Guard", {0, 0, 0});
    Frame(enemy);
    EXPECT_NE(Current<CharacterInstructionEnemyAwayTeamPatrol>(enemy), nullptr);
    // The patrol is still queued at this point. Death must come all the same, so the check for
    // floating loose cannot wait for an empty queue; one tick of the brain, with no run of the
    // queue, is enough.
    enemy.avatar->GetMovementController()->UnlockMovementToDetached();
    ControllerOf(enemy)->Tick(0.1f);
    EXPECT_EQ(enemy.health->GetCurrentState(), CharacterHealthState::CharacterState::Dead);
    EXPECT_NE(Current<CharacterInstructionDeadAndDestroy>(enemy), nullptr);
}

// (time since its last roar when it starts waiting, seconds without a target, roars)
class JuggernautRoar : public AwayEnemy, public ::testing::WithParamInterface<std::tuple<float, float, bool>> {};

// The rows give 0 s plus 10.5 s idle, which passes the limit of 10; 0 s plus 5 s, which does not;
// and 1000 s with no idle time, the value a new Juggernaut starts with, so its first charge roars.
TEST_P(JuggernautRoar, RoarsOnlyAfterTenSecondsWithoutATargetAndStrikesOnlyOnceTheRoarIsOver) {
    const auto [sinceRoar, idle, roars] = GetParam();
    Fighter& jug = Enemy<EnemyAwayTeamControllerJuggernaut>("Juggernaut", {0, 0, 0});
    auto* controller = jug.object->GetComponent<EnemyAwayTeamControllerJuggernaut>();
    controller->m_timeSinceRoar = sinceRoar;
    for (float t = 0.0f; t < idle; t += 0.1f) Frame(jug);
    // Placed within striking distance, so the first blow is held back by the roar alone and not by
    // the way to the target.
    Crew("Pilot", {0, 0, 1.5f});
    // The patrol ends on seeing the target; the brain then charges.
    Frame(jug);
    controller->Tick(0.1f);
    auto* charge = Current<CharacterInstructionEnemyAwayTeamJuggernautAttack>(jug);
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->m_doRoar, roars);
    float firstStrike = -1.0f;
    // Stops at the first strike and gives up after 4 s, well past the roar. The start value of -1
    // marks that no strike came.
    for (float t = 0.0f; t < 4.0f && firstStrike < 0.0f; t += 0.1f) {
        Frame(jug);
        if (Current<CharacterInstructionDoMeleeAttack>(jug)) firstStrike = t;
    }
    ASSERT_GE(firstStrike, 0.0f);
    if (roars)
        EXPECT_NEAR(firstStrike, 2.65f, 0.11f) << "the roar's 2.7 s first (frames of 0.1 s)";
    else
        EXPECT_EQ(firstStrike, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Idle, JuggernautRoar,
                         ::testing::Values(std::make_tuple(0.0f, 10.5f, true), std::make_tuple(0.0f, 5.0f, false),
                                           std::make_tuple(1000.0f, 0.0f, true)));

// (source of the damage, stuns)
class JuggernautStun : public AwayEnemy, public ::testing::WithParamInterface<std::tuple<DamageSource, bool>> {};

TEST_P(JuggernautStun, OnlyABarrelStaggersItForItsStunTime) {
    const auto [source, stuns] = GetParam();
    Fighter& jug = Enemy<EnemyAwayTeamControllerJuggernaut>("Juggernaut", {0, 0, 0});
    auto* controller = jug.object->GetComponent<EnemyAwayTeamControllerJuggernaut>();
    auto* damageable = jug.object->AddComponent<DamageableStandard>();
    controller->m_damageable = damageable;
    // The second start: the one in Enemy found no damageable and subscribed to nothing, so this
    // one makes the only subscription.
    controller->Start();
    DamageInformation info;
    info.m_damageSource = source;
    // Raises the event directly, with the same amount for every source, so the source is all that
    // differs between the rows. No tick has run yet, so the queue is empty and a stun becomes
    // current at once.
    damageable->DoDamage.Invoke(info, 10.0f, Vector3{}, Vector3{}, true);
    auto* stunned = Current<CharacterInstructionEnemyAwayTeamStunned>(jug);
    ASSERT_EQ(stunned != nullptr, stuns);
    if (!stuns) return;
    // 29 runs of 0.1 s make 2.9 s, just short of the default 3 s. The last run takes 0.2 s and
    // ends at 3.1 s, so rounding in the summed steps cannot decide the result.
    for (int i = 0; i < 29; ++i)
        ASSERT_EQ(stunned->Run(0.1f), InstructionBaseRunResult::IsStillRunning) << "still reeling at " << i;
    EXPECT_EQ(stunned->Run(0.2f), InstructionBaseRunResult::IsFinished);
}

INSTANTIATE_TEST_SUITE_P(Sources, JuggernautStun,
                         ::testing::Values(std::make_tuple(DamageSource::ExplosiveBarrel, true),
                                           std::make_tuple(DamageSource::ShipWeaponStandard, false),
                                           std::make_tuple(DamageSource::Fire, false)));

TEST_F(AwayEnemy, ABombBotArmsUnderThreeAndBlastsBothSidesWithinFourWhenItsAnimationSays) {
    Fighter& bot = Enemy("BombBot", {0, 0, 0});
    ControllerOf(bot)->m_isBombBot = true;
    // At 5 the target is close enough to be chosen but beyond the arming distance of 3, so the
    // first frame shows the run-in alone.
    Fighter& crew = Crew("Pilot", {0, 0, 5});
    Frame(bot);
    auto* run = Current<CharacterInstructionEnemyAwayTeamBombBotSelfDestruct>(bot);
    ASSERT_NE(run, nullptr);
    EXPECT_FALSE(run->m_armed);
    crew.object->GetTransform().SetPosition({0, 0, 2.5f});
    auto receiverAt = [&](Vector3 at) {
        engine::GameObject* o = w.runtime.CreateGameObject("Receiver", w.scene);
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        return o->AddComponent<RecordingReceiver>();
    };
    // Two receivers lie 2 away in opposite directions, inside the blast of 4, so the one behind
    // shows that facing does not matter. The third at 6 is outside even with its half width of
    // 0.25.
    RecordingReceiver* near = receiverAt({0, 0, 2});
    RecordingReceiver* behind = receiverAt({0, 0, -2});
    RecordingReceiver* far = receiverAt({0, 0, 6});
    // The colliders and the crew member have just been placed; physics must take over the new
    // positions before the blast looks for what it hits.
    engine::Physics::SyncTransforms();
    // Without the count-down's bridge an armed bot goes off at once.
    const engine::Handle<engine::GameObject> object(bot.object);
    // Run is called directly and not through the runner, so the queue still holds the instruction
    // and m_armed can be read after it has finished.
    EXPECT_EQ(run->Run(0.1f), InstructionBaseRunResult::IsFinished);
    EXPECT_TRUE(run->m_armed);
    EXPECT_GT(near->taken, 0.0f);
    EXPECT_LE(near->taken, 50.0f);
    EXPECT_GT(behind->taken, 0.0f);
    EXPECT_EQ(far->taken, 0.0f);
    // Destruction is carried out by the runtime's step, so the handle is checked only after it; a
    // step of zero length is enough.
    w.runtime.Step(0.0);
    EXPECT_FALSE(object);
}

// (answers alarms, alarm sounding, expects the answer)
class AwayEnemyAlarm : public AwayEnemy, public ::testing::WithParamInterface<std::tuple<bool, bool, bool>> {};

// No crew are made, so there is no target to attack and the alarm is the brain's first option.
// With the alarm silent or the enemy not allowed to answer, no answer is queued.
TEST_P(AwayEnemyAlarm, AnswersOnlyASoundingAlarmWhenItMay) {
    const auto [answers, sounding, expected] = GetParam();
    w.runtime.CreateGameObject("AwayTeamManager", w.scene)->AddComponent<AwayTeamManager>();
    auto* alarm = w.runtime.CreateGameObject("Alarm", w.scene)->AddComponent<AwayTeamAlarm>();
    engine::GameObject* poi = w.runtime.CreateGameObject("Poi", w.scene);
    poi->GetTransform().SetPosition({10, 0, 10});
    alarm->m_pointOfInterest = &poi->GetTransform();
    alarm->m_alarmPatrolPath = {&poi->GetTransform()};
    if (sounding) alarm->TriggerAlarm();
    Fighter& enemy = Enemy("Guard", {0, 0, 0});
    ControllerOf(enemy)->m_shouldRespondToAlarms = answers;
    Frame(enemy);
    auto* respond = Current<CharacterInstructionEnemyAwayTeamRespondToAlarm>(enemy);
    EXPECT_EQ(respond != nullptr, expected);
    if (!respond) return;
    EXPECT_EQ(alarm->GetResponders().size(), 1u);
    alarm->SwitchOffAlarm();
    // Only the queue runs here, not the brain, so nothing new is chosen between the end of the
    // answer and the check of the list.
    enemy.runner->DoUpdate();
    EXPECT_TRUE(alarm->GetResponders().empty()) << "a finished answer leaves the list";
}

INSTANTIATE_TEST_SUITE_P(Cases, AwayEnemyAlarm,
                         ::testing::Values(std::make_tuple(false, true, false), std::make_tuple(true, false, false),
                                           std::make_tuple(true, true, true)));

TEST_F(AwayEnemy, APatrolStartsAtTheNextNodeWhenItLiesBeyondTheWalkerAndNotMuchFarther) {
    // Nearest is node 2; node 3 lies the other way and is close enough.
    AwayTeamPatrolPath* path = Path({{0, 0, 20}, {10, 0, 20}, {0, 0, 0}, {0, 0, -3}});
    // From z = -1, node 2 is 1 away and node 3 is 2 away on the other side. The plain search takes
    // node 2; the biased one moves on to node 3, since walking to node 2 first would mean turning
    // back.
    EXPECT_EQ(path->GetNearestIndex({0, 0, -1}), 2);
    EXPECT_EQ(path->GetNearestIndexDirectionalBias({0, 0, -1}), 3);
    // From (1, 0, 1), node 2 is about 1.4 away and node 3 about 4.1, both towards lower z, so
    // starting with node 2 costs no turning back.
    EXPECT_EQ(path->GetNearestIndexDirectionalBias({1, 0, 1}), 2) << "both ahead: the nearest";
    AwayTeamPatrolPath* far = Path({{0, 0, 1}, {0, 0, -40}});
    EXPECT_EQ(far->GetNearestIndexDirectionalBias({0, 0, 0}), 0) << "the next lies too far";
    // -1 means "no node", so callers have to check the index before using it.
    EXPECT_EQ(Path({})->GetNearestIndex({0, 0, 0}), -1);
}

TEST_F(AwayEnemy, FourteenWalkersOnAThirteenOffsetPathRunAndTheOneWithoutAnOffsetGivesNothingBack) {
    AwayTeamPatrolPath* path = Path({{0, 0, 5}, {5, 0, 5}});
    path->m_waitTime = {-2.0f, 1.0f};
    // The waits were set after Path had already called Awake, and it is Awake that raises negative
    // ones, so it has to run again.
    path->Awake();
    EXPECT_EQ(path->GetWaitTimeForIndex(0), 0.0f) << "negative waits are raised to 0";
    // Index 3 is past both entries and still gives a valid wait.
    EXPECT_EQ(path->GetWaitTimeForIndex(3), 1.0f);
    std::vector<Fighter*> walkers;
    // None of these walkers has a target or may answer alarms, so all of them patrol. They are
    // stepped in list order, so the last one made asks for an offset when the others have taken
    // theirs.
    for (int i = 0; i < 14; ++i) {
        Fighter& f = Enemy("Walker", {static_cast<float>(i) - 7.0f, 0, -10});
        ControllerOf(f)->SetPatrolPath(path);
        walkers.push_back(&f);
    }
    for (int frame = 0; frame < 5; ++frame)
        for (Fighter* f : walkers) Frame(*f);
    // Indices are copied out now, because cancelling a patrol below may free the instruction that
    // holds them.
    std::vector<int> held;
    for (Fighter* f : walkers) {
        auto* patrol = Current<CharacterInstructionEnemyAwayTeamPatrol>(*f);
        ASSERT_NE(patrol, nullptr);
        held.push_back(patrol->m_offsetIndex);
    }
    EXPECT_EQ(held.back(), -1) << "none left for the fourteenth";
    // A walker without an offset gets a zero one and so walks the line of the nodes themselves.
    EXPECT_EQ(path->GetOffset(-1), Vector3{});
    // m_patrollerIndex lists the offsets still free, so it is empty while thirteen walkers hold
    // one each. Were the -1 handed back, a later walker would be given it as if it were an offset.
    EXPECT_TRUE(path->m_patrollerIndex.empty());
    walkers.back()->runner->CancelAll();
    EXPECT_TRUE(path->m_patrollerIndex.empty()) << "the walker without an offset returns none";
    walkers.front()->runner->CancelAll();
    // A cancelled patrol hands its offset back, and with nothing else free the next registration
    // gets that same one.
    EXPECT_EQ(path->m_patrollerIndex, std::vector<int>{held.front()});
    EXPECT_EQ(path->RegisterPatrolIndex(), held.front());
}

}  // namespace
