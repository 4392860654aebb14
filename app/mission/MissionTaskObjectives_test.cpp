// The task objectives in the shipped game: a generated first campaign mission first asks the player
// to reach its target area (named in the objective list), holds the way home back until then, and
// keeps the reach done once the ship has been there. The hold mission (C01_Hold) asks to reach
// Kessler Drift and hold it for a minute: the count-down runs there, then the way home opens;
// leaving early loses the mission. The keep-crew-alive objective counts the
// mission's real crew.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/text/Utf16.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/MissionObjectiveDefendAreaTimer.h"
#include "game/missions/objectives/MissionObjectiveReachArea.h"
#include "game/missions/objectives/MissionObjectiveSurviveUntilAwayTeam.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/missions/objectives/ObjectiveManager.h"

namespace {

// The ship pointer comes from the base fixture. StartHold alone fills reach, hold and target, so a
// test that starts another mission has to look up its own objects.
class MissionTaskObjectives : public HeadlessMissionFixture {
protected:
    MissionTaskObjectives() : HeadlessMissionFixture("veltranix-mission-task-objectives") {}

    // Compares addresses, so an objective counts as listed when this very record is in the
    // manager's list; another one with the same wording does not.
    bool Listed(const MissionObjective* objective) const {
        for (const auto& o : ObjectiveManager::Instance()->GetAllObjectives())
            if (o.get() == objective) return true;
        return false;
    }
    // The hold mission aboard and in flight, with its two objectives.
    void StartHold() {
        // A failed ASSERT inside a helper merely returns from that helper. Wrapping the calls
        // here, and StartHold itself in the tests, stops the test before it uses pointers that
        // were never filled.
        ASSERT_NO_FATAL_FAILURE(StartMissionAndWaitUntilLoaded("C01_Hold", 0));
        Seconds(3.0f);
        ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
        ASSERT_NE(ship, nullptr);
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        reach = runtime.FindObjectOfType<MissionObjectiveReachArea>();
        hold = runtime.FindObjectOfType<MissionObjectiveDefendAreaTimer>();
        ASSERT_NE(reach, nullptr);
        ASSERT_NE(hold, nullptr);
        target = MissionManager::Instance()->GetCurrentMission()->GetTargetArea();
        ASSERT_NE(target, nullptr);
    }
    // The callers let some Seconds pass after JumpTo before they read a state, so that the
    // objectives can take notice of the new area.
    void JumpTo(AreaData* area) {
        AreaManager::Instance()->JumpToArea(area);
        AreaManager::Instance()->SetPlaceInformation(area);
    }
    bool ReturnToBaseListed() const {
        for (const auto& o : ObjectiveManager::Instance()->GetAllObjectives())
            if (o->IsReturnToBaseObjective()) return true;
        return false;
    }

