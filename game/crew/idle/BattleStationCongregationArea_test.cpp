/*
 * Drives gathering spots through a real runtime in steps of 0.1 s and checks their speaker
 * changes, ageing and slots, then how the idle navigation chooses among spots and walk nodes. The
 * timing tests step frames so that Update moves the clocks. The selection tests run no frames and
 * set fields directly, so their clocks stay exactly as written.
 */
#include "game/crew/idle/BattleStationCongregationArea.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/idle/BattleStationCrewIdleNavigation.h"

using Style = BattleStationCongregationArea::SlotPositionAnimationStyle;

namespace {

// Gives each test its own scene and a fixed random seed, so the drawn speakers and countdowns
// repeat from run to run.
class Gathering : public ::testing::Test {
protected:
    Gathering() {
        runtime.SetActiveScene(runtime.CreateScene("Base"));
        engine::SharedRandom::InitState(35);
    }
    // Slot positions are added after the component exists, so the area's slots are built later, by
    // BookSlot or Start.
    BattleStationCongregationArea* Area(const char* name, Style style, engine::Vector3 at, int slots) {
        engine::GameObject* object = runtime.CreateGameObject(name);
        object->GetTransform().SetPosition(at);
        auto* area = object->AddComponent<BattleStationCongregationArea>();
        area->m_animationStyle = style;
        area->m_attractSize = 5.0f;
        for (int i = 0; i < slots; ++i)
            area->m_slotPositions.emplace_back(&runtime.CreateGameObject("Slot")->GetTransform());
        return area;
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame; plain truncation could lose
    // one when the division lands just below a whole number. 1.5 s gives 15 frames.
    void Seconds(float s) { runtime.StepFrames(static_cast<int>(s / 0.1f + 0.5f), 0.1); }

    engine::Runtime runtime;
};

TEST_F(Gathering, TheSpeakerChangesEveryFourToNineSecondsOnlyWhileSeveralGather) {
    BattleStationCongregationArea* table = Area("Table", Style::Seated, {}, 3);
    table->m_talkIndex = 2;
    EXPECT_EQ(table->GetTalkingIndex(), 2) << "nobody gathered: the index as it stands";
    table->BookSlot(true);
    table->SetIsCongregating(true);
    Seconds(20.0f);
    EXPECT_EQ(table->m_talkIndex, 2) << "a lone gatherer has nobody to talk to";
    // The countdown runs on below zero while nobody else is there, which is what makes the next
    // arrival trigger a draw in its first frame.
    EXPECT_LE(table->m_talkCountdown, 0.0f);

    table->BookSlot(true);
    table->SetIsCongregating(true);
    Seconds(0.1f);
    // The new countdown is set after that frame's subtraction, so it is between 4 and 9; the 0.1
    // is slack of one frame.
    EXPECT_GE(table->m_talkCountdown, 4.0f - 0.1f) << "a speaker is chosen at once";
    EXPECT_LE(table->m_talkCountdown, 9.0f);
    std::set<int> speakers;
    for (int turn = 0; turn < 40; ++turn) {
        EXPECT_LT(table->m_talkIndex, 2);
        speakers.insert(table->GetTalkingIndex());
        const float countdown = table->m_talkCountdown;
        // Rounding to whole frames leaves about 0.1 to 0.2 s on the countdown. With 4.03 s, 3.88 s
        // becomes 39 frames and 0.13 s remain, so the 0.3 s step below is sure to pass zero and
        // bring a new draw.
        Seconds(countdown - 0.15f);
        EXPECT_GT(table->m_talkCountdown, 0.0f) << "no change before the countdown is spent";
        Seconds(0.3f);
    }
    EXPECT_EQ(speakers, (std::set<int>{0, 1})) << "both get a turn";
}

TEST_F(Gathering, OnlyAGatheringWithSomeoneWhoMayLeaveAgesAndEnds) {
    BattleStationCongregationArea* sofa = Area("Sofa", Style::Seated, {}, 3);
    sofa->BookSlot(false);
    Seconds(30.0f);
    EXPECT_FLOAT_EQ(sofa->m_totalCongregationTime, 0.0f) << "sitters who never get up keep it young";
    EXPECT_TRUE(sofa->CanJoinCongregate());

    // The sitter's 30 s left the clock at 0, so the age counted from here is the leaver's alone.
    BattleStationCongregationArea::SlotInformation* leaver = sofa->BookSlot(true);
    // The time runs from the booking, while the newcomer is still on its way.
    Seconds(19.0f);
    EXPECT_TRUE(sofa->CanJoinCongregate());
    Seconds(1.5f);
    EXPECT_FALSE(sofa->CanJoinCongregate()) << "20 s in: nobody new is drawn in";
    // Now 25.5 s old and 25.5 s since the last booking, past both limits of 25 s and 10 s.
    Seconds(5.0f);
    EXPECT_TRUE(sofa->ShouldEndCongregate());
    // A booking resets only the time since joining. The age stays above 25 s, so 10.5 s more is
    // enough to end the gathering.
    sofa->BookSlot(false);  // a newcomer: more than 10 s must pass since
    EXPECT_FALSE(sofa->ShouldEndCongregate());
    Seconds(10.5f);
    EXPECT_TRUE(sofa->ShouldEndCongregate());

    // The pointer is still good after the later booking, as the slots were not rebuilt. The two
    // sitters stay booked but can't keep the clocks running.
    sofa->ReturnSlot(leaver);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(sofa->m_totalCongregationTime, 0.0f) << "the last who may leave has gone: it starts afresh";
    EXPECT_FALSE(sofa->ShouldEndCongregate());
}

TEST_F(Gathering, ValidAreasHaveAFreeSlotUnderTwentySecondsAndTheCharacterStrictlyWithinTheirPull) {
    auto* idle = runtime.CreateGameObject("IdleNavigation")->AddComponent<BattleStationCrewIdleNavigation>();
    BattleStationCongregationArea* bar = Area("Bar", Style::Standing, {0, 0, 0}, 1);
    BattleStationCongregationArea* table = Area("Table", Style::Seated, {20, 0, 0}, 1);
    idle->m_congregationAreas = {bar, table};

    // With a pull of 5 m around 0 and 20, at most one spot covers each of these points, so the
    // random choice has one candidate and the result is certain.
    EXPECT_EQ(idle->GetValidCongregationArea({4.9f, 0, 0}), bar);
    EXPECT_EQ(idle->GetValidCongregationArea({5.0f, 0, 0}), nullptr) << "on the rim is outside";
    EXPECT_EQ(idle->GetValidCongregationArea({10, 0, 0}), nullptr);
    EXPECT_EQ(idle->GetValidCongregationArea({17, 0, 0}), table);
    // Exactly 20 is already too old, since joining needs an age below 20. No frame runs, so Update
    // can't reset the value.
    table->m_totalCongregationTime = 20.0f;
    EXPECT_EQ(idle->GetValidCongregationArea({17, 0, 0}), nullptr);
    bar->BookSlot(true);
    EXPECT_EQ(idle->GetValidCongregationArea({1, 0, 0}), nullptr) << "full";

    // Any free area: seats only, however far, whatever the flag.
    table->m_totalCongregationTime = 0.0f;
    bar->ReturnSlot(&bar->m_currentSlotStates[0]);
    for (bool sittingOnly : {true, false}) EXPECT_EQ(idle->GetAnyFreeConcgregationArea(sittingOnly), table);
    table->BookSlot(false);
    EXPECT_EQ(idle->GetAnyFreeConcgregationArea(false), nullptr) << "the bar has no seats";
}

TEST_F(Gathering, ARandomWalkTargetLeavesThePoolAlone) {
    auto* idle = runtime.CreateGameObject("IdleNavigation")->AddComponent<BattleStationCrewIdleNavigation>();
    EXPECT_FALSE(idle->GetRandomWalkTarget());
    idle->m_walkNodes = {{1, 0, 0}, {2, 0, 0}};
    // Fills the pool by hand, as Start does, because no frame is run in this test.
    idle->m_availableWalkNodes = idle->m_walkNodes;
    ASSERT_TRUE(idle->GetAvailableWalkNode());
    ASSERT_TRUE(idle->GetAvailableWalkNode());
    EXPECT_FALSE(idle->GetAvailableWalkNode());
    // Both nodes are out of the pool by now, so this answer can only come from the full list.
    EXPECT_TRUE(idle->GetRandomWalkTarget()) << "held nodes still count";
    EXPECT_TRUE(idle->m_availableWalkNodes.empty());
}

}  // namespace
