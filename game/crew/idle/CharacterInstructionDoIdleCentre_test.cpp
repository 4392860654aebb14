/*
 * Checks when the idle sidestep goes on and when it ends, by queueing the instruction on a
 * character's runner and watching whether the runner falls idle. The parameterised test begins off
 * the centre, then moves the character by hand to each placement and ticks once more. The plain
 * test begins within the threshold and expects the end on the first tick.
 */
#include "game/crew/idle/CharacterInstructionDoIdleCentre.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"

using fire_test::FireTestWorld;

namespace {

// The sidestep itself moves the navigation agent, which this world has none of; the character is
// placed by hand instead.
struct Placement {
    const char* name;
    engine::Vector3 movedTo;
};

class IdleCentreSidestep : public ::testing::TestWithParam<Placement> {};

TEST_P(IdleCentreSidestep, KeepsSidesteppingUntilOnTheCentreOrOffItsSquare) {
    FireTestWorld w;
    // 0.4 and 0.3 off the centre at (2, 2) make a distance of 0.5, well above the threshold of
    // 0.2, so there is a sidestep to do.
    FireTestWorld::Character& c = w.MakeCharacter("Idler", {2.4f, 0, 2.3f});
    PositionConverter* pc = c.avatar->GetPositionConverter();
    c.runner->QueueAction(std::make_shared<CharacterInstructionDoIdleCentre>(c.avatar, w.grid), true);
    w.runtime.StepFrames(1, 0.05);
    c.runner->Tick();
    c.runner->Tick();
    EXPECT_FALSE(c.runner->IsIdle());
    pc->SetByShipLocalPosition(GetParam().movedTo);
    c.runner->Tick();
    EXPECT_TRUE(c.runner->IsIdle());
}

// The first placement is about 0.11 from the centre, inside 0.2; the second has left the starting
// square, which ends the sidestep too.
INSTANTIATE_TEST_SUITE_P(Placements, IdleCentreSidestep,
                         ::testing::Values(Placement{"OnTheCentre", {2.1f, 0, 2.05f}},
                                           Placement{"OnAnotherSquare", {3.1f, 0, 2.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IdleCentre, OneAlreadyAtTheCentreIsDoneAtOnce) {
    FireTestWorld w;
    FireTestWorld::Character& c = w.MakeCharacter("Idler", {2.05f, 0, 2});
    c.runner->QueueAction(std::make_shared<CharacterInstructionDoIdleCentre>(c.avatar, w.grid), true);
    c.runner->Tick();
    EXPECT_TRUE(c.runner->IsIdle());
}

}  // namespace
