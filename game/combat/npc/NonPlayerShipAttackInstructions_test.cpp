/*
 * Runs the attack instructions in a small test world and checks when they end, how they steer and
 * when turrets attack. Fighters are placed and turned by hand, so distance and facing decide the
 * outcome: one on the positive z axis looking back faces the player ship. The tests call Run step
 * by step and read its result, the instruction's state and the velocity asked of the movement
 * behaviour.
 */
#include "game/combat/npc/NonPlayerShipAttackInstructions.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "game/combat/npc/IStandaloneTurretAttack.h"
#include "game/combat/npc/testing/NonPlayerShipTestWorld.h"

namespace {

using engine::Vector3;
using npc_test::Fighter;
using Result = InstructionBaseRunResult;
using WingState = FighterWing::WingFormationState;

class AttackRuns : public ::testing::Test {
protected:
    NonPlayerShipInstructionFlyByAttack* FlyBy(Fighter& f) {
        auto* run = f.object->AddComponent<NonPlayerShipInstructionFlyByAttack>();
        run->m_ship = f.ship;
        run->m_targetIdentifier = f.finder;
        run->m_fighterWingDetails = f.wing;
        return run;
    }
    npc_test::World world;
};

TEST_F(AttackRuns, AFlyByWithoutGunsStillEndsAtItsRange) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 400.0f});
    f.object->GetTransform().SetRotation(engine::Quaternion::LookRotation(Vector3::Back));
    NonPlayerShipInstructionFlyByAttack* run = FlyBy(f);
    run->m_maxRangeToReach = 200.0f;
    // Zero switches the time limit off, leaving distance as the only way to end while a target is
    // seen.
    run->m_maxFiringTime = 0.0f;
    int prepared = 0;
    run->OnPreparingToFire.Subscribe([&] { ++prepared; });
    f.finder->See(world.playerRecord);
    run->DoBegin();
    EXPECT_EQ(run->Run(), Result::IsStillRunning);
    EXPECT_GT(prepared, 0) << "facing the target inside 1.25 x the firing range";
    EXPECT_GT(run->m_firingTime, 0.0f);
    // The 0.5 is the default m_attackSpeedMultiplier, which applies only in the firing branch;
    // elsewhere the fly-by asks for a factor of 1.
    EXPECT_NEAR(f.movement->GetTargetVelocity().Magnitude(), 60.0f * 0.5f, 1e-3f) << "at the attack speed";
    EXPECT_EQ(run->GetDebugInfo().rfind("firing time: ", 0), 0u);
    f.object->GetTransform().SetPosition({0.0f, 0.0f, 199.0f});
    EXPECT_EQ(run->Run(), Result::IsFinished);
    f.finder->Lose();
    // Back at 400, beyond m_maxRangeToReach, so the missing target alone must end the run.
    f.object->GetTransform().SetPosition({0.0f, 0.0f, 400.0f});
    EXPECT_EQ(run->Run(), Result::IsFinished) << "no target";
}

class RecordingTurret : public engine::Component, public IStandaloneTurretAttack {
public:
    void SetAttackEnabled(bool enabled) override { attacking = enabled; }
    bool attacking = false;
};

// The ship's standalone turrets attack while its guns fire and stop when they stop or the run ends.
TEST_F(AttackRuns, TheStandaloneTurretsAttackOnlyWhileTheGunsFire) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 400.0f});
    f.object->GetTransform().SetRotation(engine::Quaternion::LookRotation(Vector3::Back));
    auto* turret = f.object->AddComponent<RecordingTurret>();
    NonPlayerShipInstructionFlyByAttack* flyBy = FlyBy(f);
    flyBy->m_turretsToToggle = {turret, f.hull};
    f.finder->See(world.playerRecord);
    flyBy->DoBegin();
    ASSERT_EQ(flyBy->Run(), Result::IsStillRunning);
    EXPECT_TRUE(turret->attacking) << "facing the target in range";
    // Still 400 away and so in range; only the facing test fails, and Run must switch the turret
    // off without ending the run.
    f.object->GetTransform().SetRotation(engine::Quaternion::LookRotation(Vector3::Forward));
    ASSERT_EQ(flyBy->Run(), Result::IsStillRunning);
    EXPECT_FALSE(turret->attacking) << "turned away";
    f.object->GetTransform().SetRotation(engine::Quaternion::LookRotation(Vector3::Back));
    flyBy->Run();
    ASSERT_TRUE(turret->attacking);
    // Cancelled while the turret attacks, so it is EndRun that has to stop it.
    flyBy->DoCancel();
    EXPECT_FALSE(turret->attacking);

    NonPlayerShipInstructionWingFormationAttack* wing = f.attack;
    wing->m_turretsToToggle = {turret};
    wing->DoBegin();
    // The wing attack need not fire on its first step, so it gets up to five.
    for (int i = 0; i < 5 && !turret->attacking; ++i) wing->Run();
    EXPECT_TRUE(turret->attacking) << "the wing attack in range and facing";
    wing->DoFinish();
    EXPECT_FALSE(turret->attacking);
}

