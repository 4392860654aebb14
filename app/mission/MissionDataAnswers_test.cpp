// Mission control's questions answered by the shipped mission: the mission's own crew restriction,
// the area the ship is in (its call-in block, its jumps from the start), and the way home, the
// same answer the jumps get, re-checked when the player asks to abort.
#include <gtest/gtest.h>

#include "app/HeadlessMissionFixture.h"
#include "app/mission/MissionFight.h"
#include "game/control/services/MissionDataServices.h"
#include "game/flight/hyperspace/HyperspaceJumpServices.h"
#include "game/missions/MissionData.h"
#include "game/missions/MissionDataAnswers.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"

namespace {

// These tests play the shipped mission headless and compare what MissionDataServices answers with
// the mission, area and objective objects behind it. Each test changes live state through the
// managers or the hub and then asks again, so an answer remembered from the start of the mission
// would fail. The way home is read through HomeListed, which holds three sources to one answer.
class MissionDataAnswersOnShippedMission : public HeadlessMissionFixture {
protected:
    MissionDataAnswersOnShippedMission() : HeadlessMissionFixture("veltranix-mission-data-answers") {}

    // Mission control's answer is compared with the jump services' and the objective manager's. A
    // mismatch is recorded as a failure but does not stop the caller, which gets control's answer.
    static bool HomeListed() {
        const bool control = MissionDataServices::Get().HasReturnToBaseObjective();
        EXPECT_EQ(control, HyperspaceJumpServices::Get().HasReturnToBaseObjective()) << "one answer for both";
        EXPECT_EQ(control, ObjectiveManager::Instance()->HasReturnToBaseObjective());
        return control;
    }
};

TEST_F(MissionDataAnswersOnShippedMission, TheWayHomeIsOneAnswerForControlAndTheJumps) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    EXPECT_NE(dynamic_cast<MissionDataAnswers*>(&MissionDataServices::Get()), nullptr) << "the scene answers";
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    EXPECT_FALSE(HomeListed()) << "the target area is still to be cleared";
    ASSERT_NO_FATAL_FAILURE(mission_fight::WinTheFight(runtime, kFrame));
    Seconds(1.0f);
    EXPECT_TRUE(HomeListed());
}

TEST_F(MissionDataAnswersOnShippedMission, TheCrewRestrictionAndTheCallInBlockAreTheMissionsAndTheAreas) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    const MissionDataServices& answers = MissionDataServices::Get();
    MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_FALSE(answers.IsCrewRestricted());
    EXPECT_TRUE(answers.AllowCrewMember(3));
    // The flags are indexed by crew number: 0 is allowed, 1 is refused, and 7 lies past the three
    // flags and so is allowed.
    mission->SetRestrictions(true, {true, false, true});
    EXPECT_TRUE(answers.IsCrewRestricted());
    EXPECT_TRUE(answers.AllowCrewMember(0));
    EXPECT_FALSE(answers.AllowCrewMember(1));
    EXPECT_TRUE(answers.AllowCrewMember(7)) << "beyond the flags: no restriction";
    mission->SetRestrictions(false, {});

    AreaData* here = AreaManager::Instance()->GetCurrentArea();
    ASSERT_NE(here, nullptr);
    EXPECT_FALSE(answers.DoesCurrentAreaBlockCallInSkills());
    // The flag is set on the start area itself and stays set through the jump below, so the later
    // false can only come from asking another area.
    here->m_areaBlocksCallInSkills = true;
    EXPECT_TRUE(answers.DoesCurrentAreaBlockCallInSkills());
    EXPECT_EQ(answers.GetCurrentAreaKey(), here);
    EXPECT_EQ(answers.GetJumpsFromMissionStart(), 0);
    // The area manager is moved directly, so the ship needs no take-off here.
    AreaManager::Instance()->JumpToArea(mission->GetTargetArea());
    EXPECT_FALSE(answers.DoesCurrentAreaBlockCallInSkills()) << "the area the ship is in decides";
    EXPECT_EQ(answers.GetCurrentAreaKey(), mission->GetTargetArea());
    // The lower bound of two keeps the comparison that follows from passing on a distance of zero.
    const int out = AreaManager::Instance()->GetJumpDistance(mission->GetStartArea(), mission->GetTargetArea());
    EXPECT_GE(out, 2) << "a generated target is two or more jumps out";
    EXPECT_EQ(answers.GetJumpsFromMissionStart(), out);
    here->m_areaBlocksCallInSkills = false;
}

TEST_F(MissionDataAnswersOnShippedMission, AskingToAbortReChecksTheWayHomeAtOnce) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ContextControl* hub = ContextControl::Instance();
    ASSERT_FALSE(HomeListed());
    // No frame is stepped between the toggle and the next reading, so a re-check left to a later
    // update would fail here.
    hub->ToggleAbortMission();
    ASSERT_TRUE(hub->HasRequestedAbortMission());
    EXPECT_TRUE(HomeListed()) << "an abort lists the way home the same frame";
    hub->ToggleAbortMission();
    EXPECT_FALSE(HomeListed()) << "withdrawn, the target area's work is back";
}

}  // namespace