    MissionObjectiveReachArea* reach = nullptr;
    MissionObjectiveDefendAreaTimer* hold = nullptr;
    AreaData* target = nullptr;
};

TEST_F(MissionTaskObjectives, TheGeneratedMissionAsksToReachItsTargetAreaFirstAndKeepsItOnceReached) {
    ASSERT_NO_FATAL_FAILURE(StartMissionAndWaitUntilLoaded("C01_M01", 5));
    Seconds(3.0f);
    ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
    ASSERT_NE(ship, nullptr);
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    AreaData* target = mission->GetTargetArea();
    ASSERT_NE(target, nullptr);

    // The local reach and target hide the fixture's members of the same names, which stay null
    // here because StartHold does not run. The type differs too: this mission has the Dynamic one.
    auto* reach = runtime.FindObjectOfType<MissionObjectiveReachAreaDynamic>();
    ASSERT_NE(reach, nullptr) << "the generated mission's objective template has it";
    EXPECT_TRUE(Listed(reach->GetRecord().get()));
    EXPECT_TRUE(reach->GetAssociatedArea()->SameAreaAs(target));
    EXPECT_EQ(reach->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    const std::u16string text = reach->GetText()->GetString();
    // Asking rfind from position 0 makes this a starts-with test: it can match at index 0 and
    // nowhere else, so a text with "Reach " further in gives npos and fails.
    EXPECT_EQ(text.rfind(u"Reach ", 0), 0u) << engine::Utf16::ToUtf8(text);
    EXPECT_NE(text.find(engine::Utf16::FromUtf8(target->GetFullNameFormattedInlineShortForm())), std::u16string::npos)
        << engine::Utf16::ToUtf8(text);
    EXPECT_FALSE(ReturnToBaseListed());

    AreaManager::Instance()->JumpToArea(target);
    AreaManager::Instance()->SetPlaceInformation(target);
    Seconds(0.5f);
    EXPECT_EQ(reach->GetCurrentObjectiveState(), MissionObjectiveState::Complete);

    // Complete has to stick. Were the state worked out again from the present area, this jump back
    // to the start would return it to InProgress.
    AreaManager::Instance()->JumpToArea(mission->GetStartArea());
    Seconds(0.5f);
    EXPECT_EQ(reach->GetCurrentObjectiveState(), MissionObjectiveState::Complete) << "kept after leaving";
    EXPECT_FALSE(ReturnToBaseListed()) << "the area is still to be cleared";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionTaskObjectives, KeepingTheCrewAliveFailsBelowThreeUntilTheAwayTeamHasGoneOut) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const auto& crew = ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew();
    // Three is the least that lets the loop below down somebody: with three aboard, index 2 goes
    // down and two stay up.
    ASSERT_GE(crew.size(), 3u);
    EXPECT_EQ(MissionObjectiveSurviveUntilAwayTeam::CountAliveCrew(), static_cast<int>(crew.size()));
    // The objective is added by hand on an object of its own. It must be listed and InProgress at
    // once, as no time is stepped before the checks.
    auto* survive = runtime.CreateGameObject("KeepAlive")->AddComponent<MissionObjectiveSurviveUntilAwayTeam>();
    EXPECT_TRUE(Listed(survive->GetRecord().get()));
    EXPECT_EQ(survive->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    // Starting at index 2 leaves the first two standing whatever the crew's size: of five, members
    // 2, 3 and 4 go down and the count is 2.
    for (size_t i = 2; i < crew.size(); ++i) crew[i]->GetHealthState()->InstantIncapacitate(true);
    Seconds(0.5f);
    EXPECT_EQ(MissionObjectiveSurviveUntilAwayTeam::CountAliveCrew(), 2);
    EXPECT_EQ(survive->GetCurrentObjectiveState(), MissionObjectiveState::Failed);
}

TEST_F(MissionTaskObjectives, TheHoldMissionCountsDownOnlyInKesslerDriftAndThenOpensTheWayHome) {
    ASSERT_NO_FATAL_FAILURE(StartHold());
    EXPECT_TRUE(Listed(reach->GetRecord().get()));
    EXPECT_TRUE(Listed(hold->GetRecord().get()));
    EXPECT_TRUE(hold->GetAssociatedArea()->SameAreaAs(target));
    EXPECT_EQ(hold->GetDisplayType(), MissionObjectiveInProgressDisplayType::TimerDisplay);
    // StartHold has already let more than three seconds go by, so a full 60 shows that the timer
    // waits for the ship to be in the area.
    EXPECT_EQ(hold->GetTimer(), 60) << "nothing runs at the start station";
    EXPECT_EQ(hold->GetText()->GetString(), u"Hold the area until the timer runs out");

    JumpTo(target);
    Seconds(10.0f);
    EXPECT_EQ(reach->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_EQ(hold->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    // Ten of the 60 seconds are gone, which leaves 50. Asking for at most 50, not exactly 50,
    // allows for how the frames fall.
    EXPECT_LE(hold->GetTimer(), 50);
    EXPECT_FALSE(ReturnToBaseListed());
    // 10 and 51 make 61 seconds in the area, one more than the timer needs. The further second
    // below gives the objective list time to change.
    Seconds(51.0f);
    EXPECT_EQ(hold->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    Seconds(1.0f);
    EXPECT_TRUE(ReturnToBaseListed()) << "held: the way home opens";
    EXPECT_FALSE(ObjectiveManager::Instance()->HasFailedAnyNotAborted());
    // The hold mission is in no campaign yet, and the start-up says so: its only error line.
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"[SKIP MISSION] mission not found in campaign - debrief will not function!"});
}

TEST_F(MissionTaskObjectives, LeavingKesslerDriftBeforeTheTimeIsUpLosesTheHoldMission) {
    ASSERT_NO_FATAL_FAILURE(StartHold());
    JumpTo(target);
    // Five of 60 seconds: the count has begun but is far from done when the ship leaves.
    Seconds(5.0f);
    JumpTo(MissionManager::Instance()->GetCurrentMission()->GetStartArea());
    Seconds(1.0f);
    EXPECT_EQ(hold->GetCurrentObjectiveState(), MissionObjectiveState::Failed);
    JumpTo(target);
    Seconds(1.0f);
    EXPECT_EQ(hold->GetCurrentObjectiveState(), MissionObjectiveState::Failed) << "coming back does not restart it";
    EXPECT_TRUE(ObjectiveManager::Instance()->HasFailedAnyNotAborted());
    EXPECT_TRUE(ObjectiveManager::Instance()->ShouldShowLoseUI());
}

}  // namespace
