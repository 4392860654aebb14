/*
 * Puts whole fighters into a test world and checks how playlist, runner, hull, target record and
 * registry act on one another. A test changes one input directly, such as the target finder, the
 * hull or the clock, and then runs frames, because the playlist's state and the behaviour at the
 * head of the queue may follow at different times. Where the order of behaviours matters, logged
 * steps replace the real ones and write their ids to the fixture's `started` list. Tests that need
 * no frames call the ship or the registry straight away.
 */
#include "game/combat/npc/NonPlayerShip.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/combat/balance/BalanceReactionInfluencer.h"
#include "game/combat/npc/testing/NonPlayerShipTestWorld.h"

namespace {

using npc_test::Fighter;
using State = NonPlayerShipStandardAIPlaylist::CurrentState;

// A playlist entry that notes each start in a shared log and finishes after a few frames.
class LoggedStep : public NonPlayerShipInstructionBase {
public:
    bool CanCancel() override { return cancellable; }
    void DoBegin() override {
        // `log` has no default target and is not checked here, so a test must set it before the
        // step is queued.
        log->push_back(id);
        // The rotation comes back to the same step object, so the count has to start afresh or the
        // second round would finish on its first run.
        frames = 0;
    }
    void DoCancel() override { ++cancels; }
    void DoFinish() override {}
    InstructionBaseRunResult Run() override {
        // The count goes up before the comparison: with a length of 2 the first run answers still
        // running and the second finished.
        return ++frames >= length ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
    }
    std::vector<int>* log = nullptr;
    int id = 0;
    int length = 2;
    int frames = 0;
    int cancels = 0;
    bool cancellable = true;
    bool blocksTricks = false;
    bool IsBlockingTricks() const override { return blocksTricks; }
};

class Ships : public ::testing::Test {
protected:
    // Replaces the fighter's rotation with three logged entries.
    std::vector<LoggedStep*> LogPlaylist(Fighter& f) {
        std::vector<LoggedStep*> steps;
        // The fighter's own entries go first, so that ids 0 to 2 equal the playlist positions and
        // the log can be compared with GetPlaylistPosition().
        f.playlist->m_playlist.clear();
        for (int i = 0; i < 3; ++i) {
            LoggedStep* step = f.object->AddComponent<LoggedStep>();
            step->log = &started;
            step->id = i;
            steps.push_back(step);
            f.playlist->m_playlist.push_back(step);
        }
        return steps;
    }
    InstructionBase* Idle(const Fighter& f) const { return f.idle; }

    npc_test::World world;
    std::vector<int> started;
};

TEST_F(Ships, AWingOfThreeSpawnsAndIdlesInFormation) {
    std::vector<Fighter*> wing = world.AddWing(3, {0.0f, 0.0f, 400.0f});
    world.Seconds(1.0f);
    for (size_t i = 0; i < wing.size(); ++i) {
        EXPECT_EQ(wing[i]->playlist->GetState(), State::Idle);
        EXPECT_EQ(wing[i]->Head(), Idle(*wing[i]));
        EXPECT_EQ(wing[i]->wing->GetIndex(), static_cast<int>(i));
    }
    EXPECT_EQ(wing[0]->wing->GetFighterWing().GetLeadMember(), wing[0]->wing);
    // The followers close on their leader rather than drift off on their own.
    const float before = (wing[2]->Position() - wing[0]->Position()).Magnitude();
    world.Seconds(4.0f);
    EXPECT_GT(wing[2]->movement->GetTargetVelocity().Magnitude(), 0.0f);
    // One unit of slack lets a follower shift about its place; drifting apart for four seconds
    // would exceed it.
    EXPECT_LE((wing[2]->Position() - wing[0]->Position()).Magnitude(), before + 1.0f);
    EXPECT_EQ(world.targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam).size(), 3u)
        << "each active ship registers its record";
}

TEST_F(Ships, WithATargetThePlaylistRotatesAndResumesAfterADetourThroughIdle) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 500.0f});
    LogPlaylist(f);
    world.Frame();
    f.finder->See(world.playerRecord);
    world.Seconds(0.5f);
    EXPECT_EQ(f.playlist->GetState(), State::FollowingPlaylist);
    world.Seconds(0.3f);
    ASSERT_GE(started.size(), 4u);
    // Three entries are followed by 0 again, which shows the wrap at the end of the list.
    EXPECT_EQ(std::vector<int>(started.begin(), started.begin() + 4), (std::vector<int>{0, 1, 2, 0}));

    // Lost target: back to idle; a new one continues after the last entry queued.
    f.finder->Lose();
    world.Frame();
    EXPECT_EQ(f.playlist->GetState(), State::Idle);
    // The position names the entry to be queued next, not the one running, and must survive the
    // spell in idle.
    const int next = f.playlist->GetPlaylistPosition();
    world.Frame();
    EXPECT_EQ(f.Head(), Idle(f)) << "the running entry is cancelled by the idle step";
    // Emptied so that the front of the log is the first start after the target returns.
    started.clear();
    f.finder->See(world.playerRecord);
    world.Seconds(0.2f);
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.front(), next);
}

