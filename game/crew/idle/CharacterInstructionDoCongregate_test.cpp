/*
 * Runs the gathering instruction for both standing and seated areas, checking that the area's
 * active count follows the character in and out. The area's timers are set by hand to end a
 * gathering without waiting. A separate test covers booking and returning slots on the area
 * itself.
 */
#include "game/crew/idle/CharacterInstructionDoCongregate.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "game/crew/instructions/CharacterInstructionAnimationNonInterruptable.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/core/InstructionRunner.h"

using fire_test::FireTestWorld;
using Style = BattleStationCongregationArea::SlotPositionAnimationStyle;

namespace {

// The parameter is the area's animation style, so each TEST_P below runs once standing and once
// seated.
class Congregate : public ::testing::TestWithParam<Style> {
protected:
    Congregate() : c(w.MakeCharacter("Idler", {0, 0, 0})) {
        area = w.runtime.CreateGameObject("Table")->AddComponent<BattleStationCongregationArea>();
        area->m_animationStyle = GetParam();
        for (int i = 0; i < 2; ++i)
            area->m_slotPositions.emplace_back(&w.runtime.CreateGameObject("Seat")->GetTransform());
        slot = area->BookSlot(true);
    }
    // Ticks once so that DoBegin has counted the character in by the time the instruction is
    // handed back.
    std::shared_ptr<CharacterInstructionDoCongregate> Join(bool mayLeave) {
        auto gather = std::make_shared<CharacterInstructionDoCongregate>(c.avatar, area, slot, mayLeave);
        c.runner->QueueAction(gather, true);
        c.runner->Tick();
        return gather;
    }
    // Writes the two timers directly, so that ShouldEndCongregate answers true on the next tick.
    void GatheringHasRunItsCourse() {
        area->m_totalCongregationTime = 26.0f;
        area->m_timeSinceLastJoined = 11.0f;
    }

    FireTestWorld w;
    FireTestWorld::Character& c;
    BattleStationCongregationArea* area = nullptr;
    BattleStationCongregationArea::SlotInformation* slot = nullptr;
};

TEST_P(Congregate, LeavesWhenTheGatheringEndsAndGetsUpFromATableFirst) {
    auto gather = Join(true);
    EXPECT_EQ(area->GetNumberActive(), 1);
    c.runner->Tick();
    EXPECT_FALSE(c.runner->IsIdle()) << "the gathering goes on";
    GatheringHasRunItsCourse();
    c.runner->Tick();
    // Counted out in the same tick for both styles: a seated character no longer counts while it
    // is still getting up.
    EXPECT_EQ(area->GetNumberActive(), 0);
    auto* standUp = dynamic_cast<CharacterInstructionAnimationNonInterruptable*>(c.runner->GetCurrentInstruction());
    // Seated, the queued stand-up is now current; standing, nothing was queued and the runner is
    // empty.
    if (GetParam() == Style::Seated) {
        ASSERT_NE(standUp, nullptr);
        EXPECT_EQ(standUp->GetStateToExit(), "TableStand");
        EXPECT_TRUE(gather->HasLeft());
    } else {
        EXPECT_TRUE(c.runner->IsIdle()) << "a standing one just walks on";
    }
}

TEST_P(Congregate, OneThatMayNeverLeaveStaysAndACancelCountsItOut) {
    // Same expired timers as above, but with shouldEverLeave false, so the five ticks must change
    // nothing.
    Join(false);
    GatheringHasRunItsCourse();
    for (int i = 0; i < 5; ++i) c.runner->Tick();
    EXPECT_FALSE(c.runner->IsIdle());
    EXPECT_EQ(area->GetNumberActive(), 1);
    // The cancel reaches Leave through DoCancel, which takes the count from 1 back to 0.
    c.runner->CancelAll();
    EXPECT_EQ(area->GetNumberActive(), 0);
}

// Names the instances by style, so a failure shows which of the two broke.
INSTANTIATE_TEST_SUITE_P(Styles, Congregate, ::testing::Values(Style::Standing, Style::Seated),
                         [](const auto& info) { return info.param == Style::Seated ? "Seated" : "Standing"; });

// Two slots are handed out as index 0 and 1, and a third request gets null. Returning the first
// makes that same slot object available again, whichever flag it was booked with.
TEST(BattleStationCongregationArea, SlotsAreBookedOneAtATimeAndGivenBack) {
    engine::Runtime runtime;
    runtime.SetActiveScene(runtime.CreateScene("Base"));
    auto* area = runtime.CreateGameObject("Sofa")->AddComponent<BattleStationCongregationArea>();
    area->m_slotPositions.emplace_back(&runtime.CreateGameObject("A")->GetTransform());
    area->m_slotPositions.emplace_back(&runtime.CreateGameObject("B")->GetTransform());
    auto* first = area->BookSlot(false);
    auto* second = area->BookSlot(true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->m_index, 0);
    EXPECT_EQ(second->m_index, 1);
    EXPECT_EQ(area->BookSlot(true), nullptr);
    EXPECT_FALSE(area->HasSlotAvailable());
    area->ReturnSlot(first);
    EXPECT_TRUE(area->HasSlotAvailable());
    // Slot 1 is still out, so the one just returned is the only one that can come back.
    EXPECT_EQ(area->BookSlot(true), first);
}

}  // namespace
