/*
 * Exercises two kinds of target finder in a small simulated world: the one each fighter carries,
 * and the field-of-view finder on a turret. A test places fighters and walls by hand, calls
 * UpdateTarget with a chosen time step, then reads the chosen target, the line of sight or the
 * per-target record. The finders' time advances through those calls, so the number of steps times
 * their length is the elapsed time a test reasons with. Distances, directions and wall positions
 * are therefore the real test data, and moving one can change which rule decides the result.
 */
#include "game/crew/targeting/OnBoardTargetFinder.h"

#include <gtest/gtest.h>

#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"

using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;
using Team = OnBoardTarget::TargetTeam;

namespace {

// The current target at 10 and a rival at 8, both in sight, the current one listed first or not.
class FinderBias : public ::testing::TestWithParam<bool> {};

TEST_P(FinderBias, TheBiasTowardTheCurrentTargetDependsOnListOrder) {
    const bool currentListedFirst = GetParam();
    OnBoardCombatTestWorld w;
    Fighter& crew = w.Make("Crew", {0, 0, 0}, Team::PlayerTeam);
    Fighter* current = nullptr;
    Fighter* rival = nullptr;
    // Fighters join the registry's list in the order they are made, so swapping these two calls is
    // what changes the list order; the positions stay the same.
    if (currentListedFirst) {
        current = &w.Make("Current", {0, 0, 10}, Team::EnemyTeam);
        rival = &w.Make("Rival", {8, 0, 0}, Team::EnemyTeam);
    } else {
        rival = &w.Make("Rival", {8, 0, 0}, Team::EnemyTeam);
        current = &w.Make("Current", {0, 0, 10}, Team::EnemyTeam);
    }
    // The bias applies to the target already held, so one has to be set before the update.
    crew.finder->SetCurrentTarget(current->target);
    crew.finder->UpdateTarget(0.1f);
    // Listed after the rival, 10 x 0.75 = 7.5 beats 8; listed first, it sets the best at 10 and 8 wins.
    EXPECT_EQ(crew.finder->GetCurrentTarget(), currentListedFirst ? rival->target : current->target);
    // Nothing stands in the way of either target, so sight is expected whichever one wins.
    EXPECT_TRUE(crew.finder->HasLineOfSight());
}

INSTANTIATE_TEST_SUITE_P(ListOrder, FinderBias, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "CurrentFirst" : "RivalFirst"; });

TEST(OnBoardTargetFinder, ChoosesTheNearestVisibleTargetAndSkipsHiddenOnes) {
    OnBoardCombatTestWorld w;
    Fighter& crew = w.Make("Crew", {0, 0, 0}, Team::PlayerTeam);
    Fighter& near = w.Make("Near", {0, 0, 3}, Team::EnemyTeam);
    Fighter& far = w.Make("Far", {0, 0, -6}, Team::EnemyTeam);
    // The wall hides only the near target at 3. The far one stands at 6 on the opposite side of
    // the crew member, so being chosen at twice the distance shows that sight comes before
    // nearness.
    w.Wall({0, 0.5f, 1.5f}, {4, 4, 0.2f});  // between the crew member and the near one
    crew.finder->UpdateTarget(0.1f);
    EXPECT_EQ(crew.finder->GetCurrentTarget(), far.target);

    // With the far target stealthed and the near one still walled off, no candidate is left, and
    // the stealthed one is dropped in this very update.
    far.target->SetStealthed(true);
    crew.finder->UpdateTarget(0.1f);
    EXPECT_EQ(crew.finder->GetCurrentTarget(), nullptr);
    // Ignoring line of sight changes the choice but not the report: the near target is picked
    // through the wall, while HasLineOfSight still answers false.
    crew.finder->SetIgnoreLOS(true);
    crew.finder->UpdateTarget(0.1f);
    EXPECT_EQ(crew.finder->GetCurrentTarget(), near.target);
    EXPECT_FALSE(crew.finder->HasLineOfSight());
}

