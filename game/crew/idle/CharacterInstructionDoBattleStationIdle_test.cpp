/*
 * Runs the idle instruction against two walk nodes and a one-seat table. The random choice is
 * steered through seeds: one test searches for a seed that leads to a walk, the other goes through
 * twenty to show that a gathering is followed by a walk whatever the roll.
 */
#include "game/crew/idle/CharacterInstructionDoBattleStationIdle.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/SharedRandom.h"
#include "game/crew/idle/BattleStationCrewIdleNavigation.h"
#include "game/crew/idle/CharacterInstructionDoCongregate.h"
#include "game/crew/idle/CharacterInstructionIdleWalkToLocation.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/core/InstructionRunner.h"

using fire_test::FireTestWorld;

namespace {

// Two walk nodes and a table next to the idler.
class HomeBaseIdle : public ::testing::Test {
protected:
    HomeBaseIdle() : c(w.MakeCharacter("Idler", {0, 0, 0})) {
        idle = w.runtime.CreateGameObject("IdleNavigation")->AddComponent<BattleStationCrewIdleNavigation>();
        idle->m_walkNodes = {{3, 0, 0}, {0, 0, 3}};
        idle->m_availableWalkNodes = idle->m_walkNodes;
        table = w.runtime.CreateGameObject("Table")->AddComponent<BattleStationCongregationArea>();
        table->m_slotPositions.emplace_back(&w.runtime.CreateGameObject("Seat")->GetTransform());
        idle->m_congregationAreas.emplace_back(table);
        roam = std::make_shared<CharacterInstructionDoBattleStationIdle>(c.avatar, idle, nullptr);
        c.runner->QueueAction(roam, true);
    }
    template <class T>
    bool HeadIs() const {
        // With nothing current the cast yields null, so the answer is false.
        return dynamic_cast<T*>(c.runner->GetCurrentInstruction()) != nullptr;
    }
    // Declared before c, which the constructor binds to a character made by this world; members
    // are initialised in declaration order.
    FireTestWorld w;
    FireTestWorld::Character& c;
    BattleStationCrewIdleNavigation* idle = nullptr;
    BattleStationCongregationArea* table = nullptr;
    std::shared_ptr<CharacterInstructionDoBattleStationIdle> roam;
};

TEST_F(HomeBaseIdle, AWalkNodeIsHeldByOneCharacterAndGivenBackOnCancel) {
    // A seed may lead to the table instead, so seeds are tried until one gives a walk node.
    for (int seed = 1; seed < 40 && !roam->m_currentIdleNavPoint; ++seed) {
        engine::SharedRandom::InitState(seed);
        c.runner->TotalBreakingReset();
        roam = std::make_shared<CharacterInstructionDoBattleStationIdle>(c.avatar, idle, nullptr);
        c.runner->QueueAction(roam, true);
        c.runner->Tick();
        // This seed chose the table; cancelling directly returns the seat before the next attempt.
        if (!roam->m_currentIdleNavPoint) roam->DoCancel();
    }
    ASSERT_TRUE(roam->m_currentIdleNavPoint);
    // One of the two nodes is out while the walk is under way; the cancel below brings the count
    // back to two.
    EXPECT_EQ(idle->m_availableWalkNodes.size(), 1u);
    EXPECT_TRUE(HeadIs<CharacterInstructionIdleWalkToLocation>());
    c.runner->CancelAll();
    EXPECT_EQ(idle->m_availableWalkNodes.size(), 2u);
    EXPECT_EQ(table->GetNumberActive(), 0);
}

TEST_F(HomeBaseIdle, AfterAGatheringItWalksToANodeBeforeGatheringAgain) {
    // Book the table the way the instruction does, then let the gathering end.
    roam->m_congregatedArea = table;
    roam->m_congregatedSlot = table->BookSlot(true);
    for (int seed = 1; seed <= 20; ++seed) {
        engine::SharedRandom::InitState(seed);
        roam->m_congregatedArea = table;
        // The first pass still holds the booking made above; later passes book again, because Run
        // gave the slot back.
        if (!roam->m_congregatedSlot) roam->m_congregatedSlot = table->BookSlot(true);
        // No node is held and both are free, so the slot is all that Run has to return and a walk
        // is possible.
        roam->m_currentIdleNavPoint.reset();
        idle->m_availableWalkNodes = idle->m_walkNodes;
        roam->Run();
        EXPECT_FALSE(roam->m_congregatedSlot) << "seed " << seed;
        EXPECT_TRUE(roam->m_currentIdleNavPoint) << "seed " << seed;
        EXPECT_TRUE(table->HasSlotAvailable());
        // Clears the walk that Run queued, so the next seed starts with the idle instruction
        // alone.
        c.runner->TotalBreakingReset();
        c.runner->QueueAction(roam, true);
    }
}

}  // namespace