TEST_F(Ships, AnEmptyPlaylistLeavesAShipWithATargetIdle) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 500.0f});
    f.playlist->m_playlist.clear();
    f.finder->See(world.playerRecord);
    world.Seconds(0.5f);
    // The state follows the target, not the queue: with nothing to queue the ship counts as
    // following its playlist while the idle behaviour still runs.
    EXPECT_EQ(f.playlist->GetState(), State::FollowingPlaylist);
    EXPECT_EQ(f.Head(), Idle(f));
    EXPECT_EQ(f.playlist->GetPlaylistPosition(), 0);
}

TEST_F(Ships, ExpiryMakesTheShipFleeOnlyWhenSetAndTheTimerKeepsItsValue) {
    Fighter& never = world.AddFighter({0.0f, 0.0f, 300.0f});
    // Fleeing from idle is switched off on both ships, so that expiry is the only cause left to
    // test.
    never.idle->m_canFlee = false;
    // Zero turns expiry off; by the end of the test this ship has lived about 65 s without
    // fleeing.
    never.playlist->m_expiryTime = 0.0f;
    Fighter& expiring = world.AddFighter({0.0f, 0.0f, -300.0f});
    expiring.idle->m_canFlee = false;
    expiring.playlist->m_expiryTime = 5.0f;
    world.Seconds(4.9f);
    EXPECT_EQ(expiring.playlist->GetState(), State::Idle);
    // Takes the age from 4.9 to about 5.2 s, across the limit of 5.
    world.Seconds(0.3f);
    EXPECT_TRUE(expiring.playlist->IsFleeing());
    const float timer = expiring.playlist->GetActiveTimer();
    // Read while it is still on its way out: far enough away, a fleeing ship is removed.
    const engine::Handle<NonPlayerShipStandardAIPlaylist> fleeing(expiring.playlist);
    world.Seconds(3.0f);
    ASSERT_NE(fleeing.Get(), nullptr);
    EXPECT_FLOAT_EQ(fleeing.Get()->GetActiveTimer(), timer) << "the timer stands still while fleeing";
    world.Seconds(57.0f);
    EXPECT_FALSE(never.playlist->IsFleeing());
}

TEST_F(Ships, DestructionIsFinalAndWaitsForAnUncancellableBehaviour) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 500.0f});
    LoggedStep* docked = f.object->AddComponent<LoggedStep>();
    docked->log = &started;
    docked->id = 7;
    docked->length = 10;
    docked->cancellable = false;
    // One frame first, so that the playlist has started and hears of the hull's end as it happens.
    world.Frame();
    f.runner->QueueAction(docked->AsQueued(), true);
    world.Frame();
    EXPECT_EQ(f.Head(), docked);

    f.hull->Kill();
    f.playlist->Flee();
    EXPECT_TRUE(f.playlist->IsDestroyed()) << "Flee leaves a destroyed ship destroyed";
    world.Frame();
    EXPECT_EQ(f.Head(), docked) << "an uncancellable behaviour finishes first";
    // Time enough for the rest of the ten runs, after which the destruction takes the head of the
    // queue.
    world.Seconds(0.4f);
    EXPECT_EQ(f.Head(), f.destroy);
    // The step came to its own end and was not cut short.
    EXPECT_EQ(docked->cancels, 0);
}

TEST_F(Ships, AShipDestroyedBeforeItsFirstFrameIsDestroyedOnceItStarts) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 500.0f});
    f.hull->Kill();
    world.Frame();
    EXPECT_TRUE(f.playlist->IsDestroyed()) << "the destruction came before the playlist listened";
    world.Seconds(0.2f);
    EXPECT_EQ(f.Head(), f.destroy);

    // The counterpart: the check made at the start must not condemn a ship whose hull is intact.
    Fighter& whole = world.AddFighter({50.0f, 0.0f, 500.0f});
    world.Frame();
    EXPECT_FALSE(whole.playlist->IsDestroyed()) << "a whole hull starts as it should";
}

