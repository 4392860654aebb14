/*
 * Starts the character at the same place under five seeds and checks that it picks a neighbouring
 * square and that the walk comes to an end.
 */
#include "game/crew/idle/CharacterInstructionDoIdleAvoid.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/math/SharedRandom.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/frame/core/InstructionRunner.h"

using fire_test::FireTestWorld;

namespace {

TEST(IdleAvoid, StepsAsideToAFreeNeighbouringSquareAndStopsThere) {
    FireTestWorld w;
    FireTestWorld::Character& c = w.MakeCharacter("Idler", {2, 0, 2});
    for (int seed = 1; seed <= 5; ++seed) {
        engine::SharedRandom::InitState(seed);
        // The previous round left it on another square, so it is put back before choosing again.
        c.avatar->GetPositionConverter()->SetByShipLocalPosition({2, 0, 2});
        auto avoid = std::make_shared<CharacterInstructionDoIdleAvoid>(c.avatar, w.grid);
        c.runner->QueueAction(avoid, true);
        c.runner->Tick();
        ShipGridSquare* target = avoid->GetTargetSquare();
        ASSERT_NE(target, nullptr);
        const int dx = std::abs(target->m_gridX - 2);
        const int dz = std::abs(target->m_gridZ - 2);
        // Diagonals count as neighbours: (3,1) gives 1 and 1 and passes, while staying on (2,2)
        // gives a sum of 0 and fails.
        EXPECT_TRUE(dx <= 1 && dz <= 1 && dx + dz > 0) << target->m_gridX << "," << target->m_gridZ;
        // At most 200 steps of 0.1, so a walk that never ends fails the check below instead of
        // hanging the test.
        for (int i = 0; i < 200 && !c.runner->IsIdle(); ++i) {
            w.runtime.StepFrames(1, 0.1);
            c.runner->Tick();
        }
        EXPECT_TRUE(c.runner->IsIdle());
    }
}

}  // namespace
