/*
 * Runs the fire manager and its pieces together in a small simulated ship and checks starting,
 * spreading, going out, doors, pooling and the values fed to sound and balance. Tests start fires
 * through the manager, advance time with Tick or Run, then read back the manager's state and the
 * counters the test world collects. Many start fires at level -1, which do not spread, so that
 * fire counts stay put while time passes. The timings rest on a fire needing 1 s to reach full
 * strength and 2 s more for its first spread at level 0, so the run lengths are chosen to stop
 * just before or after those moments.
 */
#include "game/crew/fire/OnBoardFireManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/math/SharedRandom.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/ship/rooms/BreachPoint.h"
#include "game/ship/doors/ShipOpenableDoor.h"

using fire_test::FireTestWorld;

namespace {

// The test framework builds a new fixture for each test, so every one begins with its own world
// and no fires or counters from another.
class FireManagerTest : public ::testing::Test {
protected:
    FireTestWorld w;
};

TEST_F(FireManagerTest, AnOutbreakIsAnnouncedOnceAndAFireNextToItSpreadsSilently) {
    EXPECT_TRUE(w.manager->SpawnFire(2, 2, 0));
    EXPECT_EQ(w.outbreaks, 1);
    // Diagonal neighbours count as spreading too.
    EXPECT_TRUE(w.manager->SpawnFire(3, 3, 0));
    EXPECT_EQ(w.outbreaks, 1);
    // A square already burning, off the grid, or not fire-accessible starts nothing.
    EXPECT_FALSE(w.manager->SpawnFire(2, 2, 0));
    EXPECT_FALSE(w.manager->SpawnFire(-1, 0, 0));
    EXPECT_FALSE(w.manager->SpawnFire(5, 0, 0));
    w.Square(0, 0)->m_accessible = false;
    EXPECT_FALSE(w.manager->SpawnFire(0, 0, 0));
    // The force flag wins over m_accessible, which is still false here.
    w.Square(0, 0)->m_forceFireAccessible = true;
    EXPECT_TRUE(w.manager->SpawnFire(0, 0, 0));
    // Square (0,0) lies two squares from (2,2), so it has no burning neighbour and counts as a
    // second outbreak.
    EXPECT_EQ(w.outbreaks, 2);
    EXPECT_EQ(w.manager->GetNumFiresCurrently(), 3);

    // A whole room burning down by spreading raises no further outbreak.
    w.Run(120.0f);
    // All squares of the 5 by 5 grid, including (0,0), which burns because of its force flag.
    EXPECT_EQ(w.manager->GetNumFiresCurrently(), 25);
    EXPECT_EQ(w.outbreaks, 2);
    EXPECT_TRUE(w.userStats.empty());
    EXPECT_TRUE(w.manager->IsRoomOnFire(w.room));
}

TEST_F(FireManagerTest, EachOutbreakNamesTheNearestOfTheCrewAskedThenNotOfAnEarlierOne) {
    CharacterAvatar* nearBoth = w.MakeCharacter("NearBoth", {1, 0, 1}).avatar;
    CharacterAvatar* farAway = w.MakeCharacter("FarAway", {4, 0, 0}).avatar;
    std::vector<CharacterAvatar*> crew{nearBoth, farAway};
    // The crew is captured by reference, so the assignments further down change what the next
    // outbreak is told. The source only appends and relies on GetCrew having emptied the list.
    w.manager->SetCrewSource(
        [&crew](std::vector<CharacterAvatar*>& out) { out.insert(out.end(), crew.begin(), crew.end()); });
    ASSERT_TRUE(w.manager->SpawnFire(0, 0, 0));
    // Measured from the square's centre, NearBoth is about 1.4 away and FarAway 4.
    EXPECT_EQ(w.lastSpotter, nearBoth);
    // Gone from the crew (left the ship, say): the next outbreak, nearer to it still, names the one left.
    crew = {farAway};
    // Two columns from the first fire, so it is an outbreak and not a spread. NearBoth would be
    // about 2.2 away against FarAway's 3.6, so a crew list left over from before would name the
    // wrong one.
    ASSERT_TRUE(w.manager->SpawnFire(2, 3, 0));
    EXPECT_EQ(w.outbreaks, 2);
    EXPECT_EQ(w.lastSpotter, farAway);
    // With nobody to ask, nobody is named.
    crew.clear();
    ASSERT_TRUE(w.manager->SpawnFire(0, 4, 0));
    EXPECT_EQ(w.outbreaks, 3);
    EXPECT_EQ(w.lastSpotter, nullptr);
}

TEST_F(FireManagerTest, ALevelMinusOneFireGrowsToFullStrengthButNeverSpreads) {
    ASSERT_TRUE(w.manager->SpawnFire(2, 2, -1));
    // Far longer than the 3 s a level 0 fire takes to spread, so a single fire at the end means no
    // spreading at all.
    w.Run(60.0f);
    EXPECT_EQ(w.manager->GetNumFiresCurrently(), 1);
    EXPECT_FLOAT_EQ(w.Fire(2, 2)->GetFireAmount(), 1.0f);
}

struct PaceCase {
    int level;
    float expectedSeconds;  // 1 s to full strength, then 2 s per spread at a 1/max(1, min(level, 3)) pace
};

class FireSpreadPace : public ::testing::TestWithParam<PaceCase> {};

// Level 2 spreads at half pace, 1 + 2 * 2 = 5 s, and level 3 at a third, 1 + 2 * 3 = 7 s.
TEST_P(FireSpreadPace, LaterGenerationsSpreadSlowerUpToAThird) {
    FireTestWorld w;
    const PaceCase c = GetParam();
    ASSERT_TRUE(w.manager->SpawnFire(2, 2, c.level));
    float t = 0.0f;
    // The 20 s limit ends the loop if the fire never spreads; the time check below then fails
    // instead of the test hanging.
    while (w.manager->GetNumFiresCurrently() == 1 && t < 20.0f) {
        w.Tick(0.05f);
        t += 0.05f;
    }
    // The tolerance is three ticks of 0.05 s.
    EXPECT_NEAR(t, c.expectedSeconds, 0.15f);
    // The new fire is the next generation, next to its parent.
    OnBoardFirePiece* child = nullptr;
    for (const auto& h : w.manager->GetAllFires())
        if (h.Get() != w.Fire(2, 2)) child = h.Get();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetFireLevel(), c.level + 1);
    const ShipGridSquare* s = child->GetGridSquare();
    // The two offsets add up to 1, so the child is beside its parent and never diagonal to it,
    // although the outbreak check does count diagonals as neighbours.
    EXPECT_EQ(std::abs(s->m_gridX - 2) + std::abs(s->m_gridZ - 2), 1);
}