TEST(OnBoardTargetFinder, ATargetBehindAWallIsKeptForTwoSecondsByTheChoiceAndThreeByTheSightTimer) {
    OnBoardCombatTestWorld w;
    Fighter& crew = w.Make("Crew", {0, 0, 0}, Team::PlayerTeam);
    Fighter& boarder = w.Make("Boarder", {0, 0, 4}, Team::EnemyTeam);
    // The first update sees the boarder in the open, which makes it the current target before the
    // wall goes up.
    crew.finder->UpdateTarget(0.1f);
    ASSERT_EQ(crew.finder->GetCurrentTarget(), boarder.target);

    w.Wall({0, 0.5f, 2}, {4, 4, 0.2f});
    // 19 steps of 0.1 make 1.9 s unseen, just inside the two seconds for which the choice keeps a
    // hidden target.
    for (int i = 0; i < 19; ++i) crew.finder->UpdateTarget(0.1f);
    EXPECT_EQ(crew.finder->GetCurrentTarget(), boarder.target);
    EXPECT_FALSE(crew.finder->HasLineOfSight());
    // The tolerance absorbs the rounding of nineteen summed float steps.
    EXPECT_NEAR(crew.finder->GetTimeSinceSeen(), 1.9f, 1e-4f);
    crew.finder->UpdateTarget(0.1f);  // 2 s unseen: the choice no longer keeps it
    // This second step brings the unseen time to about 2.1 s, clear of the boundary at 2, where
    // the rounding of the summed steps could decide.
    crew.finder->UpdateTarget(0.1f);
    EXPECT_EQ(crew.finder->GetCurrentTarget(), nullptr);

    // Chosen without sight, the sight timer alone drops it once it passes 3 s.
    crew.finder->SetIgnoreLOS(true);
    crew.finder->UpdateTarget(0.1f);
    ASSERT_EQ(crew.finder->GetCurrentTarget(), boarder.target);
    // 29 steps make 2.9 s, still under the limit of 3; the single 0.2 step after them reaches 3.1
    // and crosses it.
    for (int i = 0; i < 29; ++i) crew.finder->UpdateTarget(0.1f);
    EXPECT_EQ(crew.finder->GetCurrentTarget(), boarder.target);
    crew.finder->UpdateTarget(0.2f);
    EXPECT_EQ(crew.finder->GetCurrentTarget(), nullptr);
}

// --- Field of view ---

class FieldOfViewTest : public ::testing::Test {
protected:
    // The turret keeps its default placement, and the tests position targets as if it stood at the
    // origin looking along +z. The hearing range is left at the component's default of 7.5, which
    // the hearing test relies on.
    FieldOfViewTest() {
        turret = w.runtime.CreateGameObject("Turret", w.scene);
        fov = turret->AddComponent<OnBoardTargetFinderFieldOfView>();
        fov->m_searchForTeam = Team::PlayerTeam;
        // The field defaults to 0, so the walls' mask has to be set here for the tests in which a
        // wall blocks sight.
        fov->m_visibilityLayer = onboard_test::c_wallMask;
        fov->m_fovConeDegrees = 45.0f;
        fov->m_viewRange = 10.0f;
        // Wider than the default of 15. A target at 12 falls between the calm and the alert range,
        // and one at 30 lies outside both.
        fov->m_viewRangeAlert = 20.0f;
        fov->m_timeToLoseTarget = 10.0f;
    }
    OnBoardCombatTestWorld w;
    // Both pointers refer to objects created in the world above, so they are usable only while it
    // lives.
    engine::GameObject* turret = nullptr;
    OnBoardTargetFinderFieldOfView* fov = nullptr;
};

TEST_F(FieldOfViewTest, ACalmFinderSeesInsideItsConeUntilAWallBlocks) {
    // About 7 degrees off the forward axis (1 across, 8 ahead) and 8.06 away, so it is well inside
    // both the cone and the calm range of 10.
    Fighter& ahead = w.Make("Ahead", {1, 0, 8}, Team::PlayerTeam);
    fov->UpdateTarget(0.1f);
    EXPECT_EQ(fov->GetCurrentTarget(), ahead.target);
    EXPECT_TRUE(fov->HasLineOfSight());
    // Centred on the midpoint of the line from the turret to the target.
    w.Wall({0.5f, 0.5f, 4}, {4, 4, 0.2f});
    fov->UpdateTarget(0.1f);
    EXPECT_FALSE(fov->GetTargetInfoFor(ahead.target).m_canSeeLOS);
    // A calm finder drops a blocked target in the same update, with none of the two-second grace
    // that the fighters' finder gives.
    EXPECT_EQ(fov->GetCurrentTarget(), nullptr);
}

TEST_F(FieldOfViewTest, ACalmFinderMissesTargetsBehindOrBeyondUntilAlert) {
    // Each target fails for a single reason: this one is near enough but directly behind, the
    // other is straight ahead but 12 away, past the calm range of 10.
    Fighter& behind = w.Make("Behind", {0, 0, -3}, Team::PlayerTeam);
    Fighter& beyond = w.Make("Beyond", {0, 0, 12}, Team::PlayerTeam);
    fov->UpdateTarget(0.1f);
    EXPECT_EQ(fov->GetCurrentTarget(), nullptr);
    // GetTargetInfoFor appends a record with both flags false when none exists, so these two
    // checks also hold for a target the finder never recorded.
    EXPECT_FALSE(fov->GetTargetInfoFor(behind.target).m_awareOfTarget);
    EXPECT_FALSE(fov->GetTargetInfoFor(beyond.target).m_canSeeLOS);
    // Alert, the cone no longer matters and the range is the alert one.
    fov->SetIsAlert(true);
    fov->UpdateTarget(0.1f);
    // Both targets now qualify, and the one at 3 is preferred to the one at 12.
    EXPECT_EQ(fov->GetCurrentTarget(), behind.target);
    EXPECT_TRUE(fov->GetTargetInfoFor(beyond.target).m_canSeeLOS);
}

