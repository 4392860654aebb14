/*
 * Steps the landing objectives, and the one for keeping the crew alive, through a small world run
 * by two switches: landedAt says where the ship is down and s_awayTeamOut whether the team is out.
 * A test fills in an objective's fields, enables it, flips the switches and calls RunUpdateCheck,
 * then reads the objective's state and whether the station is open. Flipping a switch back
 * afterwards is how the tests tell a latched result from one worked out afresh.
 */
#include "game/missions/objectives/MissionObjectiveLandAtStation.h"

#include <gtest/gtest.h>

#include "game/interface/mission/AwayTeamModeState.h"
#include "game/missions/events/MissionEventContentCheck.h"
#include "game/missions/objectives/MissionObjectiveSurviveUntilAwayTeam.h"
#include "game/missions/objectives/testing/TaskObjectiveWorld.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandableStationSurrogate.h"

namespace {

using State = MissionObjectiveState;

// At namespace scope so that the query lambda can read it without a capture.
bool s_awayTeamOut = false;

// Replaces the away-team query, which is shared static state, for the length of one test. The
// destructor puts the previous query back and clears the switch, so a team left out by one test
// does not show up in the next.
class LandWorld : public testing::Test, public TaskObjectiveWorld {
protected:
    LandWorld() {
        previousQuery = AwayTeamModeState::SetQuery([] { return s_awayTeamOut; });
    }
    ~LandWorld() override {
        AwayTeamModeState::SetQuery(previousQuery);
        s_awayTeamOut = false;
    }
    AwayTeamModeState::Query previousQuery = nullptr;
    // Makes a new station on each call, so a station opened in one case cannot affect another.
    LandableStation* Station() { return runtime.CreateGameObject("Outpost")->AddComponent<LandableStation>(); }
    // An objective built disabled, so the test sets its fields before it is enabled.
    template <class T>
    T* MakeDisabled() {
        T* objective = Make<T>();
        // Stations are opened in OnEnable, which would find an empty handle if the objective
        // stayed enabled while its fields were being set.
        objective->SetEnabled(false);
        return objective;
    }
};

TEST_F(LandWorld, ALandingOpensItsStationOnlyWhenRequiredAndClosesItOnLandingUnlessAnAwayTeamIsLinked) {
    struct Case {
        const char* name;
        bool optional, linked;
        bool openWhenEnabled, openAfterLanding;
    };
    // Take the linked row: enabling opens the station, and the landing is latched but the closing
    // is skipped, so it is still open afterwards. In the optional row it is not opened at all, yet
    // landing still completes the objective.
    const Case cases[] = {
        {"required", false, false, true, false},
        {"required, away team linked", false, true, true, true},
        {"optional", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LandableStation* station = Station();
        auto* land = MakeDisabled<MissionObjectiveLandAtStation>();
        land->m_targetLandable = station;
        land->m_isOptional = c.optional;
        land->m_hasLinkedAwayTeamObjective = c.linked;
        land->SetEnabled(true);
        EXPECT_EQ(station->IsCurrentlyLandable(), c.openWhenEnabled);
        EXPECT_EQ(land->IsCompletionRequired(), !c.optional);
        EXPECT_EQ(land->CategoriseAsOptional(), c.optional);

        // A check with the ship not landed must leave the objective in progress.
        land->RunUpdateCheck();
        EXPECT_EQ(land->GetCurrentObjectiveState(), State::InProgress);
        landedAt = station;
        land->RunUpdateCheck();
        // The ship leaves and one more check runs, so Complete below can only come from the latch.
        landedAt = nullptr;
        land->RunUpdateCheck();
        EXPECT_EQ(land->GetCurrentObjectiveState(), State::Complete) << "landing anyway completes it";
        EXPECT_EQ(station->IsCurrentlyLandable(), c.openAfterLanding);

        // In the linked row the station is still open at this point, so this step shows that
        // OnDisable does the closing.
        land->SetEnabled(false);
        EXPECT_FALSE(station->IsCurrentlyLandable()) << "disabling closes the station";
    }
}

TEST_F(LandWorld, AnObjectiveWhoseStationIsMissingFailsAndNeverTouchesIt) {
    auto* land = Make<MissionObjectiveLandAtStation>();
    land->m_isOptional = true;
    auto* send = Make<MissionObjectiveLandAtStationGoToAwayTeam>();
    auto* arrive = MakeDisabled<MissionObjectiveLandAtStationPreAwayTeam>();
    arrive->m_otherObjective = send;
    arrive->SetEnabled(true);
    // The ship is down at an unrelated station and the team is out, so everything but the
    // objectives' own station is in place. Being optional does not spare the first one from
    // failing.
    landedAt = Station();
    s_awayTeamOut = true;
    for (MissionObjectiveBase* objective :
         {static_cast<MissionObjectiveBase*>(land), static_cast<MissionObjectiveBase*>(send),
          static_cast<MissionObjectiveBase*>(arrive)}) {
        // The arriving objective fails through its own missing station: its partner reads Failed,
        // not Complete, and so does not complete it.
        objective->RunUpdateCheck();
        EXPECT_EQ(objective->GetCurrentObjectiveState(), State::Failed) << objective->GetTypeName();
    }

    // One problem is expected because the station is the one field this type requires.
    const std::vector<std::string> problems = MissionEventContentCheck::CheckHierarchy(send->GetGameObject());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("[MissionObjectiveLandAtStationGoToAwayTeam]: m_targetLandable: names nothing"),
              std::string::npos)
        << problems[0];
}

// Stands in for a station a set piece builds only with its area.
class LaterStation : public LandableStationSurrogate {
public:
    // Returns null until the test sets the field, which is how a station not yet built looks to
    // the objective.
    LandableStation* GetLandingStation() const override { return station; }
    LandableStation* station = nullptr;
};

TEST_F(LandWorld, ASurrogatesStationIsLookedForUntilItExistsThenOpenedAndLandedAt) {
    auto* surrogate = Make<LaterStation>("Surrogate");
    auto* land = MakeDisabled<MissionObjectiveLandAtStation>();
    land->m_targetLandableSurrogate = surrogate;
    land->SetEnabled(true);
    // The surrogate returns null here, so the station handle stays empty; the set surrogate alone
    // keeps the state from reading Failed.
    land->RunUpdateCheck();
    EXPECT_EQ(land->GetCurrentObjectiveState(), State::InProgress) << "the station is still to be built";
    EXPECT_TRUE(MissionEventContentCheck::CheckHierarchy(land->GetGameObject()).empty())
        << "a surrogate stands in for the station field";

    LandableStation* station = Station();
    surrogate->station = station;
    // This check finds the station and opens it; the landing is left to the next one.
    land->RunUpdateCheck();
    EXPECT_EQ(land->m_targetLandable.Get(), station);
    EXPECT_TRUE(station->IsCurrentlyLandable()) << "opened once found";
    landedAt = station;
    land->RunUpdateCheck();
    EXPECT_EQ(land->GetCurrentObjectiveState(), State::Complete);
    EXPECT_FALSE(station->IsCurrentlyLandable());

    // A surrogate whose station is there at once opens it when the objective is enabled.
    LandableStation* ready = Station();
    // The first objective is not affected by this change, as it already holds the station it
    // found.
    surrogate->station = ready;
    auto* second = MakeDisabled<MissionObjectiveLandAtStation>();
    second->m_targetLandableSurrogate = surrogate;
    second->SetEnabled(true);
    EXPECT_TRUE(ready->IsCurrentlyLandable());
}

TEST_F(LandWorld, TheAwayTeamPairHoldsTheStationOpenUntilTheTeamHasGoneAndThenStaysComplete) {
    LandableStation* station = Station();
    auto* send = MakeDisabled<MissionObjectiveLandAtStationGoToAwayTeam>();
    send->m_targetLandable = station;
    send->m_targetArea = Area("Q");
    auto* arrive = MakeDisabled<MissionObjectiveLandAtStationPreAwayTeam>();
    arrive->m_targetLandable = station;
    arrive->m_otherObjective = send;
    // Enabled before its partner, this half opens the station itself because the send objective is
    // not yet Complete.
    arrive->SetEnabled(true);
    send->SetEnabled(true);
    EXPECT_TRUE(station->IsCurrentlyLandable());
    EXPECT_EQ(send->GetAssociatedArea(), Area("Q"));
    EXPECT_EQ(arrive->GetAssociatedArea(), Area("P")) << "no area of its own: the mission's target area";

    landedAt = station;
    // Only the send objective is stepped throughout: the arriving one works out its state when
    // asked.
    send->RunUpdateCheck();
    EXPECT_EQ(arrive->GetCurrentObjectiveState(), State::Complete) << "landed";
    EXPECT_EQ(send->GetCurrentObjectiveState(), State::InProgress);
    landedAt = nullptr;
    send->RunUpdateCheck();
    EXPECT_EQ(arrive->GetCurrentObjectiveState(), State::InProgress) << "took off before the team went";
    EXPECT_TRUE(station->IsCurrentlyLandable());

    landedAt = station;
    // Landed and out together: the next check latches the send objective and closes the station.
    s_awayTeamOut = true;
    send->RunUpdateCheck();
    EXPECT_EQ(send->GetCurrentObjectiveState(), State::Complete);
    EXPECT_FALSE(station->IsCurrentlyLandable()) << "the team has gone: the station closes";
    // With both switches back, only the send objective's latch can hold the pair at Complete.
    s_awayTeamOut = false;
    landedAt = nullptr;
    send->RunUpdateCheck();
    EXPECT_EQ(arrive->GetCurrentObjectiveState(), State::Complete) << "stays complete after take-off";
    EXPECT_EQ(send->GetCurrentObjectiveState(), State::Complete);
}

TEST_F(LandWorld, KeepingTheCrewAliveIsDoneForGoodOnceTheAwayTeamHasGoneOut) {
    auto* survive = Make<MissionObjectiveSurviveUntilAwayTeam>();
    EXPECT_EQ(survive->GetCurrentObjectiveState(), State::Failed) << "no crew at all counts as fewer than 3";
    EXPECT_EQ(survive->GetAssociatedArea(), Area("P"));
    s_awayTeamOut = true;
    // No update check is run in this test, so this read, made while the team is out, is what
    // records that it went. Without it the last expectation would have nothing to rest on.
    EXPECT_EQ(survive->GetCurrentObjectiveState(), State::Complete);
    s_awayTeamOut = false;
    EXPECT_EQ(survive->GetCurrentObjectiveState(), State::Complete) << "the team went out: kept";
}

}  // namespace