// Levels 0 and 1 share the lower end of the clamp and levels 3 and 7 the upper end, so both limits
// are covered as well as the step between them.
INSTANTIATE_TEST_SUITE_P(Levels, FireSpreadPace,
                         ::testing::Values(PaceCase{0, 3.0f}, PaceCase{1, 3.0f}, PaceCase{2, 5.0f}, PaceCase{3, 7.0f},
                                           PaceCase{7, 7.0f}));

TEST_F(FireManagerTest, AFireFallingBelowFullStrengthRestartsItsSpreadTimer) {
    ASSERT_TRUE(w.manager->SpawnFire(2, 2, 0));
    w.Run(2.5f);  // full at 1 s, 1.5 s of the 2 s built up
    w.Fire(2, 2)->PartExtinguish(0.5f);
    w.Run(1.0f);  // back to full after 0.5 s, then 0.5 s built up again
    EXPECT_EQ(w.manager->GetNumFiresCurrently(), 1);
    // 0.5 s is built up and 1.5 s is missing, so the spread falls inside this run with 0.2 s to
    // spare.
    w.Run(1.7f);
    EXPECT_EQ(w.manager->GetNumFiresCurrently(), 2);
}

// On a 3 by 1 grid the middle square has two neighbours, both blocked, and the other two
// directions lead off the grid.
TEST(FireManagerWalls, ASpreadWithNowhereToGoStartsNothingAndWaitsAFullPeriod) {
    FireTestWorld w(3, 1);
    w.Square(0, 0)->m_accessible = false;
    w.Square(2, 0)->m_accessible = false;
    ASSERT_TRUE(w.manager->SpawnFire(1, 0, 0));
    w.Run(3.2f);
    EXPECT_EQ(w.manager->GetNumFiresCurrently(), 1);
    // The first period ended at about 3 s without a free square. The timer started over then and
    // holds about 0.2 s, instead of staying full and retrying every tick.
    EXPECT_LT(w.Fire(1, 0)->m_secondarySpawnTimer, 0.5f);
    // A wall that opens up is burnt through on the next full period, not at once.
    w.Square(2, 0)->m_accessible = true;
    // Ends at 4.7 s, before the second period is over at about 5 s; the next run ends at 5.4 s,
    // after it.
    w.Run(1.5f);
    EXPECT_EQ(w.manager->GetNumFiresCurrently(), 1);
    w.Run(0.7f);
    EXPECT_EQ(w.manager->GetNumFiresCurrently(), 2);
}