TEST_F(AttackRuns, AWingLeaderOverTheDirectWingLimitEndsItsRunOncePerRun) {
    const struct {
        int limit;
        Result first;
    } rows[] = {{0, Result::IsFinished}, {2, Result::IsStillRunning}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.limit);
        // Started at 2000, far beyond the distance that ends a fly-by, so only the wing checks can
        // end these runs.
        std::vector<Fighter*> wing = world.AddWing(2, {0.0f, 0.0f, 2000.0f});
        NonPlayerShipInstructionFlyByAttack* run = FlyBy(*wing[0]);
        run->m_cancelIfWingForming = true;
        run->m_countTowardsWingCount = true;
        wing[0]->finder->See(world.playerRecord);
        // BreakFormation passes the formation check, which leaves the limit as the only thing that
        // can end the first step.
        wing[0]->wing->SetStateAny(WingState::BreakFormation);
        world.mission.maxWingsDirect = row.limit;
        run->DoBegin();
        EXPECT_EQ(run->Run(), row.first);
        // A second test against 0 would end the run, so a run that goes on shows that
        // m_isRegistered stopped it.
        world.mission.maxWingsDirect = 0;
        if (row.first == Result::IsStillRunning) {
            EXPECT_EQ(run->Run(), Result::IsStillRunning) << "tested once per run";
            wing[0]->wing->SetStateAny(WingState::Formed);
            EXPECT_EQ(run->Run(), Result::IsFinished) << "the wing is forming again";
        }
        // Each row adds its own wing, so this one is switched off before the next row starts.
        for (Fighter* f : wing) f->object->SetActive(false);
    }
}

TEST_F(AttackRuns, AFriendlyFighterDropsATargetFleeingAtMidDistance) {
    Fighter& enemy = world.AddFighter({0.0f, 0.0f, 900.0f});
    Fighter& friendly = world.AddFighter({0.0f, 0.0f, 300.0f});
    auto* attack = friendly.object->AddComponent<NonPlayerShipInstructionFriendlyFighterAttackEnemies>();
    attack->m_ship = friendly.ship;
    friendly.finder->See(enemy.record);
    attack->DoBegin();
    EXPECT_EQ(attack->m_currentState, NonPlayerShipInstructionFriendlyFighterAttackEnemies::State::AttackingEnemy);
    // The ships are 600 apart, over the default start distance of 500.
    EXPECT_EQ(attack->Run(), Result::IsStillRunning);
    EXPECT_EQ(attack->m_currentState, NonPlayerShipInstructionFriendlyFighterAttackEnemies::State::BackingOff)
        << "beyond its start distance it backs off first";
    world.Seconds(0.1f);
    enemy.record->SetFleeingMidDistance(true);
    EXPECT_EQ(attack->Run(), Result::IsFinished);
}

TEST_F(AttackRuns, ARecentringCruiserFliesHomeUntilWithin400) {
    Fighter& cruiser = world.AddFighter({800.0f, 0.0f, 0.0f});
    auto* positioning = cruiser.object->AddComponent<NonPlayerShipInstructionCruiserPositioning>();
    positioning->m_ship = cruiser.ship;
    // Recentring starts above 700 and stops below 400; 650 and 410 lie between the limits and must
    // keep it on.
    const struct {
        float x;
        bool recentring;
    } path[] = {{800.0f, true}, {650.0f, true}, {410.0f, true}, {390.0f, false}};
    for (const auto& at : path) {
        SCOPED_TRACE(at.x);
        cruiser.object->GetTransform().SetPosition({at.x, 0.0f, 0.0f});
        EXPECT_EQ(positioning->Run(), Result::IsStillRunning);
        EXPECT_EQ(positioning->m_shouldRecentreAim, at.recentring);
    }
    // The step at 390 gave its order before it cleared the flag.
    EXPECT_LT(cruiser.movement->GetTargetVelocity().x, 0.0f) << "the last leg still heads for the centre";
    // Nothing to chase: ten seconds round the player ship.
    EXPECT_EQ(positioning->Run(), Result::IsStillRunning);
    // Exactly 10, since the step that starts an orbit takes no frame time off it.
    EXPECT_FLOAT_EQ(positioning->m_orbitTime, 10.0f);
}

}  // namespace