TEST_F(FieldOfViewTest, HearsATargetBehindItThatJustFiredWithinHearingRange) {
    Fighter& behind = w.Make("Behind", {0, 0, -5}, Team::PlayerTeam);
    // About 9.5 away (3 across, 9 back), so it is inside the view range of 10 but outside hearing;
    // being behind the turret is what keeps it unseen.
    Fighter& farBehind = w.Make("FarBehind", {3, 0, -9}, Team::PlayerTeam);
    farBehind.controller->NotifyDidAttackOnBoardTarget();  // beyond 7.5
    fov->UpdateTarget(0.1f);
    EXPECT_EQ(fov->GetCurrentTarget(), nullptr);
    behind.controller->NotifyDidAttackOnBoardTarget();
    fov->UpdateTarget(0.1f);
    EXPECT_EQ(fov->GetCurrentTarget(), behind.target);
    EXPECT_TRUE(fov->GetTargetInfoFor(behind.target).m_awareOfTarget);
    EXPECT_FALSE(fov->GetTargetInfoFor(farBehind.target).m_awareOfTarget);
}

TEST_F(FieldOfViewTest, AlertDecaysOnceNothingIsSensedForLongerThanTheLoseTime) {
    Fighter& crew = w.Make("Crew", {0, 0, 5}, Team::PlayerTeam);
    fov->SetIsAlert(true);
    fov->UpdateTarget(0.1f);
    ASSERT_EQ(fov->GetCurrentTarget(), crew.target);

    // Stealthed, it is passed over and keeps its last time: alert stays while that time is within 10 s.
    crew.target->SetStealthed(true);
    // One update is enough to lose the current target, but the alert outlives it.
    fov->UpdateTarget(0.1f);
    EXPECT_EQ(fov->GetCurrentTarget(), nullptr);
    EXPECT_TRUE(fov->IsAlert());
    // 200 steps make 20 s, twice the lose time, so the alert could not survive if the record's
    // time kept growing while the target was stealthed.
    for (int i = 0; i < 200; ++i) fov->UpdateTarget(0.1f);
    EXPECT_TRUE(fov->IsAlert());

    // Once no target of its team is left to consider, nothing holds the alert.
    crew.target->SetInEscapePod(true);
    // Run by hand so that the target leaves the player list before the finder looks again; a
    // single short step then ends the alert.
    crew.target->UpdateRegistration(0.1f);
    fov->UpdateTarget(0.1f);
    EXPECT_FALSE(fov->IsAlert());
}

TEST_F(FieldOfViewTest, AnAlertCalmsOnceTheLastSensedTargetIsUnsensedForTheLoseTime) {
    Fighter& crew = w.Make("Crew", {0, 0, 8}, Team::PlayerTeam);
    fov->UpdateTarget(0.1f);
    ASSERT_TRUE(fov->GetTargetInfoFor(crew.target).m_awareOfTarget);
    w.Wall({0, 0.5f, 4}, {4, 4, 0.2f});  // calm and blocked: no longer aware
    fov->UpdateTarget(0.1f);
    ASSERT_FALSE(fov->GetTargetInfoFor(crew.target).m_awareOfTarget);

    fov->SetIsAlert(true);
    // At 30 it is also far outside hearing, so nothing can refresh the record during the steps
    // that follow.
    crew.object->GetTransform().SetPosition({0, 0, 30});  // beyond even the alert range
    // The blocked update took 0.1 s and these 90 steps add 9, about 9.1 s in all and inside the
    // lose time of 10. The 1 s step then reaches about 10.1 and the alert ends.
    for (int i = 0; i < 90; ++i) fov->UpdateTarget(0.1f);
    EXPECT_TRUE(fov->IsAlert());
    fov->UpdateTarget(1.0f);
    EXPECT_FALSE(fov->IsAlert());
    EXPECT_EQ(fov->GetCurrentTarget(), nullptr);
}