TEST_F(FireManagerTest, ABreachPutsOutEveryFireInTheRoomAsDecompression) {
    ASSERT_TRUE(w.manager->SpawnFire(0, 0, -1));
    ASSERT_TRUE(w.manager->SpawnFire(4, 4, -1));
    ASSERT_TRUE(w.manager->SpawnFire(4, 0, -1));
    w.Run(1.0f);
    w.Fire(4, 0)->DoExtinguishImmediate();  // already going out: not counted as decompression
    w.air->RegisterBreach(std::make_shared<BreachPoint>(w.room, &w.room->GetTransform(), 1.0f));
    w.Tick(0.1f);
    EXPECT_EQ(w.userStats["FiresExtinguishedViaDecompression"], 2);
    // The fire put out by hand raised neither statistic. Looking it up with count tests that no
    // entry was ever made, not merely that its value is 0.
    EXPECT_EQ(w.userStats.count("FiresExtinguished"), 0u);
    // Extinguished pieces stay listed, and keep their squares, until their removal time has
    // passed.
    for (const auto& h : w.manager->GetAllFires()) EXPECT_EQ(h->GetState(), OnBoardFirePiece::State::Removing);
    w.Run(2.1f);
    EXPECT_EQ(w.manager->GetNumFiresCurrently(), 0);
    EXPECT_TRUE(w.manager->GetAllFires().empty());
    EXPECT_FALSE(w.manager->IsSquareOnFire(0, 0));
}

TEST_F(FireManagerTest, AFireChokesInThinAirAndCountsAsPutOut) {
    ASSERT_TRUE(w.manager->SpawnFire(2, 2, -1));
    w.Run(1.0f);
    w.air->SetCurrentRoomVolume(0.0f);  // loses 1 per second, grows 1 per second: holds
    w.Run(1.0f);
    EXPECT_EQ(w.Fire(2, 2)->GetState(), OnBoardFirePiece::State::Active);
    // Now it loses 2 and grows 1 per second, a net loss of 1, so a full fire is gone after 1 s and
    // this 1.2 s run is enough.
    w.Fire(2, 2)->m_fireDecreaseOxygenSpeed = 2.0f;
    w.Run(1.2f);
    EXPECT_EQ(w.Fire(2, 2)->GetState(), OnBoardFirePiece::State::Removing);
    // Choking counts under the ordinary statistic, unlike a breach.
    EXPECT_EQ(w.userStats["FiresExtinguished"], 1);
}

TEST_F(FireManagerTest, ABurningSquareHoldsItsDoorOpenUntilTheTickAfterItGoesOut) {
    ShipOpenableDoor* door = w.runtime.CreateGameObject("Door", nullptr, w.ship)->AddComponent<ShipOpenableDoor>();
    w.Square(1, 1)->m_relatedDoor = door;
    ASSERT_TRUE(w.manager->SpawnFire(1, 1, -1));
    w.Tick(0.1f);
    EXPECT_EQ(door->GetOpenRequests(), 1);
    w.Run(1.0f);
    EXPECT_EQ(door->GetOpenRequests(), 1);  // one request, however long it burns
    w.Fire(1, 1)->DoExtinguishImmediate();
    w.Tick(0.1f);
    EXPECT_EQ(w.Fire(1, 1)->GetState(), OnBoardFirePiece::State::Removing);
    // The tick that moves the fire to Removing still holds the door; the request is dropped in the
    // following one.
    EXPECT_EQ(door->GetOpenRequests(), 1);
    w.Tick(0.1f);
    EXPECT_EQ(door->GetOpenRequests(), 0);
    w.Run(2.5f);
    EXPECT_FALSE(w.manager->IsSquareOnFire(1, 1));
    // Clearing the piece releases the door again, and the count must stay at 0 and not drop below
    // it.
    EXPECT_EQ(door->GetOpenRequests(), 0);
}

