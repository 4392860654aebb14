/*
 * Tests the choice of cover and the two ways to stop at once, in a corridor where the cover
 * squares are set by hand. The choice is checked on instructions that are only constructed; the
 * stops go through the runner.
 */
#include "game/crew/idle/CharacterInstructionDoRunAwayFromEnemy.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/frame/core/InstructionRunner.h"

using fire_test::FireTestWorld;

namespace {

// A 9 x 1 corridor: the enemy stands on square 8, cover from there lies at squares 0 and 1.
class RunAwayFromEnemy : public ::testing::Test {
protected:
    // The world is built before the character is made from it, which relies on the order in which
    // the two members are declared.
    RunAwayFromEnemy() : w(9, 1), c(w.MakeCharacter("Passenger", {4, 0, 0})) {
        engine::SharedRandom::InitState(5);
        engine::GameObject* boarder = w.runtime.CreateGameObject("Boarder");
        boarder->GetTransform().SetPosition({8, 0, 0});
        enemy = boarder->AddComponent<OnBoardTarget>();
        w.Square(8, 0)->m_goodCoverFromThisPositions = {{0, 0}, {1, 0}};
    }
    FireTestWorld w;
    FireTestWorld::Character& c;
    OnBoardTarget* enemy = nullptr;
};

TEST_F(RunAwayFromEnemy, ItHeadsForCoverFromTheEnemysSquare) {
    // The square is drawn at random, so several draws are checked; each must be square 0 or 1.
    for (int attempt = 0; attempt < 6; ++attempt) {
        CharacterInstructionDoRunAwayFromEnemy flee(c.avatar, enemy, w.grid);
        ASSERT_NE(flee.GetTargetSquare(), nullptr);
        EXPECT_LE(flee.GetTargetSquare()->m_gridX, 1);
    }
}

TEST_F(RunAwayFromEnemy, WithNoCoverOrNoEnemyItStopsAtOnce) {
    w.Square(8, 0)->m_goodCoverFromThisPositions.clear();
    c.runner->QueueAction(std::make_shared<CharacterInstructionDoRunAwayFromEnemy>(c.avatar, enemy, w.grid), true);
    c.runner->Tick();
    EXPECT_TRUE(c.runner->IsIdle());

    // Cover is put back so that a target exists and only the missing enemy can end the second run.
    w.Square(8, 0)->m_goodCoverFromThisPositions = {{0, 0}};
    c.runner->QueueAction(std::make_shared<CharacterInstructionDoRunAwayFromEnemy>(c.avatar, enemy, w.grid), true);
    // Destroyed after the instruction was constructed, so the cover is already chosen when the
    // enemy goes.
    w.runtime.DestroyImmediate(&enemy->GetGameObject());
    c.runner->Tick();
    EXPECT_TRUE(c.runner->IsIdle());
}

}  // namespace
