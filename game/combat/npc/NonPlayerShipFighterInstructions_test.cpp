/*
 * Runs fighters in a small simulated world and checks what their instructions decide. A test
 * places ships, tells a ship's finder what it sees or has lost, lets the world step by frames or
 * seconds, and then reads the head of the ship's queue, its flee flag or its commanded velocity.
 * Where one decision matters, the instruction's Run is called directly instead, so nothing moves
 * between set-up and check. Table rows share one world, so ships from finished rows are mostly
 * switched off before the next row starts.
 */
#include "game/combat/npc/NonPlayerShipFighterInstructions.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "game/combat/npc/testing/NonPlayerShipTestWorld.h"

namespace {

using engine::Vector3;
using npc_test::Fighter;
using Seen = TargetFinderFighter::CurrentState;
using WingState = FighterWing::WingFormationState;

class FighterInstructions : public ::testing::Test {
protected:
    // A lone fighter running only `instruction`, pointed at the player ship.
    Fighter& Alone(NonPlayerShipInstructionBase* (*pick)(Fighter&), const Vector3& at) {
        Fighter& f = world.AddFighter(at);
        f.usePlaylist = false;
        // Facing is the negated position, so the ship looks at the origin: from {0, 0, 450} it
        // faces {0, 0, -1}. A start at the origin itself would give no direction to look in.
        f.object->GetTransform().SetRotation(engine::Quaternion::LookRotation(-at.Normalized()));
        f.runner->QueueAction(pick(f)->AsQueued(), true);
        return f;
    }
    npc_test::World world;
};

TEST_F(FighterInstructions, AnIdleFighterFleesAfterItsIdleTimeByWhatItHasSeen) {
    const struct {
        Seen seen;
        // The times lie half a second either side of the instruction's default limits, 35 seconds
        // for a ship that never saw a target and 80 for one that did.
        float stays, flees;
    } rows[] = {{Seen::NeverSeen, 34.5f, 35.5f}, {Seen::FoundPreviously, 79.5f, 80.5f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.seen));
        Fighter& f = world.AddFighter({0.0f, 0.0f, 600.0f});
        f.finder->m_currentState = row.seen;
        world.Seconds(row.stays);
        EXPECT_FALSE(f.playlist->IsFleeing());
        world.Seconds(row.flees - row.stays);
        EXPECT_TRUE(f.playlist->IsFleeing());
        // The flag is checked first; the queue gets one more frame to bring the flee instruction
        // to its head.
        world.Frame();
        EXPECT_EQ(f.Head(), f.flee);
    }
}

TEST_F(FighterInstructions, IdleTimeCarriesOverReducedAndASeenTargetKeepsTheShip) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 600.0f});
    f.playlist->m_playlist = {f.orbit};
    // Long enough that the orbit can't run out during the 100 seconds in which the target is seen,
    // so idling resumes only when the target is lost.
    f.orbit->m_maxTimeToOperate = 1000.0f;
    world.Seconds(30.0f);
    f.finder->See(world.playerRecord);
    world.Seconds(100.0f);
    EXPECT_FALSE(f.playlist->IsFleeing()) << "a ship that sees its target never flees from idling";
    f.finder->Lose();
    world.Seconds(0.5f);
    EXPECT_NEAR(f.idle->m_idleTime, 30.0f * 0.33f + 0.5f, 0.1f);
    // The 30 idle seconds carry over as 9.9, and half a second has passed since. Another 80 - 9.9
    // - 1 = 69.1 seconds bring the total to 79.5, just short of the 80 second limit; the last
    // second takes it to 80.5.
    world.Seconds(80.0f - 30.0f * 0.33f - 1.0f);
    EXPECT_FALSE(f.playlist->IsFleeing());
    world.Seconds(1.0f);
    EXPECT_TRUE(f.playlist->IsFleeing());
}

TEST_F(FighterInstructions, AnIdleShipRecentresBeyondTheAreasReach) {
    // With two central points the ship turns back somewhere between 480 and 520 out, with a single
    // one between 700 and 780. The empty list measures from the origin, so 780 is too far there as
    // well. The point at 5000 is never the nearest.
    const struct {
        std::vector<Vector3> points;
        float from;
        bool recentres;
    } rows[] = {{{{0, 0, 0}, {5000, 0, 0}}, 520.0f, true},
                {{{0, 0, 0}, {5000, 0, 0}}, 480.0f, false},
                {{{0, 0, 0}}, 700.0f, false},
                {{{0, 0, 0}}, 780.0f, true},
                {{}, 780.0f, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.points.size() << " points, " << row.from << " out");
        world.mission.centralPoints = row.points;
        Fighter& f = world.AddFighter({0.0f, 0.0f, row.from});
        // Facing the centre: a ship facing away counts as having passed over it.
        f.object->GetTransform().SetRotation(engine::Quaternion::LookRotation(Vector3::Back));
        world.Frame();
        world.Frame();
        EXPECT_EQ(f.idle->m_shouldRecentreAim, row.recentres);
        if (row.recentres) {
            // The ship sits on the positive z axis and its centre is the origin, so a negative z
            // velocity leads back.
            EXPECT_LT(f.movement->GetTargetVelocity().z, 0.0f) << "heads for the centre";
        }
        f.object->SetActive(false);
    }
}