TEST_F(FireManagerTest, LockingTheDoorOfABurningSquarePutsTheFireOut) {
    ShipOpenableDoor* door = w.runtime.CreateGameObject("Door", nullptr, w.ship)->AddComponent<ShipOpenableDoor>();
    w.Square(1, 1)->m_relatedDoor = door;
    // Starting by grid coordinates does not look at the door, unlike the start by position used at
    // the end of this test.
    ASSERT_TRUE(w.manager->SpawnFire(1, 1, -1));
    w.Run(1.0f);
    door->SetLocked(true);
    w.Tick(0.1f);
    EXPECT_EQ(w.Fire(1, 1)->GetState(), OnBoardFirePiece::State::Removing);
    EXPECT_LE(w.Fire(1, 1)->GetFireAmount(), 0.0f);
    // A fire ended by a locked door counts as put out, and once only.
    EXPECT_EQ(w.userStats["FiresExtinguished"], 1);
    w.Run(2.5f);
    EXPECT_EQ(door->GetOpenRequests(), 0);
    // A point start on a closed door's square starts nothing; on an open one it does.
    w.manager->SpawnFire(w.Square(1, 1)->m_shipLocalCentrePosition);
    EXPECT_FALSE(w.manager->IsSquareOnFire(1, 1));
    door->SetLocked(false);
    door->m_open = true;
    w.manager->SpawnFire(w.Square(1, 1)->m_shipLocalCentrePosition);
    EXPECT_TRUE(w.manager->IsSquareOnFire(1, 1));
}

TEST_F(FireManagerTest, OnlyTheHitThatPutsAFireOutCounts) {
    ASSERT_TRUE(w.manager->SpawnFire(2, 2, -1));
    w.Run(1.0f);
    OnBoardFirePiece* fire = w.Fire(2, 2);
    // 1.0 - 0.6 leaves 0.4, so the fire still burns. The second hit takes it below zero and is the
    // one that returns true.
    EXPECT_FALSE(fire->PartExtinguish(0.6f));
    EXPECT_TRUE(fire->IsOnFire());
    EXPECT_TRUE(fire->PartExtinguish(0.6f));
    // Out but still on its square for the removal time: later hits never count again.
    EXPECT_FALSE(fire->PartExtinguish(0.6f));
    w.Tick(0.1f);
    EXPECT_FALSE(fire->PartExtinguish(0.6f));
    EXPECT_EQ(fire->GetState(), OnBoardFirePiece::State::Removing);
}

TEST_F(FireManagerTest, SpreadDirectionsAreAShuffleOfAllFourAndEveryOrderTurnsUp) {
    // A fixed seed makes the 400 draws the same on every run, so the test cannot fail by chance on
    // one run and pass on the next.
    engine::SharedRandom::InitState(1234);
    std::set<std::vector<int32_t>> orders;
    for (int i = 0; i < 400; ++i) {
        ASSERT_TRUE(w.manager->SpawnFire(2, 2, 0));
        const auto& shuffled = w.Fire(2, 2)->GetRandomOrder();
        // Copied, because the piece goes back to the pool at the end of the round and is set up
        // again in the next.
        std::vector<int32_t> order(shuffled.begin(), shuffled.end());
        std::vector<int32_t> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int32_t>{0, 1, 2, 3}));
        orders.insert(order);
        // Frees the square; otherwise the next SpawnFire on it would return false.
        w.manager->RemoveFire(2, 2);
    }
    // Four directions have 4 * 3 * 2 * 1 = 24 orders. With even odds, the chance that 400 draws
    // miss one is about one in a million.
    EXPECT_EQ(orders.size(), 24u);
}

