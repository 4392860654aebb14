/*
 * Sets up a standing spot and a seated table, lets a sit-only character start, and checks that it
 * takes the seat at once. It then checks that neither an expired gathering nor a cancel gets it
 * out of its instruction.
 */
#include "game/crew/idle/CharacterInstructionDoBattleStationIdleSitOnly.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "game/crew/idle/BattleStationCrewIdleNavigation.h"
#include "game/crew/idle/CharacterInstructionDoCongregate.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"

using fire_test::FireTestWorld;
using Style = BattleStationCongregationArea::SlotPositionAnimationStyle;

namespace {

TEST(HomeBaseSitOnly, TakesASeatAtOnceNeverLeavesAndCannotBeOrderedAway) {
    FireTestWorld w;
    FireTestWorld::Character& c = w.MakeCharacter("Extra", {0, 0, 0});
    auto* idle = w.runtime.CreateGameObject("IdleNavigation")->AddComponent<BattleStationCrewIdleNavigation>();
    auto* standing = w.runtime.CreateGameObject("Bar")->AddComponent<BattleStationCongregationArea>();
    standing->m_slotPositions.emplace_back(&w.runtime.CreateGameObject("Spot")->GetTransform());
    auto* table = w.runtime.CreateGameObject("Table")->AddComponent<BattleStationCongregationArea>();
    table->m_animationStyle = Style::Seated;
    engine::Transform* seat = &w.runtime.CreateGameObject("Seat")->GetTransform();
    // Away from the character's start at the origin, so the distance check below can pass only if
    // it was really moved.
    seat->SetPosition({2, 0, 1});
    table->m_slotPositions.emplace_back(seat);
    // The standing area comes first, so simply taking the first free one would fail the test.
    idle->m_congregationAreas = {standing, table};

    c.runner->QueueAction(std::make_shared<CharacterInstructionDoBattleStationIdleSitOnly>(c.avatar, idle, nullptr),
                          true);
    // One tick is enough to book and warp, as both happen in DoBegin.
    c.runner->Tick();
    EXPECT_FALSE(table->HasSlotAvailable());
    EXPECT_TRUE(standing->HasSlotAvailable());
    EXPECT_LT(engine::Vector3::Distance(c.avatar->GetPositionConverter()->GetShipLocalPosition(), {2, 0, 1}), 1e-3f);
    c.runner->Tick();
    EXPECT_NE(dynamic_cast<CharacterInstructionDoCongregate*>(c.runner->GetCurrentInstruction()), nullptr);
    // Both timers are above the 26 and 11 that end a gathering in the
    // CharacterInstructionDoCongregate tests, so here it is shouldEverLeave that keeps the sitter
    // in place.
    table->m_totalCongregationTime = 30.0f;
    table->m_timeSinceLastJoined = 30.0f;
    for (int i = 0; i < 5; ++i) c.runner->Tick();
    EXPECT_EQ(table->GetNumberActive(), 1) << "it never leaves";
    c.runner->CancelAll();  // an order: the gathering gives way, the sitter itself does not
    EXPECT_FALSE(c.runner->IsIdle());
}

}  // namespace