TEST_F(FieldOfViewTest, RecordsOfADestroyedTargetAreNeverReached) {
    Fighter& crew = w.Make("Crew", {0, 0, 5}, Team::PlayerTeam);
    Fighter& other = w.Make("Other", {0, 0, 7}, Team::PlayerTeam);
    fov->UpdateTarget(0.1f);
    // Records are appended in the order they are first needed, so index 0, read below, belongs to
    // the fighter about to be destroyed.
    ASSERT_EQ(fov->m_currentTargets.size(), 2u);
    w.runtime.DestroyImmediate(crew.object);
    fov->UpdateTarget(0.1f);
    EXPECT_EQ(fov->GetCurrentTarget(), other.target);
    // The record stays in the vector with an empty handle; it is not erased.
    EXPECT_FALSE(fov->m_currentTargets[0].m_target);
    // A new object is not taken for the dead one's record.
    Fighter& newcomer = w.Make("Newcomer", {0, 0, 6}, Team::PlayerTeam);
    // Read before any further UpdateTarget, so the value is the default of a fresh record. A match
    // with the dead target's record would show the small time left from when it was seen.
    EXPECT_EQ(fov->GetTargetInfoFor(newcomer.target).m_timeSinceSeen, 999.0f);
}

}  // namespace

namespace {

TEST(OnBoardTargetFinder, ASeatedTargetIsSeenThroughItsStationUnlessTheStationHidesIt) {
    OnBoardCombatTestWorld w;
    Fighter& boarder = w.Make("Boarder", {0, 0, 0}, Team::EnemyTeam);
    Fighter& crew = w.Make("Crew", {0, 0, 6}, Team::PlayerTeam);
    // It spans x from -1 to 1 at z 3, while the line to the stand at (3, 0, 3) crosses that depth
    // near x 3 and passes well clear.
    w.Wall({0, 0.5f, 3}, {2, 4, 0.2f});  // hides the crew member, not the station's standing point
    engine::GameObject* stationObject = w.runtime.CreateGameObject("Station", w.scene);
    Station* station = stationObject->AddComponent<Station>();
    engine::GameObject* stand = w.runtime.CreateGameObject("Stand", w.scene, stationObject);
    stand->GetTransform().SetPosition({3, 0, 3});
    station->m_interactionStartPositions.emplace_back(stand->AddComponent<InteractionPosition>());
    // Seating the crew member is what lets the finder try the station's standing point as well as
    // the character.
    crew.controller->SetCurrentStation(station);

    boarder.finder->UpdateTarget(0.1f);
    EXPECT_EQ(boarder.finder->GetCurrentTarget(), crew.target);
    EXPECT_TRUE(boarder.finder->HasLineOfSight());

    boarder.finder->SetIgnoreSeated(true);  // the choice skips the station line, the sight check does not
    // Cleared so that the short grace for a target already held cannot keep the crew member
    // chosen; the same is done before the last case.
    boarder.finder->SetCurrentTarget(nullptr);
    boarder.finder->UpdateTarget(0.1f);
    EXPECT_EQ(boarder.finder->GetCurrentTarget(), nullptr);
    boarder.finder->SetIgnoreSeated(false);

    // Seats are considered again by now, so the station's type alone explains why the occupant is
    // not found.
    station->m_stationType = ShipStations::StationType::EscapePod;
    boarder.finder->SetCurrentTarget(nullptr);
    boarder.finder->UpdateTarget(0.1f);
    EXPECT_EQ(boarder.finder->GetCurrentTarget(), nullptr);
}

}  // namespace

namespace {

// Kept in a static because AwayTeamOut takes no arguments and has no other way to receive the
// value.
bool s_awayTeamOut = false;
bool AwayTeamOut() { return s_awayTeamOut; }

// A post half a unit beside the line: a ray passes it, a thick cast does not.
class ThickCast : public ::testing::TestWithParam<bool> {};

TEST_P(ThickCast, AwayFromTheShipAThickCastIsBlockedWhereARayPasses) {
    const bool thick = GetParam();
    OnBoardCombatTestWorld w;
    Fighter& crew = w.Make("Crew", {0, 0, 0}, Team::PlayerTeam);
    Fighter& enemy = w.Make("Enemy", {0, 0, 8}, Team::EnemyTeam);
    // Spans x from 0.5 to 0.7, so a ray along x = 0 misses it, and only a cast reaching at least
    // 0.5 to the side can touch it.
    w.Wall({0.6f, 0.5f, 4}, {0.2f, 4, 0.2f});
    crew.finder->m_usePhatCast = thick;
    s_awayTeamOut = true;
    // The query is shared beyond this test, so the previous one is put back right after the
    // update; an early return in between would leave this one installed for later tests.
    const AwayTeamModeState::Query previous = AwayTeamModeState::SetQuery(&AwayTeamOut);
    crew.finder->UpdateTarget(0.1f);
    AwayTeamModeState::SetQuery(previous);
    s_awayTeamOut = false;
    EXPECT_EQ(crew.finder->GetCurrentTarget(), thick ? nullptr : enemy.target);
}

INSTANTIATE_TEST_SUITE_P(CastKind, ThickCast, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Thick" : "Ray"; });

}  // namespace