TEST_F(FireManagerTest, ClearedPiecesGoBackToThePoolAndAreUsedAgain) {
    ASSERT_TRUE(w.manager->SpawnFire(2, 2, -1));
    engine::GameObject* first = &w.Fire(2, 2)->GetGameObject();
    EXPECT_EQ(first->GetParent(), &w.manager->GetGameObject());
    EXPECT_EQ(first->GetTransform().GetLocalPosition(), (engine::Vector3{2, 0, 2}));
    w.Fire(2, 2)->DoExtinguishImmediate();
    w.Run(2.5f);
    EXPECT_FALSE(w.manager->IsSquareOnFire(2, 2));
    EXPECT_EQ(w.pools->GetPoolCount(w.fireTemplate), 1);
    EXPECT_FALSE(first->GetActiveSelf());

    ASSERT_TRUE(w.manager->SpawnFire(1, 1, 0));
    // The same object comes back, and the checks after it show that SetUp cleared the state left
    // from its first fire.
    EXPECT_EQ(&w.Fire(1, 1)->GetGameObject(), first);
    EXPECT_EQ(w.Fire(1, 1)->GetState(), OnBoardFirePiece::State::Active);
    EXPECT_FLOAT_EQ(w.Fire(1, 1)->GetFireAmount(), 0.0f);
    ASSERT_TRUE(w.manager->SpawnFire(3, 3, 0));
    // The first object is in use at (1,1), so the pool had to make a second one.
    EXPECT_EQ(w.pools->GetAllCount(w.fireTemplate), 2);

    // Switching the manager off clears every square and hands every piece back once.
    w.manager->SetEnabled(false);
    EXPECT_EQ(w.manager->GetNumFiresCurrently(), 0);
    EXPECT_TRUE(w.manager->GetAllFires().empty());
    EXPECT_FALSE(w.manager->IsSquareOnFire(1, 1));
    // Both objects are waiting again; a piece handed back twice or lost would show up as a
    // different count.
    EXPECT_EQ(w.pools->GetPoolCount(w.fireTemplate), 2);
    w.pools->ClearAllPools();
    EXPECT_EQ(w.pools->GetAllCount(w.fireTemplate), 0);
}

TEST_F(FireManagerTest, AreaQueriesAreClippedToTheGridAndTheNearestFireIsFound) {
    ASSERT_TRUE(w.manager->SpawnFire(4, 4, -1));
    // Radius 2 around (2,2) covers 0 to 4 on both axes and just reaches the fire at (4,4). Around
    // (1,1) it ends at 3 and misses it.
    EXPECT_TRUE(w.manager->IsAreaOnFire(2, 2, 2));
    EXPECT_FALSE(w.manager->IsAreaOnFire(1, 1, 2));
    EXPECT_TRUE(w.manager->IsAreaOnFire(6, 6, 2));  // off the grid, the block is clipped
    EXPECT_EQ(w.manager->GetFireAt(0, 0), nullptr);
}

TEST_F(FireManagerTest, TheFireLoopAndBalanceFollowTheBlazingFires) {
    // Three fires against a maximum of 2 would give 1.5, so the full level checked below also
    // shows the clamp.
    w.manager->m_fireAudioMax = 2.0f;
    ASSERT_TRUE(w.manager->SpawnFire(0, 0, -1));
    ASSERT_TRUE(w.manager->SpawnFire(4, 4, -1));
    ASSERT_TRUE(w.manager->SpawnFire(0, 4, -1));
    w.Tick(0.1f);
    EXPECT_EQ(w.manager->GetFireAudioCurrent(), 0.0f);  // smouldering fires are not blazing yet
    w.Run(1.0f);
    EXPECT_FLOAT_EQ(w.manager->GetFireAudioCurrent(), 1.0f);
    // Balance divides by a fixed 10 and ignores m_fireAudioMax, so three blazing fires give 0.3
    // while the sound is already at full.
    EXPECT_FLOAT_EQ(w.manager->GetBalanceDifficulty(), 0.3f);
    EXPECT_EQ(w.manager->GetFireCount(), 3);
    EXPECT_EQ(w.manager->GetPreviousFireCount(), 3);
}

}  // namespace