TEST_F(Ships, ATrickWaitsForACancellableBehaviourThatAllowsIt) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 500.0f});
    // Keeps the playlist out of the queue, so that the step below is the only behaviour the runner
    // holds.
    f.usePlaylist = false;
    EXPECT_TRUE(NonPlayerShipInstructionBase::AllowsTrick(*f.runner)) << "nothing running";
    LoggedStep* step = f.object->AddComponent<LoggedStep>();
    step->log = &started;
    f.runner->QueueAction(step->AsQueued(), true);
    const struct {
        bool cancellable, blocks, allowed;
    } rows[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const auto& row : rows) {
        // The flags change on the step already queued, so the answer has to be read from it at
        // each call and not remembered from when it was queued.
        step->cancellable = row.cancellable;
        step->blocksTricks = row.blocks;
        EXPECT_EQ(NonPlayerShipInstructionBase::AllowsTrick(*f.runner), row.allowed);
    }
}

TEST_F(Ships, TheDifficultyFeedWeighsHealthTagAndAttack) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 500.0f});
    BalanceReactionInfluencer* influencer = f.object->AddComponent<BalanceReactionInfluencer>();
    f.ship->m_balanaceInfluencer = influencer;
    const struct {
        TargetIdentifier::TargetType team;
        bool tagged;
        float health, modifier, fed;
    } rows[] = {
        {TargetIdentifier::TargetType::EnemyTeam, false, 1.0f, 0.0f, 1.0f},
        {TargetIdentifier::TargetType::EnemyTeam, true, 1.0f, 0.0f, 1.0f},
        {TargetIdentifier::TargetType::EnemyTeam, true, 0.4f, 0.0f, 0.4f},
        {TargetIdentifier::TargetType::EnemyTeam, true, 0.1f, 0.75f, 0.85f},
        {TargetIdentifier::TargetType::EnemyTeam, false, 0.0f, 0.0f, 0.5f},
        {TargetIdentifier::TargetType::PlayerTeam, false, 0.4f, 0.75f, 0.6f},
    };
    // A tagged enemy feeds health plus modifier: 0.1 + 0.75 = 0.85. An untagged one with an empty
    // hull still feeds 0.5. The player's side feeds the health lost, 1 - 0.4 = 0.6, and the
    // modifier leaves no mark on it.
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "health " << row.health << " tagged " << row.tagged);
        f.record->m_targetType = row.team;
        // Set in every row, as the tag column would otherwise mean nothing.
        f.record->m_requiresTag = true;
        f.record->GetTaggableItem().m_tagged = row.tagged;
        f.hull->health = row.health;
        f.ship->SetDifficultyModifier(row.modifier);
        f.ship->Tick();
        EXPECT_NEAR(influencer->GetDifficultyValue(), row.fed, 1e-6f);
    }
    f.ship->m_targetIdentifier.Reset();
    // Changed so that a fresh feed would show: by the last row's sum it would be 1 - 0.2 = 0.8.
    // The 0.6 is that row's value, still standing.
    f.hull->health = 0.2f;
    f.ship->Tick();
    EXPECT_NEAR(influencer->GetDifficultyValue(), 0.6f, 1e-6f) << "no record: nothing fed";
}

TEST_F(Ships, AShipAwayTooLongIsGoneWhenItsAreaIsShownAgain) {
    const struct {
        float away;
        bool expires, survives;
    } rows[] = {{29.0f, true, true}, {31.0f, true, false}, {31.0f, false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.away << " s away, expiry " << row.expires);
        // A new fighter for each row, since an expired one is gone for good.
        Fighter& f = world.AddFighter({0.0f, 0.0f, 500.0f});
        f.ship->m_doAreaExpiry = row.expires;
        world.Frame();
        f.object->SetActive(false);  // its area is hidden
        // Moves the clock by hand while the ship is inactive, in place of running half a minute of
        // frames. 29 and 31 s bracket the limit.
        world.runtime.GetTime().time += row.away;
        f.object->SetActive(true);
        world.Frame();
        EXPECT_EQ(f.Alive(), row.survives);
    }
}

TEST_F(Ships, AHiddenShipLeavesTheRegistryAndComesBack) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 500.0f});
    // A reference to the registry's live list, fetched once: the checks below see each change at
    // once, with no frame run between.
    const auto& enemies = world.targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
    EXPECT_EQ(enemies.size(), 1u);
    f.object->SetActive(false);
    EXPECT_TRUE(enemies.empty());
    EXPECT_TRUE(f.ship->m_hasExitedArea);
    f.object->SetActive(true);
    EXPECT_EQ(enemies.size(), 1u);
}

}  // namespace