TEST_F(FighterInstructions, TheFirstRunToEndBreaksTheWholeWingsFormation) {
    std::vector<Fighter*> wing = world.AddWing(3, {0.0f, 0.0f, 900.0f});
    world.Frame();
    for (Fighter* f : wing) f->finder->See(world.playerRecord);
    world.Seconds(0.2f);
    for (Fighter* f : wing) EXPECT_EQ(f->Head(), f->attack);
    EXPECT_EQ(wing[0]->wing->GetFighterWing().GetFormationState(), WingState::FormedAttacking);

    int frames = 0;
    // Stops at the first member to leave its attack. The cap of 1800 frames turns a run that never
    // ends into a failed assertion instead of a hang.
    while (wing[0]->Head() == wing[0]->attack && wing[1]->Head() == wing[1]->attack &&
           wing[2]->Head() == wing[2]->attack && frames < 30 * 60) {
        world.Frame();
        ++frames;
    }
    ASSERT_LT(frames, 30 * 60) << "no run ended";
    EXPECT_EQ(wing[0]->wing->GetFighterWing().GetFormationState(), WingState::BreakFormation);
    // The other members notice the broken formation on their own next tick, so they get time to
    // move on before the heads are compared.
    world.Frame();
    world.Frame();
    for (Fighter* f : wing) EXPECT_EQ(f->Head(), f->away) << "every member moved on to the break-away";
}

TEST_F(FighterInstructions, AJoiningMemberFollowsItsLeaderWithHysteresis) {
    const struct {
        float apart;
        bool wasJoining, joining;
    } rows[] = {{100.0f, true, true}, {100.0f, false, false}, {79.0f, true, false}, {121.0f, false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.apart << " apart, was joining " << row.wasJoining);
        std::vector<Fighter*> wing = world.AddWing(2, {0.0f, 0.0f, 900.0f});
        wing[1]->object->GetTransform().SetPosition(wing[0]->Position() + Vector3{row.apart, 0.0f, 0.0f});
        wing[1]->finder->See(world.playerRecord);
        // Sets the earlier decision by hand, so that a single Run shows how it is kept or changed.
        wing[1]->attack->m_isJoiningLeader = row.wasJoining;
        wing[1]->attack->Run();
        EXPECT_EQ(wing[1]->attack->IsJoiningLeader(), row.joining);
        for (Fighter* f : wing) f->object->SetActive(false);
    }
}

TEST_F(FighterInstructions, FiringTimeLimitsARunOnlyWhenSet) {
    const struct {
        float limit;
        bool ended;
    } rows[] = {{4.0f, true}, {0.0f, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.limit);
        // At 450 the ship starts inside the default firing range of 600 but outside the 250 at
        // which it has reached its target.
        Fighter& f = Alone([](Fighter& s) -> NonPlayerShipInstructionBase* { return s.attack; }, {0.0f, 0.0f, 450.0f});
        f.attack->m_maxFiringTime = row.limit;
        f.finder->See(world.playerRecord);
        world.Seconds(4.5f);
        EXPECT_EQ(f.Head() != f.attack, row.ended);
        f.object->SetActive(false);
    }
}

TEST_F(FighterInstructions, LaunchFliesOutClearOfAvoidanceAndCannotBeCancelled) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 600.0f});
    auto* launch = f.object->AddComponent<NonPlayerShipInstructionLaunchFromShip>();
    launch->m_ship = f.ship;
    f.playlist->m_launchInstruction = launch;
    f.playlist->DoLaunch();
    // No frame has run yet: the soft collider is already off when DoLaunch returns.
    EXPECT_FALSE(f.soft->IsSoftColliderEnabled());
    world.Frame();
    EXPECT_EQ(f.Head(), launch);
    // The launch refuses cancelling, so the flight has to wait in line behind it.
    f.playlist->Flee();
    world.Frame();
    EXPECT_EQ(f.Head(), launch) << "a launch finishes before the ship flees";
    // Covers the default launch time of 2 seconds, with the frames already run on top.
    world.Seconds(2.0f);
    EXPECT_TRUE(f.soft->IsSoftColliderEnabled());
    EXPECT_EQ(f.Head(), f.flee);
}

TEST_F(FighterInstructions, ReachRangeWaitsWithoutATargetAndEndsInRange) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 600.0f});
    auto* reach = f.object->AddComponent<NonPlayerShipInstructionReachRange>();
    reach->m_ship = f.ship;
    // The instruction is never queued; its handles are set by hand and Run is called directly.
    reach->m_targetIdentifier = f.finder;
    reach->m_range = 300.0f;
    EXPECT_EQ(reach->Run(), InstructionBaseRunResult::IsStillRunning);
    EXPECT_EQ(f.movement->GetTargetVelocity(), Vector3{}) << "nothing commanded";
    f.finder->See(world.playerRecord);
    EXPECT_EQ(reach->Run(), InstructionBaseRunResult::IsStillRunning);
    EXPECT_LT(f.movement->GetTargetVelocity().z, 0.0f);
    // One unit inside the range of 300, enough to finish.
    f.object->GetTransform().SetPosition({0.0f, 0.0f, 299.0f});
    EXPECT_EQ(reach->Run(), InstructionBaseRunResult::IsFinished);
}

}  // namespace
