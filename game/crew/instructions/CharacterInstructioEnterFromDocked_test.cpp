/*
 * Tests two ways of stepping aboard from a docked point, one delayed by place in the group and one
 * by a single given delay. The fixture locks the character's movement first, so finding it in the
 * default mode at the end shows that the entrance released it. The runner is ticked by hand after
 * each quarter-second step.
 */
#include "game/crew/instructions/CharacterInstructioEnterFromDocked.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/crew/instructions/CharacterInstructionAwayTeamSpawnEntrance.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"

using fire_test::FireTestWorld;
using Mode = CharacterMovementController::MovementMode;

namespace {

class EnterFromDocked : public ::testing::Test {
protected:
    EnterFromDocked() : c(w.MakeCharacter("Boarder", {0, 0, 0})) { c.movement->LockMovement(nullptr, nullptr); }
    // Quarter-second ticks until idle; answers how many it took.
    int TicksToIdle() {
        int ticks = 0;
        // The cap of 100 ticks, 25 seconds, turns an entrance that never ends into a failed
        // expectation instead of a hang.
        while (!c.runner->IsIdle() && ticks < 100) {
            w.runtime.StepFrames(1, 0.25);
            c.runner->Tick();
            ++ticks;
        }
        return ticks;
    }
    // The walk goes from x = 3 to x = 1, so a falling value means the character is on its way.
    float X() const { return c.avatar->GetPositionConverter()->GetShipLocalPosition().x; }
    FireTestWorld w;
    FireTestWorld::Character& c;
};

TEST_F(EnterFromDocked, WaitsLongerTheLaterItsPlaceInTheGroupThenStepsOnAndIsFree) {
    c.runner->QueueAction(std::make_shared<CharacterInstructioEnterFromDocked>(
                              c.avatar, 2, engine::Vector3{1, 0, 0}, engine::Vector3{3, 0, 0},
                              engine::Quaternion::Identity, engine::Quaternion::Identity, 0.5f, 0.25f),
                          false);
    // 0.5 + 2 x 0.25 = 1 s of waiting at the docked point, then the walk over.
    for (int i = 0; i < 4; ++i) {
        w.runtime.StepFrames(1, 0.25);
        c.runner->Tick();
    }
    // Four ticks bring the timer to exactly 1.0, but each of them still only waited.
    EXPECT_NEAR(X(), 3.0f, 1e-4f);
    w.runtime.StepFrames(1, 0.25);
    c.runner->Tick();
    // The fifth tick finds the delay used up and takes the first step.
    EXPECT_LT(X(), 3.0f);
    EXPECT_LT(TicksToIdle(), 100);
    EXPECT_NEAR(X(), 1.0f, 0.25f);
    EXPECT_EQ(c.movement->GetCurrentMovementMode(), Mode::DefaultOnboardShip);
}

TEST_F(EnterFromDocked, TheAwayTeamEntranceWaitsItsDelayAndRestoresTheFastLocalFlag) {
    PositionConverter* converter = c.avatar->GetPositionConverter();
    // Switched on beforehand, so the test can tell the flag being restored from it never having
    // been set.
    converter->SetCanAssumeFastLocal(true);
    c.runner->QueueAction(std::make_shared<CharacterInstructionAwayTeamSpawnEntrance>(
                              c.avatar, engine::Vector3{1, 0, 0}, engine::Vector3{3, 0, 0},
                              engine::Quaternion::Identity, engine::Quaternion::Identity, 0.5f),
                          false);
    w.runtime.StepFrames(1, 0.25);
    c.runner->Tick();
    // The flag is off while the entrance runs and must come back only when it is over.
    EXPECT_FALSE(converter->CanAssumeFastLocal());
    EXPECT_LT(TicksToIdle(), 100);
    EXPECT_TRUE(converter->CanAssumeFastLocal());
    EXPECT_EQ(c.movement->GetCurrentMovementMode(), Mode::DefaultOnboardShip);
}

}  // namespace
