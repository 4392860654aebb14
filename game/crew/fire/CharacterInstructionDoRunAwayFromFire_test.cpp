/*
 * Checks which square a burning character runs to and when it stops. Each case queues the order on
 * a real runner and ticks once, which begins the order and chooses the target. The cover and sight
 * lists are set by hand, so spawned fires alone decide the choice.
 */
#include "game/crew/fire/CharacterInstructionDoRunAwayFromFire.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/SharedRandom.h"
#include "game/crew/testing/FireTestWorld.h"

using fire_test::FireTestWorld;

namespace {

// A 9 x 1 corridor: the character burns on square 4; cover from there lies at squares 0, 1 and 8.
class RunAwayTest : public ::testing::Test {
protected:
    RunAwayTest() : w(9, 1), c(w.MakeCharacter("Burning", {4, 0, 0})) {
        // The square is drawn at random, so a fixed seed keeps the runs repeatable.
        engine::SharedRandom::InitState(7);
        ShipGridSquare* here = w.Square(4, 0);
        here->m_goodCoverFromThisPositions = {{0, 0}, {1, 0}, {8, 0}};
        here->m_lineOfSightToThisPositions = {{3, 0}, {5, 0}};
        // Sets the flag directly instead of spending five seconds in contact.
        c.fire->m_isOnFire = true;
    }
    std::shared_ptr<CharacterInstructionDoRunAwayFromFire> RunAway() {
        auto run = std::make_shared<CharacterInstructionDoRunAwayFromFire>(c.avatar, w.manager);
        c.runner->QueueAction(run, true);
        c.runner->Tick();
        return run;
    }
    FireTestWorld w;
    FireTestWorld::Character& c;
};

TEST_F(RunAwayTest, ItRunsToCoverWithNoFireWithinTwoSquares) {
    ASSERT_TRUE(w.manager->SpawnFire(2, 0, -1));  // rules out cover at 0 and 1
    for (int attempt = 0; attempt < 8; ++attempt) {
        auto run = RunAway();
        ASSERT_NE(run->GetTargetSquare(), nullptr);
        EXPECT_EQ(run->GetTargetSquare()->m_gridX, 8);
    }
}

TEST_F(RunAwayTest, WithNoCoverFreeOfFireItTakesASquareInSight) {
    ASSERT_TRUE(w.manager->SpawnFire(1, 0, -1));
    // The fire at 7 rules out cover at 8, as the one at 1 does for 0 and 1.
    ASSERT_TRUE(w.manager->SpawnFire(7, 0, -1));
    auto run = RunAway();
    ASSERT_NE(run->GetTargetSquare(), nullptr);
    const int x = run->GetTargetSquare()->m_gridX;
    EXPECT_TRUE(x == 3 || x == 5) << x;
}

TEST_F(RunAwayTest, ItRunsOnlyWhileItBurns) {
    auto run = RunAway();
    EXPECT_FALSE(c.runner->IsIdle());
    c.fire->DoExtinguishImmediate();
    c.runner->Tick();
    EXPECT_TRUE(c.runner->IsIdle());
}

}  // namespace
