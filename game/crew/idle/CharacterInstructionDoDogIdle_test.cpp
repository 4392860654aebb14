/*
 * Gives two dogs a single walk node to share: the first takes it and walks, the second has to stay
 * put, and cancelling the first frees the node again.
 */
#include "game/crew/idle/CharacterInstructionDoDogIdle.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/crew/idle/BattleStationCrewIdleNavigation.h"
#include "game/crew/movement/CharacterInstructionWalkToLocationDogSniff.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/core/InstructionRunner.h"

using fire_test::FireTestWorld;

namespace {

TEST(DogIdle, RoamsToOneNodeAtATimeAndGivesItBackOnCancel) {
    FireTestWorld w;
    FireTestWorld::Character& dog = w.MakeCharacter("Dog", {0, 0, 0});
    auto* idle = w.runtime.CreateGameObject("IdleNavigation")->AddComponent<BattleStationCrewIdleNavigation>();
    // One node only, so a single dog is enough to use up the supply.
    idle->m_walkNodes = {{3, 0, 0}};
    idle->m_availableWalkNodes = idle->m_walkNodes;
    auto roam = std::make_shared<CharacterInstructionDoDogIdle>(dog.avatar, idle, nullptr);
    dog.runner->QueueAction(roam, true);
    // Lets 0.1 of game time pass, as the delay must fall below zero before the dog sets off.
    w.runtime.StepFrames(1, 0.1);
    dog.runner->Tick();
    ASSERT_TRUE(roam->m_currentWalkNode);
    EXPECT_TRUE(idle->m_availableWalkNodes.empty());
    EXPECT_NE(dynamic_cast<CharacterInstructionWalkToLocationDogSniff*>(dog.runner->GetCurrentInstruction()), nullptr);

    // A second dog finds no free node and queues nothing.
    FireTestWorld::Character& other = w.MakeCharacter("OtherDog", {1, 0, 0});
    auto otherRoam = std::make_shared<CharacterInstructionDoDogIdle>(other.avatar, idle, nullptr);
    other.runner->QueueAction(otherRoam, true);
    other.runner->Tick();
    EXPECT_FALSE(otherRoam->m_currentWalkNode);
    // Its own roam instruction is still current, which shows that no walk was queued on top.
    EXPECT_EQ(other.runner->GetCurrentInstruction(), otherRoam.get());

    // The second dog holds nothing, so the one node back in the list is the first dog's.
    dog.runner->CancelAll();
    EXPECT_EQ(idle->m_availableWalkNodes.size(), 1u);
}

}  // namespace
